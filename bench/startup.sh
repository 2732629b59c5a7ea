#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures what starting the program costs a user: the wall time from the start of the process
# to the first frame painted into its window, and its peak resident memory. Side by side in
# one run on a private Xvfb display without a window manager: vetrolan; the plain window, the
# plainest Qt window with the same controls (bench/plain_window.cpp); and the empty window of
# the same client size (bench/empty_window.cpp). Every round runs each program once, in an
# order shuffled from the printed seed, with a pause before each run. The probe
# (bench/startup_probe.cpp) watches from outside: the programs carry no measuring code.
#
# Prints each program's median and 90 % interval over the rounds (the CPU time, which a busy
# machine does not lengthen, beside the wall time), and vetrolan's ratios to
# both baselines: the ratio of the medians with the 90 % interval of the rounds' ratios.
# Further programs, given as name=path (an earlier build, say), are measured in the same
# rounds; for each, the saving of vetrolan against it is printed: the median and 90 %
# interval of the rounds' differences.
#
#   bash bench/startup.sh [build dir] [rounds] [name=program ...]   (build-bench, 31)
#
# VETROLAN_STARTUP_SEED fixes the order, VETROLAN_SETTLE_MS (500) is the time a program runs
# after its first frame before its peak memory is read, VETROLAN_PAUSE_MS (200) the pause;
# VETROLAN_STARTUP_RESULTS names a directory that keeps each program's runs, one line a round;
# VETROLAN_STARTUP_PRIORITY, a command prefix such as "chrt -f 10" or "nice -n -10" (root
# only), runs the display, the probe and the programs ahead of other work on a busy machine.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build-bench}")
rounds=${2:-31}
shift $(($# < 2 ? $# : 2))
settle_ms=${VETROLAN_SETTLE_MS:-500}
pause_ms=${VETROLAN_PAUSE_MS:-200}
seed=${VETROLAN_STARTUP_SEED:-$RANDOM}

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVETROLAN_BUILD_BENCHMARKS=ON \
    -DVETROLAN_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target vetrolan plain_window empty_window startup_probe >/dev/null

declare -A programs=([vetrolan]="$build/ui/vetrolan" [plain]="$build/bench/plain_window"
    [empty]="$build/bench/empty_window")
names=(vetrolan plain empty)
others=()
for extra in "$@"; do
    name=${extra%%=*}
    programs[$name]=$(realpath "${extra#*=}")
    names+=("$name")
    others+=("$name")
done

work=$(mktemp -d)
chmod 700 "$work"
export XDG_RUNTIME_DIR=$work
read -r -a priority <<<"${VETROLAN_STARTUP_PRIORITY:-}"
"${priority[@]}" Xvfb -displayfd 3 -screen 0 1280x1024x24 -br -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do
    [[ -s "$work/display" ]] && break
    sleep 0.05
done
export DISPLAY=":$(cat "$work/display")"
export QT_QPA_PLATFORM=xcb

pause() {
    sleep "$(awk -v ms="$pause_ms" 'BEGIN { print ms / 1000 }')"
}

probe() {
    pause
    "${priority[@]}" "$build/bench/startup_probe" "$settle_ms" "${programs[$1]}"
}

# The programs in an order drawn from the seed and the round.
shuffled() {
    printf '%s\n' "${names[@]}" |
        awk -v seed="$(($1 + seed * 1000))" 'BEGIN { srand(seed) } { print rand(), $0 }' |
        sort -n | cut -d' ' -f2
}

echo "seed $seed, $rounds rounds, settle $settle_ms ms, pause $pause_ms ms," \
    "priority ${VETROLAN_STARTUP_PRIORITY:-normal}"
# One run of each first, not counted, so that all start from a warm file cache.
for name in "${names[@]}"; do
    probe "$name" >/dev/null
done
for round in $(seq "$rounds"); do
    for name in $(shuffled "$round"); do
        probe "$name" >>"$work/$name.txt"
    done
done

if [[ -n "${VETROLAN_STARTUP_RESULTS:-}" ]]; then
    mkdir -p "$VETROLAN_STARTUP_RESULTS"
    cp "$work"/*.txt "$VETROLAN_STARTUP_RESULTS"
fi

# One field of a program's runs, one value a line in the order of the rounds; peak memory
# in MiB.
values() {
    grep -o "$2=[-0-9.]*" "$work/$1.txt" | cut -d= -f2 |
        awk -v field="$2" '{ print field == "peak_rss_kb" ? $1 / 1024 : $1 }'
}

# The median and the 90 % interval (5th and 95th percentile, nearest rank) of the values.
summary() {
    sort -g | awk -v digits="${1:-1}" '{ v[NR] = $1 }
        END {
            median = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
            low = int(0.05 * NR + 0.999999); high = int(0.95 * NR + 0.999999)
            format = "%." digits "f (%." digits "f to %." digits "f)"
            printf format, median, v[low < 1 ? 1 : low], v[high]
        }'
}

# The rounds' ratios or differences of a field between two programs.
paired() {
    paste -d' ' <(values "$1" "$3") <(values "$2" "$3") |
        awk -v op="$4" '{ print op == "ratio" ? $1 / $2 : $2 - $1 }'
}

median_of() {
    values "$1" "$2" | summary | cut -d' ' -f1
}

printf '%-10s %-24s %-24s %-24s %-24s %s\n' program "first frame [ms]" "CPU to frame [ms]" \
    "peak RSS [MiB]" "mapped [ms]" size
for name in "${names[@]}"; do
    printf '%-10s %-24s %-24s %-24s %-24s %s\n' "$name" "$(values "$name" frame_ms | summary)" \
        "$(values "$name" cpu_ms | summary)" "$(values "$name" peak_rss_kb | summary 2)" \
        "$(values "$name" map_ms | summary)" \
        "$(values "$name" width | summary 0 | cut -d' ' -f1)x$(values "$name" height | summary 0 | cut -d' ' -f1)"
done

label() {
    case $1 in
    frame_ms) echo "first frame" ;;
    cpu_ms) echo "CPU to frame" ;;
    peak_rss_kb) echo "peak RSS" ;;
    esac
}

for baseline in plain empty; do
    for field in frame_ms cpu_ms peak_rss_kb; do
        ratio=$(awk -v a="$(median_of vetrolan "$field")" -v b="$(median_of "$baseline" "$field")" \
            'BEGIN { printf "%.2f", a / b }')
        rounds_ratio=$(paired vetrolan "$baseline" "$field" ratio | summary 2 | cut -d' ' -f2-)
        echo "ratio vetrolan / $baseline, $(label "$field"): $ratio, rounds $rounds_ratio"
    done
done

for other in "${others[@]}"; do
    echo "saving of vetrolan against $other: first frame" \
        "$(paired vetrolan "$other" frame_ms difference | summary) ms, CPU to frame" \
        "$(paired vetrolan "$other" cpu_ms difference | summary) ms, peak RSS" \
        "$(paired vetrolan "$other" peak_rss_kb difference | summary 2) MiB"
done
