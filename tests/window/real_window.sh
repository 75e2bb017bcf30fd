#!/bin/bash
# Runs the real program in a real window, on a display of its own: real_window.sh GAME PLAYTEST
set -euo pipefail
game=$1 playtest=$2
export LC_ALL=C TZ=UTC
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

fail() { echo "$1"; cat "$work/log"; exit 1; }
eventually() { for _ in $(seq 300); do "$@" && return; sleep 0.2; done; return 1; }

env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game" --data-dir "$work/data" 2>"$work/log" &&
  fail "It claims to run with no display."
[ "$(wc -l <"$work/log")" = 1 ] || fail "With no display it should say so in one line."

Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -fbdir "$work" 3>"$work/display" 2>"$work/log" &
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
close() { kill -TERM "$pid" && wait "$pid" || fail "Closing it is not a clean exit."; }
saved_state() { printf 'wait 1\nprint\n' | "$playtest" script - --data-dir "$work/data"; }

# Xvfb keeps its pixels in a file. Our scenery has tens of thousands of colours, a window without its pictures a few.
shows_pictures() { (($(od -An -tx4 -w4 "$work/Xvfb_screen0" | sort -u | wc -l) > 5000)); }

launch
eventually test -s "$work/data/ktp.sav" || fail "No player was saved."
close
[[ $(saved_state) == *'"modal":"EULA"'* ]] || fail "The agreement counts as accepted without a tap."

# From here on the window is stretched to twice its width, so every click has to allow for the black bars.
launch
xdotool windowsize --sync "$window" 1080 960
BAR=270
logged() { grep -q "$1" "$work/log"; }
click() { xdotool mousemove --window "$window" $((BAR + $1)) "$2" click 1; }

# The accept button lies right of the middle, low in its window.
y=0
accept() { logged 'event: legal button=accept' || { click 341 $((800 - y++ % 8 * 30)) && false; }; }
eventually accept || fail "The click did not reach the accept button."

# The board is dealt at random, so every pair of neighbours is tried in turn, between clicks that get through the talks
# and the first pack. Only swaps use up moves, and so the battle can end in no other way.
move_to_cell() { echo mousemove --window "$window" $((BAR + 34 + 135 * $1 / 2)) $((245 + 135 * $2 / 2)); }
swipe() { xdotool $(move_to_cell "$1" "$2") mousedown 1 $(move_to_cell "$3" "$4") mouseup 1 sleep 0.07; }
for ((try = 0, SECONDS = 0; ; ++try)); do
  logged 'event: result_' && break
  ((SECONDS < 600)) && ! ended || fail "The first battle was not played to its end."
  step=$((try % 7)) line=$((try / 7 % 8))
  ((step)) || click 270 480
  swipe "$step" "$line" $((step + 1)) "$line"
  swipe "$line" $((step + 1)) "$line" "$step"
done
close
[[ $(saved_state) =~ \"matches\":[1-9] ]] || fail "The swaps were not saved."

launch
eventually shows_pictures || fail "The title is drawn without its pictures."
# The scenery moves, and brings in new pictures as it does.
for _ in 1 2 3 4 5; do sleep 0.5 && shows_pictures || fail "The title loses its pictures."; done
escape() { ended || { xdotool windowfocus "$window" key Escape 2>/dev/null && false; }; }
eventually escape || fail "Escape on the title did not end the game."
wait "$pid" || fail "Escape is not a clean exit."
