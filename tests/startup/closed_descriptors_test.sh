#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program started with standard descriptors closed (as "vetrolan 2>&-" does, or a launcher
# that closes them) and XDG_RUNTIME_DIR unset, as under sudo or su: each start shows the
# window. A descriptor left closed would become the display's connection, and Qt's warning
# about the runtime directory would go into the X protocol stream. Every case starts several
# times, since the damage depended on timing.
#
#   bash closed_descriptors_test.sh <path to vetrolan>
#
# Exits 77 (skipped) where Xvfb or xdotool is missing.
set -uo pipefail
program=$1
starts=${VETROLAN_STARTS:-4}

for tool in Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (xvfb, xdotool)"
        exit 77
    fi
done

work=$(mktemp -d)
server=
cleanup() {
    [[ -n $server ]] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
server=$!
for _ in $(seq 100); do
    [[ -s "$work/display" ]] && break
    sleep 0.05
done
display=":$(cat "$work/display")"

# Whether the window is mapped within 20 seconds.
window_shows() {
    for _ in $(seq 200); do
        if DISPLAY=$display xdotool search --onlyvisible --name '^Vetrolan   v 1\.2$' \
            >/dev/null 2>&1; then
            return 0
        fi
        sleep 0.1
    done
    return 1
}

failures=0
for closing in "0<&-" "1>&-" "2>&-" "0<&- 1>&- 2>&-"; do
    for start in $(seq "$starts"); do
        env -u XDG_RUNTIME_DIR -u WAYLAND_DISPLAY DISPLAY="$display" QT_QPA_PLATFORM=xcb \
            bash -c "exec \"\$0\" $closing" "$program" &
        pid=$!
        if window_shows; then
            echo "ok ($closing, start $start)"
        else
            echo "FAIL ($closing, start $start): no window"
            failures=$((failures + 1))
        fi
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
        # The window is gone before the next start looks for one.
        for _ in $(seq 100); do
            DISPLAY=$display xdotool search --name '^Vetrolan   v 1\.2$' >/dev/null 2>&1 || break
            sleep 0.05
        done
    done
done
exit $((failures > 0))
