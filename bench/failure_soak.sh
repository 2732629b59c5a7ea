#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A soak of the failure display: on a private Xvfb display with the Openbox window manager,
# presses Alt+Q on the window with every field empty, which ends in the failure box
# "'' is not a valid floating point value.", closes the box with Enter, and does it again for
# the given time. Every minute it prints the program's resident memory from the kernel's
# accounting of its address space (/proc/<pid>/status and smaps): the whole, its
# anonymous part, the main heap, file-backed pages and shared memory, with the number of
# boxes shown so far. The program carries no measuring code.
#
#   bash bench/failure_soak.sh [minutes] [program]        (30, build/ui/vetrolan)
#
# VETROLAN_SOAK_PREFIX, a command prefix such as "heaptrack -o soak", runs the program under a
# memory profiler (the figures are then those of the prefix's process).
# Needs xvfb, openbox and xdotool.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
minutes=${1:-30}
program=$(realpath "${2:-$root/build/ui/vetrolan}")

work=$(mktemp -d)
chmod 700 "$work"
export XDG_RUNTIME_DIR=$work
# The display, the window manager and the program are this shell's jobs.
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$work"' EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
for _ in $(seq 100); do
    [[ -s "$work/display" ]] && break
    sleep 0.05
done
export DISPLAY=":$(cat "$work/display")"
openbox >/dev/null 2>&1 &
sleep 1
read -r -a prefix <<<"${VETROLAN_SOAK_PREFIX:-}"
QT_QPA_PLATFORM=xcb "${prefix[@]}" "$program" >"$work/program.log" 2>&1 &
pid=$!
window=$(timeout 20 xdotool search --sync --name '^Vetrolan   v 1\.2$' | head -n 1)
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
sleep 1

# One line of figures in KiB: the whole resident set, then its parts.
sample() {
    local status
    status=$(cat "/proc/$pid/status")
    local rss anon file shmem heap
    rss=$(awk '/^VmRSS:/ {print $2}' <<<"$status")
    anon=$(awk '/^RssAnon:/ {print $2}' <<<"$status")
    file=$(awk '/^RssFile:/ {print $2}' <<<"$status")
    shmem=$(awk '/^RssShmem:/ {print $2}' <<<"$status")
    heap=$(awk '/\[heap\]/ {found = 1} found && /^Rss:/ {print $2; exit}' "/proc/$pid/smaps")
    printf '%6s %7s %9s %9s %9s %9s %9s\n' "$1" "$2" "$rss" "$anon" "${heap:-0}" "$file" "$shmem"
}

printf '%6s %7s %9s %9s %9s %9s %9s\n' minute boxes 'RSS KiB' anonymous heap file shmem
boxes=0
sample 0 0
end=$((SECONDS + minutes * 60))
next=$((SECONDS + 60))
minute=0
while ((SECONDS < end)); do
    xdotool key --clearmodifiers alt+q
    if box=$(timeout 10 xdotool search --sync --onlyvisible --name '^Aerodux$' 2>/dev/null |
        head -n 1) && [[ -n $box ]]; then
        xdotool key --window "$box" Return 2>/dev/null || xdotool key Return
        for _ in $(seq 200); do
            xdotool search --onlyvisible --name '^Aerodux$' >/dev/null 2>&1 || break
            sleep 0.01
        done
        boxes=$((boxes + 1))
    fi
    kill -0 "$pid" 2>/dev/null || { echo "the program ended" >&2; exit 1; }
    if ((SECONDS >= next)); then
        minute=$((minute + 1))
        sample "$minute" "$boxes"
        next=$((next + 60))
    fi
done
