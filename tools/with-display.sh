#!/usr/bin/env bash
# Runs the command with an X server: the one DISPLAY names, or where none is set, a
# virtual one (xvfb-run) for the command's time. Tests that open windows need one.
#   tools/with-display.sh COMMAND [ARGUMENTS...]
set -euo pipefail

if [ -n "${DISPLAY:-}" ]; then
    exec "$@"
else
    exec xvfb-run --auto-servernum --server-args="-screen 0 1920x1080x24" "$@"
fi
