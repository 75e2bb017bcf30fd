#!/bin/bash
# Runs a program on a display of its own, which draws with the processor: on_xvfb.sh PROGRAM ARGUMENT...
set -euo pipefail
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 3>"$work/display" 2>"$work/log" &
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start."; cat "$work/log"; exit 1; }
# The graphics and sound drivers keep memory to the end.
DISPLAY=:$(cat "$work/display") SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 "$@"
