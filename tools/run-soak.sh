#!/usr/bin/env bash
# Runs the soak under host load, with the editor in use, with ThreadSanitizer
# (build/tsan) and with AddressSanitizer and UndefinedBehaviorSanitizer (build/fuzz,
# shared with the fuzz targets). Fails on any race or memory report, leak, crash or
# failed check. Each run prints the seed of its editor actions: KW_SOAK_SEED=<seed>
# repeats them.
#   tools/run-soak.sh [seconds per run]   (default: KW_SOAK_SECONDS or 20)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-${KW_SOAK_SECONDS:-20}}"
jobs="$(nproc)"

export CC=clang-14 CXX=clang++-14
cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKW_TSAN=ON >/dev/null
cmake --build build/tsan -j "$jobs" --target kw_soak
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKW_FUZZ=ON >/dev/null
cmake --build build/fuzz -j "$jobs" --target kw_soak

# Sanitized blocks run many times slower than plain ones: allow them a wider margin.
export KW_SOAK_SECONDS="$seconds"
export KW_SOAK_SLACK_MS="${KW_SOAK_SLACK_MS:-2000}"

# The soak puts the editor on the desktop: it needs an X server (a virtual one where
# DISPLAY names none).
echo "soak with ThreadSanitizer for ${seconds}s"
TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$PWD/tests/soak/tsan.supp" \
    tools/with-display.sh build/tsan/tests/soak/kw_soak

# Besides AddressSanitizer's leak check at exit, the framework's leak detector counts the
# objects of every class that declares one and reports a class with objects left at exit
# as an assertion (logged in this build).
echo "soak with AddressSanitizer for ${seconds}s"
asan_log="$(mktemp)"
trap 'rm -f "$asan_log"' EXIT
ASAN_OPTIONS="detect_leaks=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    tools/with-display.sh build/fuzz/tests/soak/kw_soak 2>&1 | tee "$asan_log"
if grep -q "juce_LeakedObjectDetector" "$asan_log"; then
    echo "objects were left at exit (the framework's leak detector above)"
    exit 1
fi
