#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks in Release and runs them; prints each measurement's ratio to its
# baseline (strtold, snprintf "%.17Le", or the plain computation of a command). Then builds
# them again with the software extended type and prints the five commands' times with it
# beside the times with the hardware type.
#
#   bash bench/run.sh [build dir] [Google Benchmark options]     (default: build-bench)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build-bench}")
shift || true

build_bench() {
    local dir=$1
    shift
    cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVETROLAN_BUILD_BENCHMARKS=ON \
        -DVETROLAN_BUILD_TESTS=OFF "$@" >/dev/null
    cmake --build "$dir" --target vetrolan_bench
}

build_bench "$build" -DVETROLAN_SOFT_EXTENDED=OFF
build_bench "$build-soft" -DVETROLAN_SOFT_EXTENDED=ON
options=(--benchmark_repetitions=5 --benchmark_report_aggregates_only=true)
# Shows a run and keeps a copy without colours (the ratio reporter always colours its table).
show_and_keep() {
    local copy=$1
    shift
    "$@" >"$copy.raw"
    cat "$copy.raw"
    sed 's/\x1b\[[0-9;]*m//g' "$copy.raw" >"$copy"
}
show_and_keep "$build/hardware.txt" "$build/bench/vetrolan_bench" "${options[@]}" "$@"

echo
echo "The five commands with the software extended type:"
show_and_keep "$build/software.txt" "$build-soft/bench/vetrolan_bench" "${options[@]}" \
    --benchmark_filter='Compute.*/panel' "$@"

# The median CPU time of each command's panel benchmark, in ns.
medians() {
    awk '$1 ~ /^Compute.*\/panel_median$/ {
        time = $4; if ($5 == "us") time *= 1000; if ($5 == "ms") time *= 1000000;
        sub(/\/panel_median$/, "", $1); print $1, time }' "$1"
}
echo
printf '%-16s %14s %14s %7s\n' command "hardware [ns]" "software [ns]" ratio
join <(medians "$build/hardware.txt" | sort) <(medians "$build/software.txt" | sort) |
    awk '{ printf "%-16s %14.0f %14.0f %7.2f\n", $1, $2, $3, $3 / $2 }'
