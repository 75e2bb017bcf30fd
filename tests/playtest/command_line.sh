#!/bin/bash
# The other playtests mean something only if playtest can fail: command_line.sh PLAYTEST
set -euo pipefail
playtest=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "$1"; cat "$work/out"; exit 1; }
run() { "$playtest" "$@" >"$work/out" 2>&1; }
says() { grep -q -- "$1" "$work/out" || fail "It does not say: $1"; }

# Every step, from the agreement to the end of the first battle.
{
  printf '%s\n' 'wait 1' 'expect-screen EULA' 'tap btn_accept'
  for _ in 1 2 3 4; do printf '%s\n' 'wait 2' 'tap 768 1024'; done
  printf '%s\n' 'wait 1' 'expect-screen Game' 'swipe 700 900 830 900' finish-battle "shot $work/shot.png" 'clock 90' \
    restart 'wait 1' back print
} >"$work/script"
run script "$work/script" --seed 7 --now 2025-03-01T08:00:00Z --lang es --size 432x960 --data-dir "$work/data" ||
  fail "A sound script fails."
says '"quit":true.*"matches":[1-9]'
[[ -s $work/shot.png && -s $work/data/ktp.sav ]] || fail "The picture or the save file was not written."

# A game playing on the folder keeps it: a run there would finish or drop the game's saves.
flock "$work/data/lock" "$playtest" script - --data-dir "$work/data" <<<'wait 1' >"$work/out" 2>&1 &&
  fail "A run beside a game on its folder passes."
says 'already running'

run battles --job Forest_10 --level 1 --seeds 2 --team n_fox_1,n_wolf_1 --data-dir "$work/data" ||
  fail "A sound battle fails."
[[ -s $work/data/run-Forest_10-1-2/ktp.sav ]] || fail "The battle did not save where it was told to."
says '^{"job":"Forest_10","level":1,"seed":2,"result":"\(won\|lost\)","moves":[1-9][0-9]*,"score":[0-9]*}$'

# With --abilities each line says which abilities were used to the end, and how often.
run battles --job Forest_10 --level 1 --seeds 3 --abilities --team s_lynx_3 || fail "Battles with abilities fail."
says '"score":[0-9]*,"abilities":{}}$'
says '"score":[0-9]*,"abilities":{"pick_2_adjacent_in_column":1}}$'

# Parts side by side play between them what one run plays.
run battles --job Forest_10 --seeds 2 || fail "Battles fail."
sort "$work/out" >"$work/whole"
: >"$work/parts"
for part in 1/2 2/2; do
  run battles --job Forest_10 --seeds 2 --part $part || fail "Part $part of the battles fails."
  cat "$work/out" >>"$work/parts"
done
sort -o "$work/parts" "$work/parts"
cmp -s "$work/whole" "$work/parts" || fail "Two parts do not play the battles of one run."

# A part of the tour that finds the records of all the others checks that together they showed every screen.
run tour --part 1/150 --out "$work/tour" || fail "A part of the tour fails."
for part in $(seq 2 150); do : >"$work/tour/part-$part-of-150.screens"; done
run tour --part 1/150 --out "$work/tour" && fail "The last part of a tour that missed screens passes."
says '^no stop shows '

for step in 'expect-screen Map' 'tap btn_nothing' 'finish-battle' 'wait a-while' 'dance'; do
  run script - --seed 7 <<<"$step" && fail "'$step' passes."
  says "^line 1 ($step): "
  says '^to repeat: .*playtest script - --seed 7$'
done
