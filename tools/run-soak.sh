#!/usr/bin/env bash
# Runs the soak under host load, with the editor in use, with ThreadSanitizer
# (build/tsan) and with AddressSanitizer and UndefinedBehaviorSanitizer (build/fuzz,
# shared with the fuzz targets). Fails on any race or memory report, leak, crash or
# failed check. Each run prints the seed of its editor actions: KW_SOAK_SEED=<seed>
# repeats them.
# Then a host of our own opens and closes the editor through the plug-in's VST 2 entry
# while it plays, KW_EDITOR_OPENINGS times (default 200) under AddressSanitizer, where it
# also fails on any growth of what the process holds, and KW_EDITOR_OPENINGS_TSAN times
# (default 20) under ThreadSanitizer. The same host then quits with the editor open, as
# some hosts do (its window destroyed, the plug-in closed without closing the editor),
# KW_CLOSINGS_WITH_EDITOR_OPEN times (default 20) under AddressSanitizer and
# KW_CLOSINGS_WITH_EDITOR_OPEN_TSAN times (default 5) under ThreadSanitizer, which reports
# a thread left at work on the editor's window at the first closing.
#   tools/run-soak.sh [seconds per run]   (default: KW_SOAK_SECONDS or 20)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-${KW_SOAK_SECONDS:-20}}"
jobs="$(nproc)"

export CC=clang-14 CXX=clang++-14
cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKW_TSAN=ON >/dev/null
cmake --build build/tsan -j "$jobs" --target kw_soak kw_editor_openings
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKW_FUZZ=ON >/dev/null
cmake --build build/fuzz -j "$jobs" --target kw_soak kw_editor_openings

# Sanitized blocks run many times slower than plain ones: allow them a wider margin.
export KW_SOAK_SECONDS="$seconds"
export KW_SOAK_SLACK_MS="${KW_SOAK_SLACK_MS:-2000}"

# The soak puts the editor on the desktop: it needs an X server (a virtual one where
# DISPLAY names none).
tsan_options="halt_on_error=1:second_deadlock_stack=1:suppressions=$PWD/tests/soak/tsan.supp"
echo "soak with ThreadSanitizer for ${seconds}s"
TSAN_OPTIONS="$tsan_options" tools/with-display.sh build/tsan/tests/soak/kw_soak

# Besides AddressSanitizer's leak check at exit, the framework's leak detector counts the
# objects of every class that declares one and reports a class with objects left at exit
# as an assertion (logged in this build).
asan_log="$(mktemp)"
trap 'rm -f "$asan_log"' EXIT
with_address_sanitizer() {
    ASAN_OPTIONS="detect_leaks=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
        tools/with-display.sh "$@" 2>&1 | tee "$asan_log"
    if grep -q "juce_LeakedObjectDetector" "$asan_log"; then
        echo "objects were left at exit (the framework's leak detector above)"
        exit 1
    fi
}

echo "soak with AddressSanitizer for ${seconds}s"
with_address_sanitizer build/fuzz/tests/soak/kw_soak

echo "editor openings with AddressSanitizer"
with_address_sanitizer build/fuzz/tests/soak/kw_editor_openings

echo "editor openings with ThreadSanitizer"
KW_EDITOR_OPENINGS="${KW_EDITOR_OPENINGS_TSAN:-20}" \
KW_CLOSINGS_WITH_EDITOR_OPEN="${KW_CLOSINGS_WITH_EDITOR_OPEN_TSAN:-5}" TSAN_OPTIONS="$tsan_options" \
    tools/with-display.sh build/tsan/tests/soak/kw_editor_openings
