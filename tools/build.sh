#!/usr/bin/env bash
# Configures and builds one configuration: tools/build.sh [Release|Debug]
set -euo pipefail
cd "$(dirname "$0")/.."

config="${1:-Release}"
dir="build/$(echo "$config" | tr '[:upper:]' '[:lower:]')"
jobs="$(nproc)"

# Clang, since it loads the framework's headers precompiled (see CMakeLists.txt).
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$config" \
    -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
cmake --build "$dir" -j "$jobs"
