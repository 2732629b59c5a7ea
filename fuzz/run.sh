#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer, UndefinedBehaviorSanitizer) and
# runs each for a bounded time on a temporary copy of its seed corpus, so that nothing is
# written into the repository. Exits non-zero on a finding; the input that shows it is kept in
# <build dir>/fuzz-findings.
#
#   bash fuzz/run.sh [build dir]          (default: build-fuzz)
#   VETROLAN_FUZZ_SECONDS=60 bash fuzz/run.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build-fuzz}")
seconds=${VETROLAN_FUZZ_SECONDS:-20}
targets=(fuzz_parse_number fuzz_format_number fuzz_panel)

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVETROLAN_BUILD_FUZZERS=ON -DVETROLAN_BUILD_UI=OFF -DVETROLAN_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target "${targets[@]}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
findings="$build/fuzz-findings"
mkdir -p "$findings"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

status=0
for target in "${targets[@]}"; do
    echo "== $target: ${seconds} s =="
    cp -r "$root/fuzz/corpus/$target" "$work/$target"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$findings/$target-" -print_final_stats=1 "$work/$target" \
        >"$work/$target.log" 2>&1; then
        tail -n 40 "$work/$target.log"
        echo "FINDING in $target; inputs kept in $findings" >&2
        status=1
    else
        grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb)' "$work/$target.log" || true
    fi
done
exit $status
