#!/bin/bash
# Runs the window benchmarks on the display there is, else on a fresh Xvfb, else offscreen.
set -euo pipefail
programm=$1
shift
if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" || -n "${QT_QPA_PLATFORM:-}" ]]; then
    exec "$programm" "$@"
elif command -v xvfb-run >/dev/null; then
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$programm" "$@"
else
    echo "no display and no xvfb-run: measuring on the offscreen platform" >&2
    QT_QPA_PLATFORM=offscreen exec "$programm" "$@"
fi
