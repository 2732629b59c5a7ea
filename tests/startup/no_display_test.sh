#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program started where no display can be opened: one line on standard error that names
# the variable it looked at, and exit status 1 (not Qt's abort).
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
    errors=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${settings[@]}" timeout 20 \
        "$program" "$@" 2>&1 >/dev/null)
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

exit $((failures > 0))
