#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and runs every test: the normal build, the AddressSanitizer and
# UndefinedBehaviorSanitizer build, the software extended type, the cross builds for arm64 and
# Windows and the WebAssembly build with the comparison of their results, the browser edition
# in headless Chromium, and a bounded run of the fuzzers.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

bash "$root/scripts/setup.sh" test

# Qt wants a private runtime directory; tests run without a display.
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=offscreen

# A step's heading, with the time the test command has taken so far.
step() {
    echo "== $1 == (${SECONDS} s)"
}

build_and_test() {
    local dir=$1
    shift
    cmake -S "$root" -B "$dir" -G Ninja "$@"
    cmake --build "$dir" -j "$jobs"
    ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

# The configuration users build (Release, g++), with warnings as errors for the project's code.
step "Normal build (Release, g++)"
CC=gcc CXX=g++ build_and_test "$root/build" -DCMAKE_BUILD_TYPE=Release -DVETROLAN_WERROR=ON \
    -DVETROLAN_BUILD_TESTS=ON

step "Sanitizer build (address, undefined)"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/scripts/lsan.supp}
CC=clang CXX=clang++ build_and_test "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DVETROLAN_SANITIZE=ON \
    -DVETROLAN_WERROR=ON -DVETROLAN_BUILD_TESTS=ON

# The software extended type, forced where the hardware has the format: core and reference
# tests (the comparison with the x87 unit runs in the builds above).
step "Software extended type (x86-64)"
CC=gcc CXX=g++ build_and_test "$root/build-soft" -DCMAKE_BUILD_TYPE=Release -DVETROLAN_WERROR=ON \
    -DVETROLAN_BUILD_TESTS=ON -DVETROLAN_BUILD_UI=OFF -DVETROLAN_SOFT_EXTENDED=ON

step "Cross builds (arm64, Windows, WebAssembly)"
bash "$root/scripts/cross_test.sh"

step "Browser edition (headless Chromium)"
bash "$root/scripts/web_test.sh" "$root/build" "$root/build-wasm"

if [[ -f "$root/fuzz/run.sh" ]]; then
    step "Fuzzers (fixed seeds on the committed corpus)"
    bash "$root/fuzz/run.sh" gate "$root/build-fuzz"
fi

echo "== All steps passed == (${SECONDS} s)"
