#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those missing.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    juce-modules-source
    libfreetype-dev libasound2-dev libx11-dev libxext-dev libxrandr-dev libxinerama-dev libxcursor-dev libgl-dev
    libxtst-dev
    zlib1g-dev
    libgtest-dev libbenchmark-dev
    # a private X server with a small window manager for the editor's host-level tests
    xvfb xauth openbox
    # the Linux builds (tools/build.sh), also those with sanitizers for the fuzz targets
    # and the soak (tools/run-fuzz.sh, tools/run-soak.sh); g++ brings the C++ library
    clang-14 libclang-rt-14-dev llvm-14
    # the 32-bit Windows build (tools/build-windows.sh) and its tests under Wine
    g++-mingw-w64-i686-posix libz-mingw-w64-dev
    wine wine32:i386
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "installing: ${missing[*]}"
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    # Wine runs 32-bit Windows programs with Debian's i386 libraries.
    if [[ " ${missing[*]} " == *":i386 "* ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
        "${sudo_cmd[@]}" dpkg --add-architecture i386
    fi
    "${sudo_cmd[@]}" apt-get update -qq
    "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
