#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a private X server and a private D-Bus session (whose session bus starts the AT-SPI
# bus on demand), then drives the program over AT-SPI. Exit status 77 (skipped) only when a
# tool is missing.
#   bash run.sh <vetrolan> <core_oracle>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1
oracle=$2
python=/usr/bin/python3  # Debian's, which has pyatspi

skip() {
    echo "SKIPPED: $1 (install: dbus at-spi2-core python3-pyatspi xvfb)"
    exit 77
}
command -v dbus-run-session >/dev/null || skip "dbus-run-session is missing"
command -v Xvfb >/dev/null || skip "Xvfb is missing"
[[ -x /usr/libexec/at-spi-bus-launcher ]] || skip "the AT-SPI bus (at-spi2-core) is missing"
[[ -x $python ]] && "$python" -c 'import pyatspi' 2>/dev/null || skip "pyatspi is missing"

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

exec 3>"$work/display"
# -noreset: the accessibility bus and its registry connect and disconnect at start, and a
# server that resets whenever its last client leaves refuses a program that connects meanwhile.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    sleep 0.1
done
[[ -s $work/display ]] || { cat "$work/xvfb.log"; echo "Xvfb did not start"; exit 1; }

export DISPLAY=:$(head -n1 "$work/display")
export XDG_RUNTIME_DIR=$work
chmod 700 "$work"
export NO_AT_BRIDGE=0 GTK_A11Y=atspi
export LANGUAGE=cs LC_ALL=cs_CZ.UTF-8
dbus-run-session -- "$python" "$here/drive.py" "$program" "$oracle"
