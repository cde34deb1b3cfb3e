#!/usr/bin/env bash
# Installs what is missing, builds the Release configuration and the 32-bit Windows
# DLL, and runs all tests against the Release build; then fuzzes every reader and
# soaks the processor under the sanitizers for a short while (KW_FUZZ_SECONDS per
# target, KW_SOAK_SECONDS per run). Ends with the time each step took and the
# tests that did not run, with the reason.
#
# A failed step does not hide the others: after failed tests the fuzzing and the soak
# still run, and the command fails at the end with the list of failed steps and tests.
# Only a failed install or Release build stops it at once, since every later step
# builds the same sources with the same tools and would fail for the same reason.
#
# The Windows DLL and host are checked on every machine; their runs under Wine need
# a machine that can execute 32-bit programs and are skipped, with the reason, where
# it cannot. The Debug configuration is not built here: nothing would run it, and
# the framework's assertions only log (tools/build.sh Debug builds it for a debugger).
set -euo pipefail
cd "$(dirname "$0")/.."
tools_dir="$PWD/tools"

steps=()
current=""
run_start=$SECONDS

# Sets cpu to the seconds of processor time used so far by the commands this shell
# ran ("times" has to run in this shell itself, not in a subshell).
times_file="$(mktemp)"
cpu_now() {
    times >"$times_file"
    cpu="$(awk 'NR == 2 { split ($1, u, /[ms]/); split ($2, s, /[ms]/); printf "%.0f", u[1] * 60 + u[2] + s[1] * 60 + s[2] }' "$times_file")"
}

clock() { printf '%d:%02d' $(($1 / 60)) $(($1 % 60)); }

failed_steps=()

# step NAME COMMAND...: runs one step, keeps its wall-clock and processor time, notes
# it when it fails and returns its status.
step() {
    local name="$1" start=$SECONDS cpu_start status
    shift
    cpu_now
    cpu_start=$cpu
    current="$name"
    echo "== $name"
    set +e
    (set -e; "$@")
    status=$?
    set -e
    cpu_now
    steps+=("$(printf '  %-22s %8s %10s%s' "$name" "$(clock $((SECONDS - start)))" "$(clock $((cpu - cpu_start)))" \
        "$([ "$status" -eq 0 ] || echo "  FAILED")")")
    [ "$status" -eq 0 ] || failed_steps+=("$name")
    current=""
    return "$status"
}

tests_ran=""
ctest_output="$(mktemp)"

# The tests that failed in this run, as ctest listed them.
failed_tests() {
    sed -n '/^The following tests FAILED:/,$ s/^[[:space:]]*[0-9]* - /  /p' "$ctest_output"
}

# The tests that ctest skipped in this run, each with the first line of its reason.
skipped_tests() {
    local log=build/release/Testing/Temporary/LastTest.log
    [ -n "$tests_ran" ] && [ -f "$log" ] || return 0
    awk '/^[0-9]+\/[0-9]+ Testing: / { name = $3 }
         reason { print "  " name ": " $0; reason = 0 }
         /: Skipped$/ { reason = 1 }' "$log"
}

summary() {
    local status=$?
    echo
    echo "== time per step on $(nproc) cores (wall clock, processor time)"
    printf '%s\n' "${steps[@]}"
    [ -z "$current" ] || echo "  $current: FAILED"
    cpu_now
    printf '  %-22s %8s %10s\n' total "$(clock $((SECONDS - run_start)))" "$(clock "$cpu")"
    local skipped
    skipped="$(skipped_tests)"
    if [ -n "$skipped" ]; then
        echo "== did not run"
        echo "$skipped"
    fi
    if [ ${#failed_steps[@]} -gt 0 ]; then
        echo "== failed steps: ${failed_steps[*]}"
        local failed
        failed="$(failed_tests)"
        if [ -n "$failed" ]; then
            echo "== failed tests"
            echo "$failed"
        fi
        [ "$status" -ne 0 ] || status=1
    fi
    rm -f "$times_file" "$ctest_output"
    exit "$status"
}
trap summary EXIT

# Tests that open windows need an X server: where none is set, a virtual one
# serves for the command.
with_display() {
    "$tools_dir/with-display.sh" "$@"
}

run_tests() {
    # The Windows build must be there and pass its checks on every machine, and
    # where 32-bit programs run, the Wine runs must not skip.
    [ -z "$KW_WINE_UNAVAILABLE" ] || echo "Wine runs of the Windows build are skipped: $KW_WINE_UNAVAILABLE"
    (cd build/release && export KW_REQUIRE_WINDOWS_BUILD=1 && with_display ctest --output-on-failure -j "$(nproc)") 2>&1 |
        tee "$ctest_output"
}

step "install" tools/install-deps.sh

# Found out once, here: whether Wine can run the Windows build on this machine.
if KW_WINE_UNAVAILABLE="$(tools/can-run-32bit.sh)"; then
    echo "this machine executes 32-bit programs: the Windows build runs under Wine"
elif [ $? -ne 1 ]; then
    exit 1
fi
export KW_WINE_UNAVAILABLE

# The steps without "|| true" stop the run when they fail.
step "build Release" tools/build.sh Release
# Without the Windows build its own tests fail with the reason; the rest still run.
step "build Windows" tools/build-windows.sh Release || true
tests_ran=1
step "tests" run_tests || true
step "fuzz" tools/run-fuzz.sh "${KW_FUZZ_SECONDS:-10}" || true
step "soak" tools/run-soak.sh "${KW_SOAK_SECONDS:-15}" || true
