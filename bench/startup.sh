#!/usr/bin/env bash
# Measures what starting the program costs a user: the wall time from the start of the process
# to the first frame painted into its window, and its peak resident memory, for vetrolan and
# for a minimal Qt Widgets window of the same size, alternately, on a private Xvfb display
# without a window manager. The probe watches from outside: the program is not changed.
# Prints the medians and their ratios.
#
#   bash bench/startup.sh [build dir] [runs]        (defaults: build-bench, 15)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build-bench}")
runs=${2:-15}
settle_ms=${VETROLAN_SETTLE_MS:-500}

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVETROLAN_BUILD_BENCHMARKS=ON \
    -DVETROLAN_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target vetrolan minimal_window startup_probe >/dev/null

work=$(mktemp -d)
chmod 700 "$work"
export XDG_RUNTIME_DIR=$work
Xvfb -displayfd 3 -screen 0 1280x1024x24 -br -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do
    [[ -s "$work/display" ]] && break
    sleep 0.05
done
export DISPLAY=":$(cat "$work/display")"
export QT_QPA_PLATFORM=xcb

declare -A programs=([vetrolan]="$build/ui/vetrolan" [minimal]="$build/bench/minimal_window")

probe() {
    "$build/bench/startup_probe" "$settle_ms" "${programs[$1]}"
}

# One run of each first, not counted, so that both start from a warm file cache.
probe vetrolan >/dev/null
probe minimal >/dev/null
for _ in $(seq "$runs"); do
    for name in vetrolan minimal; do
        probe "$name" >>"$work/$name.txt"
    done
done

median() {
    sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# The median of one key=value field over the runs of a program.
field() {
    grep -o "$2=[0-9.]*" "$work/$1.txt" | cut -d= -f2 | median
}

printf '%-10s %14s %16s %16s %10s\n' program "mapped [ms]" "first frame [ms]" "peak RSS [MiB]" "size"
for name in vetrolan minimal; do
    size="$(field "$name" width)x$(field "$name" height)"
    rss=$(awk -v kb="$(field "$name" peak_rss_kb)" 'BEGIN { printf "%.1f", kb / 1024 }')
    printf '%-10s %14s %16s %16s %10s\n' "$name" "$(field "$name" map_ms)" "$(field "$name" frame_ms)" \
        "$rss" "$size"
done
awk -v vf="$(field vetrolan frame_ms)" -v mf="$(field minimal frame_ms)" \
    -v vm="$(field vetrolan peak_rss_kb)" -v mm="$(field minimal peak_rss_kb)" -v runs="$runs" \
    'BEGIN { printf "ratio vetrolan / minimal (medians of %d runs): first frame %.2f, peak RSS %.2f\n", runs, vf / mf, vm / mm }'
