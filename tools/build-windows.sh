#!/usr/bin/env bash
# Cross-builds the 32-bit Windows VST 2 DLL and the Windows command-line host with
# MinGW-w64 into build/windows, checks what the DLL exports and imports, and
# prepares the Wine prefix the Wine tests run in: tools/build-windows.sh [Release|Debug]
set -euo pipefail
cd "$(dirname "$0")/.."

config="${1:-Release}"
# The Wine tests look for the Release build in build/windows.
dir="build/windows"
[ "$config" = Release ] || dir="build/windows-$(echo "$config" | tr '[:upper:]' '[:lower:]')"
dll="$dir/KwVarnolt2_artefacts/$config/VST/KW-Varnolt2_free.dll"

cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$config" \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-i686.cmake" -DKW_BUILD_TESTS=OFF >/dev/null
cmake --build "$dir" -j "$(nproc)"

# A host loads the DLL through one of these two entry points.
exports="$(i686-w64-mingw32-objdump -p "$dll" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p')"
for entry in VSTPluginMain main; do
    grep -qE "\] $entry\$" <<<"$exports" || { echo "build-windows: $dll does not export $entry" >&2; exit 1; }
done

# The GCC runtime is linked in, so that the DLL needs nothing a Windows machine lacks.
if i686-w64-mingw32-objdump -p "$dll" | grep -iE 'DLL Name: (libgcc|libstdc|libwinpthread|zlib)'; then
    echo "build-windows: $dll imports a MinGW runtime DLL" >&2
    exit 1
fi

# The Wine tests run in a 32-bit prefix of their own; creating one takes a while,
# so it is made once per build folder.
if command -v wine >/dev/null; then
    export WINEPREFIX="$PWD/$dir/wineprefix" WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        echo "creating the Wine prefix $WINEPREFIX"
        wineboot --init >/dev/null 2>&1
        wineserver --wait
    fi
fi

echo "built $dll"
