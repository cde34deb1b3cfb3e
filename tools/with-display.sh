#!/usr/bin/env bash
# Runs the command with an X server: the one DISPLAY names, or where none is set, a
# virtual one (xvfb-run) for the command's time. Tests that open windows need one.
#   tools/with-display.sh COMMAND [ARGUMENTS...]
set -euo pipefail

if [ -n "${DISPLAY:-}" ]; then
    exec "$@"
else
    # -noreset: left alone, the server resets whenever its last client goes, and the test
    # processes that come and go side by side would now and then connect during a reset:
    # refused, or cut off (SIGPIPE) just after they got in.
    exec xvfb-run --auto-servernum --server-args="-screen 0 1920x1080x24 -noreset" "$@"
fi
