#!/bin/bash
# The saves of the whole game on a real folder, with a disk that fails under it or a kill at each rename:
#   disk_faults.sh PLAYTEST LIBRARY
# LIBRARY is failing_lookups.c built. After each case the next start must find a basic pack bought whole or not at
# all, never lost once the game said nothing, and a start that cannot read the progress must stop and touch nothing.
# Each case prints what it found: whole, absent, split, said saved then lost, told.
set -uo pipefail
playtest=$1
library=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The sanitizers want their own library loaded first; this one asks nothing of them.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0

faults=0
problems=0
fail() {
  echo "FAIL: $1" >&2
  faults=$((faults + 1))
}
# Each case ends with one line: what it found, or FAIL lines before it.
begin() { problems=$faults; }
end() { ((faults > problems)) || echo "$1"; }

# The folders are made on one day and played on the next, so that a cloud copy is never dated after the game's clock.
now=2025-06-10T12:00:00Z
play() { "$playtest" script - --now "$now" --data-dir "$@"; }
# Runs a script with the library loaded, the other arguments being its settings (FAILING_LOOKUPS=...).
play_under() {
  local folder=$1
  shift
  env LD_PRELOAD="$library" "$@" "$playtest" script - --now "$now" --data-dir "$folder"
}

readonly BUY=$'wait 1\ntap go_scr_home/btn_play\nwait 1\ntap btn_shop\nwait 1\ntap p_base/btn_buy\nwait 0.5\ntap p_base/btn_yes\nwait 1\nprint'
# Long enough for a sign-in to take or offer the cloud copy.
readonly LOOK=$'wait 5\nprint'
readonly CONNECT=$'wait 1\ntap go_scr_home/btn_play\nwait 1\ntap btn_settings\nwait 1\ntap btn_gp_connect\nwait 2\nprint'

# The coins and the inventory's file that a start finds: the two halves of the purchase.
outcome() {
  local coins
  coins=$(play "$1" <<<"$LOOK" 2>/dev/null | grep -o '"coins":-\?[0-9]*' | head -1)
  echo "$coins $(sha1sum <"$1/kti.sav" 2>/dev/null | cut -c1-12)"
}
# Every file of the folder and its bytes, but the lock.
snapshot() {
  (cd "$1" && find . -path ./lock -prune -o -printf '%p %y\n' | sort &&
    find . -path ./lock -prune -o -type f -print0 | sort -z | xargs -0 sha1sum) | sha1sum
}

# A veteran, signed in and not; and the purchase played cleanly, to know what whole and absent look like.
play "$work/veteran" --veteran <<<"$LOOK" >/dev/null || fail "the veteran could not be made"
cp -r "$work/veteran" "$work/bought"
play "$work/bought" <<<"$BUY" >/dev/null || fail "the purchase could not be played"
absent=$(outcome "$work/veteran")
whole=$(outcome "$work/bought")
[[ $absent != "$whole" ]] || fail "the purchase changed nothing"
cp -r "$work/veteran" "$work/signed"
play "$work/signed" <<<"$CONNECT" | grep -q '"signedIn":true' || fail "the veteran could not sign in"
[[ -s $work/signed/cloud/kt_save ]] || fail "the sign-in left no cloud copy"
now=2025-06-11T12:00:00Z

# Tells how the next start finds the purchase: NAME TOLD FOLDER.
judge() {
  local found
  found=$(outcome "$3")
  if [[ $found == "$whole" ]]; then
    echo "$1: whole"
  elif [[ $found == "$absent" && $2 != silent ]]; then
    echo "$1: absent, $2"
  elif [[ $found == "$absent" ]]; then
    fail "$1: said saved then lost"
  else
    fail "$1: split ($found)"
  fi
}

# A purchase while every lookup of a file waiting beside its own fails.
cp -r "$work/veteran" "$work/next"
out=$(play_under "$work/next" FAILING_LOOKUPS='*.next' <<<"$BUY")
told=$(grep -q 'Progress not saved' <<<"$out" && echo told || echo silent)
judge "a purchase with every lookup of a .next failing" "$told" "$work/next"

# A start that cannot read or look up a save file stops, says which and why, and touches nothing.
refused() {
  local name=$1 folder=$2 file=$3 error=$4
  shift 4
  local before
  before=$(snapshot "$folder")
  if play_under "$folder" "$@" <<<"$LOOK" >/dev/null 2>"$work/err"; then
    fail "$name: the game started"
  elif ! grep -q "$folder/$file cannot be read ($error)\.$" "$work/err" ||
    ! grep -q "^Make that file readable, or move it out of its folder to start afresh" "$work/err"; then
    fail "$name: it did not say which file and why: $(head -c 300 "$work/err")"
  fi
  [[ $(snapshot "$folder") == "$before" ]] || fail "$name: a file was touched"
}
for file in ktp.sav kti.sav; do
  begin
  folder=$work/lookups-${file%.sav}
  cp -r "$work/bought" "$folder"
  refused "lookups of $file failing at the start" "$folder" "$file" "Input\/output error" FAILING_LOOKUPS="$file"
  judge "lookups of $file failing at the start" "the start refused" "$folder" >/dev/null
  end "lookups of $file failing at the start: refused, nothing touched, whole once mended"
