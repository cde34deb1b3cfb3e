#!/usr/bin/env bash
# Installs what is missing, builds the Release and Debug configurations and the
# 32-bit Windows DLL, and runs all tests against the Release build (the Windows
# DLL's under Wine); then fuzzes every reader and soaks the processor under the
# sanitizers for a short while (KW_FUZZ_SECONDS per target, KW_SOAK_SECONDS per run).
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh
tools/build.sh Release
tools/build.sh Debug
tools/build-windows.sh Release

# The Wine tests compare the Windows build with this one; here they must not skip.
(cd build/release && KW_REQUIRE_WINDOWS_BUILD=1 ctest --output-on-failure -j "$(nproc)")

tools/run-fuzz.sh "${KW_FUZZ_SECONDS:-10}"
tools/run-soak.sh "${KW_SOAK_SECONDS:-15}"
