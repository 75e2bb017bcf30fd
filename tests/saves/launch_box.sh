#!/bin/bash
# The real game, started on progress that it cannot read, on a display of its own (on_xvfb.sh):
#   launch_box.sh GAME PLAYTEST LIBRARY
# It must stop before it plays: its box names the file and says what to do, a tap on OK ends it with status 1, the
# same words go to standard error, and not a file of the folder is touched. LIBRARY is failing_lookups.c built.
set -uo pipefail
game=$1
playtest=$2
library=$3
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0

faults=0
fail() {
  echo "FAIL: $1" >&2
  faults=$((faults + 1))
}
snapshot() {
  (cd "$1" && find . -path ./lock -prune -o -printf '%p %y\n' | sort &&
    find . -path ./lock -prune -o -type f -print0 | sort -z | xargs -0 sha1sum) | sha1sum
}
# The box is the window of the game's name that is wider than it is tall, the game's own being the other way round. Its
# name is in UTF-8, which xdotool's search does not match: the tree is read instead. Prints where its OK lies.
ok_of_box() {
  xwininfo -root -tree 2>/dev/null | sed -n 's/.*"Fern Hollows": ([^)]*) *\([0-9]*\)x\([0-9]*\)+[-0-9]*+[-0-9]* *+\([-0-9]*\)+\([-0-9]*\).*/\1 \2 \3 \4/p' |
    while read -r width height x y; do
      # OK lies in the middle, near the bottom.
      ((width > height)) && echo "$((x + width / 2)) $((y + height - 25))" && return 0
    done
}

# Starts the game on FOLDER, the other arguments being settings for it (FAILING_LOOKUPS=...), and taps OK on its box.
# Leaves its standard error in $work/err and its status in $status.
launch() {
  local folder=$1
  shift
  env "$@" "$game" --size 540x960 --data-dir "$folder" 2>"$work/err" &
  local pid=$! ok=""
  for _ in $(seq 200); do
    kill -0 "$pid" 2>/dev/null || break
    ok=$(ok_of_box) && [[ -n $ok ]] && break
    sleep 0.1
  done
  shown="the box"
  if [[ -n $ok ]]; then
    for _ in $(seq 25); do
      kill -0 "$pid" 2>/dev/null || break
      xdotool mousemove $ok click 1 2>/dev/null
      sleep 0.2
    done
  elif grep -q "could not be shown in a window" "$work/err"; then
    shown="no box (this display cannot show one)"
  else
    fail "no box and no word of why: $(head -c 300 "$work/err")"
  fi
  # Without the fonts that the box needs, this display cannot show it: the game then says so and ends by itself.
  kill -0 "$pid" 2>/dev/null && {
    fail "the game did not end"
    kill "$pid"
  }
  wait "$pid"
  status=$?
}

# Names the case, then the lines that standard error must hold, and checks the status and the folder.
check() {
  local name=$1 folder=$2 before=$3
  shift 3
  ((status == 1)) || fail "$name: exit status $status"
  local line
  for line in "$@"; do
    grep -qF -- "$line" "$work/err" || fail "$name: '$line' was not said: $(head -c 400 "$work/err")"
  done
  [[ $(snapshot "$folder") == "$before" ]] || fail "$name: a file was touched"
  ((faults)) || echo "$name: $shown, exit 1, the file named and what to do, nothing touched"
}

"$playtest" script - --data-dir "$work/veteran" --veteran <<<$'wait 1' >/dev/null || fail "the veteran could not be made"

# A folder in place of the inventory's file.
folder=$work/folder
cp -r "$work/veteran" "$folder"
rm "$folder/kti.sav"
mkdir "$folder/kti.sav"
before=$(snapshot "$folder")
launch "$folder" NOTHING=
check "a folder in place of the inventory" "$folder" "$before" \
  "fern-hollows: the progress saved in $folder/kti.sav cannot be read (Is a directory)." \
  "Make that file readable, or move it out of its folder to start afresh"

# A commit left by a kill, one of whose files waiting beside its own cannot be looked up.
folder=$work/left
cp -r "$work/veteran" "$folder"
for file in kti ktp; do cp "$folder/$file.sav" "$folder/$file.sav.next"; done
printf 'kti.sav\nktp.sav\n' >"$folder/kt_commit"
before=$(snapshot "$folder")
launch "$folder" LD_PRELOAD="$library" FAILING_LOOKUPS=ktp.sav.next
check "a commit left whose file cannot be looked up" "$folder" "$before" \
  "the last save is not finished, and $folder/ktp.sav.next, which it needs, cannot be read (Input/output error)." \
  "Make that file readable and start the game again"

((faults == 0)) || exit 1
