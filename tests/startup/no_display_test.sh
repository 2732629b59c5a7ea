#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program started where it cannot show its window: where no display can be opened, on a
# platform without a screen, or at a scale factor at which no window fits. Each start ends with
# one line on standard error that says why (in Czech on a Czech locale) and exit status 1, not
# with Qt's abort or a process without a window.
#
#   bash no_display_test.sh <path to vetrolan>
set -uo pipefail
program=$1
failures=0

# Runs the program with the environment settings given before "--" and the arguments after it;
# checks status 1 and one line on standard error.
expect_one_line() {
    local expected=$1
    shift
    local settings=()
    while (($# > 0)) && [[ $1 != -- ]]; do
        settings+=("$1")
        shift
    done
    (($# > 0)) && shift
    local errors status
    errors=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE LC_ALL=C.UTF-8 \
        "${settings[@]}" timeout 20 "$program" "$@" 2>&1 >/dev/null)
    status=$?
    local lines
    lines=$(printf '%s\n' "$errors" | wc -l)
    if [[ $status -ne 1 || $lines -ne 1 || "$errors" != *"$expected"* ]]; then
        echo "FAIL (${settings[*]} $*): status $status, $lines line(s), expected one line with '$expected':"
        printf '%s\n' "$errors"
        failures=$((failures + 1))
    else
        echo "ok (${settings[*]} $*): $errors"
    fi
}

expect_one_line "no display could be opened: DISPLAY is not set"

# A display number with no server behind it.
number=97
while [[ -e /tmp/.X11-unix/X$number || -e /tmp/.X$number-lock ]]; do
    number=$((number + 1))
done
expect_one_line "no display could be opened: DISPLAY=:$number cannot be reached" \
    DISPLAY=:$number

expect_one_line "no display could be opened: -display :$number cannot be reached" \
    -- -display :$number
expect_one_line 'the platform plugin "this-platform-does-not-exist" could not be started' \
    -- -platform this-platform-does-not-exist

czech=LC_ALL=cs_CZ.UTF-8
expect_one_line "vetrolan: displej nelze otevřít: proměnná DISPLAY není nastavena" $czech
expect_one_line "vetrolan: displej nelze otevřít: DISPLAY=:$number není dosažitelný" $czech \
    DISPLAY=:$number
expect_one_line 'vetrolan: platformní modul „this-platform-does-not-exist“ nelze spustit' $czech \
    -- -platform this-platform-does-not-exist

# linuxfb without its framebuffer device starts with no screen at all.
expect_one_line 'vetrolan: the platform "linuxfb" has no screen: ' -- -platform \
    linuxfb:fb=/nonexistent/fb0
expect_one_line 'vetrolan: the platform "linuxfb" has no screen: ' \
    QT_QPA_PLATFORM=linuxfb:fb=/nonexistent/fb0
expect_one_line 'vetrolan: platforma „linuxfb“ nemá obrazovku: ' $czech -- -platform \
    linuxfb:fb=/nonexistent/fb0

# Scale factors at which no window of 860 x 430 can be shown.
for factor in 0 nan inf 1e308 -2 1e-300 40; do
    expect_one_line "vetrolan: the window cannot be shown at the scale factor" \
        QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=$factor
done
expect_one_line "vetrolan: okno nelze zobrazit v měřítku 0 (QT_SCALE_FACTOR=0)" $czech \
    QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=0

exit $((failures > 0))
