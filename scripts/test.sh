#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and runs every test: the normal build, the AddressSanitizer and
# UndefinedBehaviorSanitizer build, the software extended type, the core on 32-bit x86 and
# with clang and libc++, the cross builds for arm64 and Windows with the comparison of their
# results, and a bounded run of the fuzzers. Every build has a folder of its own (build-test,
# build-asan, ...), so the user's build/ keeps the options it was configured with.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

bash "$root/scripts/setup.sh" test

# The Qt tests set up their own headless environment (cmake/VetrolanTesting.cmake).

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
CC=gcc CXX=g++ build_and_test "$root/build-test" -DCMAKE_BUILD_TYPE=Release -DVETROLAN_WERROR=ON \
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

# The core and its tests where there is no 128-bit integer type (32-bit x86, with the x87
# format), and with libc++ (the standard library of the WebAssembly toolchain), from
# GoogleTest's sources built the same way. Debian has no 32-bit MPFR here, so no reference
# tests on 32-bit.
# The kernel's asm headers serve both widths on x86; Debian's gcc-multilib links them as
# /usr/include/asm, but it cannot be installed beside the arm64 cross compiler, so the build
# links them itself.
step "Core on 32-bit x86 (g++ -m32)"
mkdir -p "$root/build-m32/kernel-headers"
ln -sfn /usr/include/x86_64-linux-gnu/asm "$root/build-m32/kernel-headers/asm"
m32_flags="-m32 -idirafter $root/build-m32/kernel-headers"
CC=gcc CXX=g++ CFLAGS=$m32_flags CXXFLAGS=$m32_flags LDFLAGS=-m32 build_and_test "$root/build-m32" \
    -DCMAKE_BUILD_TYPE=Release -DVETROLAN_WERROR=ON -DVETROLAN_BUILD_TESTS=ON \
    -DVETROLAN_BUILD_UI=OFF -DVETROLAN_BUILD_REFERENCE_TESTS=OFF \
    -DVETROLAN_GTEST_SOURCE_DIR=/usr/src/googletest

step "Core with clang and libc++"
CC=clang CXX=clang++ CXXFLAGS=-stdlib=libc++ LDFLAGS=-stdlib=libc++ build_and_test \
    "$root/build-libcxx" -DCMAKE_BUILD_TYPE=Release -DVETROLAN_WERROR=ON -DVETROLAN_BUILD_TESTS=ON \
    -DVETROLAN_BUILD_UI=OFF -DVETROLAN_GTEST_SOURCE_DIR=/usr/src/googletest

step "Cross builds (arm64, Windows)"
bash "$root/scripts/cross_test.sh" "$root/build-test"

if [[ -f "$root/fuzz/run.sh" ]]; then
    step "Fuzzers (fixed seeds on the committed corpus)"
    bash "$root/fuzz/run.sh" gate "$root/build-fuzz"
fi

echo "== All steps passed == (${SECONDS} s)"
