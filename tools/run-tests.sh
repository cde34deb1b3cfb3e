#!/usr/bin/env bash
# Installs what is missing, builds the Release and Debug configurations and runs
# all tests against the Release build.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh
tools/build.sh Release
tools/build.sh Debug

cd build/release
ctest --output-on-failure -j "$(nproc)"
