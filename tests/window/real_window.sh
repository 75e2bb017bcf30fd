#!/bin/bash
# Runs the real program in a real window, on a display of its own: real_window.sh GAME PLAYTEST
set -euo pipefail
game=$1 playtest=$2
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

fail() { echo "$1"; cat "$work/log"; exit 1; }
eventually() { for _ in $(seq 300); do "$@" && return; sleep 0.2; done; return 1; }

env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game" --data-dir "$work/data" 2>"$work/log" &&
  fail "It claims to run with no display."
[ "$(wc -l <"$work/log")" = 1 ] || fail "With no display it should say so in one line."

Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 3>"$work/display" 2>"$work/log" &
eventually test -s "$work/display" || fail "Xvfb did not start."
DISPLAY=:$(cat "$work/display")
# The graphics and sound drivers keep memory to the end.
export DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0

launch() {
  "$game" --size 540x960 --data-dir "$work/data" 2>"$work/log" &
  pid=$!
  eventually xdotool search --onlyvisible --name '^Fern Hollows$' >"$work/window" || fail "No window opened."
  window=$(cat "$work/window")
}
ended() { ! kill -0 "$pid" 2>/dev/null; }
asks_for_agreement() { [[ $(printf 'wait 1\nprint\n' | "$playtest" script - --data-dir "$work/data") == *'"modal":"EULA"'* ]]; }

launch
eventually test -s "$work/data/ktp.sav" || fail "No player was saved."
kill -TERM "$pid"
wait "$pid" || fail "Closing it is not a clean exit."
asks_for_agreement || fail "The agreement counts as accepted without a tap."

# The accept button is clicked in a window stretched to twice its width, so the click has to allow for the black bars.
launch
xdotool windowsize --sync "$window" 1080 960
accept() {
  xdotool mousemove --window "$window" 611 712 click 1
  grep -q 'event: legal button=accept' "$work/log"
}
eventually accept || fail "The click did not reach the accept button."
xdotool windowfocus "$window" key Escape || true
eventually ended || fail "Escape on the home screen did not end the game."
wait "$pid" || fail "Escape is not a clean exit."
if asks_for_agreement; then fail "The acceptance was lost."; fi
