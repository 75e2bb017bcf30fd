#!/bin/bash
# Turns one score (.abc) or recipe (.sh) into a sound file. See README.md.
# Usage: bake.sh SOURCE OUTPUT SOUND_FONT
set -euo pipefail
export LC_ALL=C

source_file=$1 output=$2 sound_font=$3
source "$(dirname "$0")/instruments.sh"

CEILING=-1.5 # dB; leaves room for the overshoot of Ogg encoding.

# Beside the output, so that the finished file can be renamed into place.
mkdir -p "$(dirname "$output")"
work=$(mktemp -d "$(dirname "$output")/.baking.XXXXXX")
trap 'rm -rf "$work"' EXIT

# setting NAME: the value of the source's comment "NAME: value", if it has one.
setting() { sed -n "s/^[%#] $1: *//p" "$source_file"; }

# change EFFECT...: runs the sound through sox effects.
change() {
  sox -R "$work/sound.wav" "$work/next.wav" "$@"
  mv "$work/next.wav" "$work/sound.wav"
}

play_score() {
  abc2midi "$source_file" -o "$work/score.mid" >"$work/log"
  # abc2midi plays on after a bar of the wrong length, which would put a loop out of step.
  if grep -E 'Error|Warning' "$work/log" >&2; then exit 1; fi
  fluidsynth -niq -r "$RATE" -g 0.4 -C 0 -o synth.dynamic-sample-loading=1 \
    -o synth.reverb.room-size=0.55 -o synth.reverb.damp=0.4 \
    -O float -T wav -F "$work/played.wav" "$sound_font" "$work/score.mid"
  sox -V1 -R "$work/played.wav" -e signed -b 32 "$work/sound.wav"
}

play_recipe() {
  (source "$source_file") | sox -R "${RAW[@]}" - "$work/sound.wav"
}

# What still rings after the loop's end is laid over its start, so that the repeat has no seam.
close_loop() {
  sox -R "$work/sound.wav" "$work/tail.wav" trim "$1"
  sox -R -m "$work/sound.wav" "$work/tail.wav" "$work/loop.wav" trim 0 "$1"
  mv "$work/loop.wav" "$work/sound.wav"
}

trim_tail() { change gain -n -6 reverse silence 1 0.005 -54d fade h 0.03 reverse; }

# level MEASURE TARGET: the gain that brings one of sox's measures to its target without passing the ceiling.
# The padding is there because sox leaves the first quarter second out of its search for the loudest moment.
level() {
  sox "$work/sound.wav" -n pad 0.3 stats 2>&1 | awk -v measure="$1" -v target="$2" -v ceiling="$CEILING" '
    index($0, measure) == 1 { wanted = target - $4 }
    /^Pk lev dB/ { room = ceiling - $4 }
    END { print (wanted < room ? wanted : room) }'
}

case $source_file in
  *.abc) play_score ;;
  *) play_recipe ;;
esac

loop=$(setting loop) loudness=$(setting loudness)
if [[ $loop ]]; then close_loop "$loop"; else trim_tail; fi

# Music is judged by its average, an effect by its loudest moment.
case $output in
  *.ogg) sox -R "$work/sound.wav" -C 3 "$work/done.ogg" gain "$(level 'RMS lev dB' "${loudness:--18}")" ;;
  *)
    change channels 1
    sox -R -D "$work/sound.wav" -b 16 "$work/done.wav" gain "$(level 'RMS Pk dB' "${loudness:--11}")"
    ;;
esac
mv "$work"/done.* "$output"