done

# A commit that a kill left, whole or begun, and one of its files waiting beside its own cannot be looked up: the start
# stops, never tells the player to move that file (which would finish the commit in part), and once the disk is mended
# the commit is finished whole.
left=$work/left
cp -r "$work/veteran" "$left"
for file in kti ktp kts; do cp "$work/bought/$file.sav" "$left/$file.sav.next"; done
printf 'kti.sav\nktp.sav\nkts.sav\n' >"$left/kt_commit"
for begun in no yes; do
  for file in kti.sav.next kts.sav.next; do
    begin
    name="a commit left (begun: $begun) with the lookups of $file failing"
    folder=$work/left-$begun-$file
    cp -r "$left" "$folder"
    [[ $begun == yes ]] && mv "$folder/ktp.sav.next" "$folder/ktp.sav"
    before=$(snapshot "$folder")
    if play_under "$folder" FAILING_LOOKUPS="$file" <<<"$LOOK" >/dev/null 2>"$work/err"; then
      fail "$name: the game started"
    elif ! grep -q "the last save is not finished, and $folder/$file, which it needs, cannot be read (Input/output error)\.$" \
      "$work/err" || ! grep -q "^Make that file readable and start the game again" "$work/err"; then
      fail "$name: it did not say which file and what to do: $(head -c 300 "$work/err")"
    fi
    [[ $(snapshot "$folder") == "$before" ]] || fail "$name: a file was touched"
    [[ $(outcome "$folder") == "$whole" ]] || fail "$name: not whole once mended"
    end "$name: refused, nothing touched, whole once mended"
  done
done

# The inventory's file unreadable while signed in: by the disk, as a folder in its place, as a pipe. Once it is back
# nothing is lost, and the cloud copy is as it was.
cloud=$(sha1sum <"$work/signed/cloud/kt_save")
signed=$(outcome "$work/signed")
for way in disk folder pipe; do
  begin
  folder=$work/signed-$way
  cp -r "$work/signed" "$folder"
  case $way in
    disk) refused "the inventory unreadable while signed in ($way)" "$folder" kti.sav "Input\/output error" \
      FAILING_LOOKUPS=kti.sav ;;
    folder | pipe)
      mv "$folder/kti.sav" "$work/kti.sav.kept"
      if [[ $way == folder ]]; then mkdir "$folder/kti.sav"; else mkfifo "$folder/kti.sav"; fi
      refused "the inventory unreadable while signed in ($way)" "$folder" kti.sav ".*" NOTHING=
      rm -rf "${folder:?}/kti.sav"
      mv "$work/kti.sav.kept" "$folder/kti.sav"
      ;;
  esac
  [[ $(sha1sum <"$folder/cloud/kt_save") == "$cloud" ]] || fail "the inventory unreadable ($way): the cloud copy changed"
  [[ $(outcome "$folder") == "$signed" ]] || fail "the inventory unreadable ($way): progress lost once it is back"
  end "the inventory unreadable while signed in ($way): refused, nothing lost, the cloud copy as it was"
done

# A damaged inventory while signed in: the cloud copy stays as it was until the player chooses, at every start.
begin
folder=$work/signed-damaged
cp -r "$work/signed" "$folder"
echo "cut sho" >"$folder/kti.sav"
for start in 1 2; do
  out=$(play "$folder" <<<"$LOOK")
  grep -q '"modal":"Save_Game_Conflict"' <<<"$out" || fail "a damaged inventory, start $start: the cloud copy not offered"
  [[ $(sha1sum <"$folder/cloud/kt_save") == "$cloud" ]] || fail "a damaged inventory, start $start: the cloud copy changed"
done
# The file was set aside at the first start, and its notice shown then.
play "$folder" <<<$'wait 2\ntap pnl_cloud/btn_keep\ntap pnl_cloud/btn_yes\nwait 1' >/dev/null ||
  fail "a damaged inventory: the cloud copy could not be chosen"
[[ $(outcome "$folder") == "$signed" ]] || fail "a damaged inventory: the cloud copy did not bring the inventory back"
end "a damaged inventory while signed in: the cloud copy offered at each start, as it was until chosen"

# A commit that a start must drop, since one of its files is damaged, killed at each rename of that start.
dropped=$work/dropped
cp -r "$work/veteran" "$dropped"
cp "$work/bought/ktp.sav" "$dropped/ktp.sav.next"
cp "$work/bought/kts.sav" "$dropped/kts.sav.next"
echo "cut sho" >"$dropped/kti.sav.next"
printf 'kti.sav\nktp.sav\nkts.sav\n' >"$dropped/kt_commit"
for ((rename = 1; ; ++rename)); do
  folder=$work/dropped-$rename
  cp -r "$dropped" "$folder"
  play_under "$folder" KILLED_AT_RENAME=$rename <<<"$LOOK" >/dev/null 2>&1
  status=$?
  judge "a dropped commit killed at rename $rename" "never said saved" "$folder"
  ((status == 137)) || break
  ((rename < 50)) || {
    fail "a dropped commit: still killed after 50 renames"
    break
  }
done

((faults == 0)) || {
  echo "$faults faults"
  exit 1
}
