#!/usr/bin/env bash
# Installs what is missing, builds the plug-in and plays it for a few bars with the
# command-line host, writing what it played to demo.mid.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh
tools/build.sh Release

build/release/tools/kwhost "build/release/KwVarnolt2_artefacts/Release/VST/KW-Varnolt2_free.so" \
    --bars "${BARS:-4}" --tempo "${TEMPO:-120}" --midi-out demo.mid
