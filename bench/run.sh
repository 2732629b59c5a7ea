#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them; prints each measurement's ratio to its
# baseline (strtold, snprintf "%.17Le", or the plain computation of a command).
#
#   bash bench/run.sh [build dir] [Google Benchmark options]     (default: build-bench)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build-bench}")
shift || true

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVETROLAN_BUILD_BENCHMARKS=ON \
    -DVETROLAN_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target vetrolan_bench
"$build/bench/vetrolan_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    "$@"
