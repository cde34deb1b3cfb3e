#!/usr/bin/env bash
# Builds the fuzz targets with AddressSanitizer and UndefinedBehaviorSanitizer
# (build/fuzz, clang) and runs each from its seed corpus for a bounded time. Fails
# on any finding; the input that found it is left in build/fuzz/findings/<target>/.
#   tools/run-fuzz.sh [seconds per target]   (default: KW_FUZZ_SECONDS or 15)
# The mutation seed is fixed (KW_FUZZ_SEED, default 1) so that a run can be repeated
# input for input; KW_FUZZ_SEED=0 lets the fuzzer pick a new one each time.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-${KW_FUZZ_SECONDS:-15}}"
build=build/fuzz

CC=clang-14 CXX=clang++-14 cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKW_FUZZ=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target kw_fuzz_all

export ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# One target, for its time: prints what it found; exit code 1 on a finding.
fuzz_one() {
    local fuzzer="$1" name seeds work findings log
    name="$(basename "$fuzzer")"
    seeds="tests/fuzz/corpus/$name"
    work="$build/corpus/$name"
    findings="$build/findings/$name"
    mkdir -p "$work" "$findings" "$seeds"
    log="$build/findings/$name.log"

    if ! "$fuzzer" -seed="${KW_FUZZ_SEED:-1}" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
                   -artifact_prefix="$findings/" "$work" "$seeds" >"$log" 2>&1; then
        echo "FINDING in $name:"
        grep -E "ERROR|runtime error|SUMMARY|Test unit written" "$log" | head -20 || tail -40 "$log"
        return 1
    fi
    echo "$name: $(grep -E "^Done|stat::number_of_executed_units" "$log" | tail -1 || true)"
}

# Each target runs in a process of its own, as many at a time as there are cores,
# so that every target still gets its full time.
jobs="$(nproc)"
fuzzers=()
for fuzzer in "$build"/tests/fuzz/Fuzz*; do
    [ -x "$fuzzer" ] && fuzzers+=("$fuzzer")
done
echo "fuzzing ${#fuzzers[@]} targets for ${seconds}s each, $jobs at a time"

declare -A running=()
failed=()
# Waits for the next target to end and notes whether it found a fault.
finish_one() {
    local pid status=0
    wait -n -p pid || status=$?
    [ "$status" -eq 0 ] || failed+=("${running[$pid]}")
    unset "running[$pid]"
}
for fuzzer in "${fuzzers[@]}"; do
    [ ${#running[@]} -lt "$jobs" ] || finish_one
    fuzz_one "$fuzzer" &
    running[$!]="$(basename "$fuzzer")"
done
while [ ${#running[@]} -gt 0 ]; do
    finish_one
done

if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzzing found faults in: ${failed[*]}"
    exit 1
fi
echo "fuzzing: no findings"
