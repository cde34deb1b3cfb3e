#!/usr/bin/env bash
# Configures and builds one configuration: tools/build.sh [Release|Debug]
set -euo pipefail
cd "$(dirname "$0")/.."

config="${1:-Release}"
dir="build/$(echo "$config" | tr '[:upper:]' '[:lower:]')"
jobs="$(nproc)"

cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$config" >/dev/null
cmake --build "$dir" -j "$jobs"
