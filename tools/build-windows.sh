#!/usr/bin/env bash
# Cross-builds the 32-bit Windows VST 2 DLL and the Windows command-line host with
# MinGW-w64 into build/windows, and prepares the Wine prefix the Wine tests run in:
#   tools/build-windows.sh [Release|Debug]
# The tests of the Linux build check both files (what they are, export and import)
# and run them under Wine. Wine needs a machine that can execute 32-bit programs:
# KW_WINE_UNAVAILABLE holds the reason where it cannot (tools/run-tests.sh finds out
# once and passes it on; run alone, this script finds out itself), and then no
# prefix is made.
set -euo pipefail
cd "$(dirname "$0")/.."

config="${1:-Release}"
# The Windows tests look for the Release build in build/windows.
dir="build/windows"
[ "$config" = Release ] || dir="build/windows-$(echo "$config" | tr '[:upper:]' '[:lower:]')"

cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$config" \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-i686.cmake" -DKW_BUILD_TESTS=OFF >/dev/null
cmake --build "$dir" -j "$(nproc)" --target KwVarnolt2_VST kwhost

if [ -z "${KW_WINE_UNAVAILABLE+set}" ]; then
    KW_WINE_UNAVAILABLE="$(tools/can-run-32bit.sh)" || [ $? -eq 1 ] || exit 1
fi

# The Wine tests run in a 32-bit prefix of their own; creating one takes a while,
# so it is made once per build folder.
if [ -n "$KW_WINE_UNAVAILABLE" ]; then
    echo "build-windows: no Wine prefix made: $KW_WINE_UNAVAILABLE"
elif command -v wine >/dev/null; then
    export WINEPREFIX="$PWD/$dir/wineprefix" WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        echo "creating the Wine prefix $WINEPREFIX"
        if ! wineboot --init >/dev/null 2>&1 || ! wineserver --wait; then
            echo "build-windows: wineboot could not create the Wine prefix $WINEPREFIX" >&2
            exit 1
        fi
    fi
else
    echo "build-windows: wine is not installed: no Wine prefix made"
fi

echo "built $dir/KwVarnolt2_artefacts/$config/VST/KW-Varnolt2_free.dll and $dir/tools/kwhost.exe"
