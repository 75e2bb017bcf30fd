# What recipes are made of. Each of these writes raw samples to its output, so
# commands in a row sound one after another, and a pipe leads into an effect.
# Times are in seconds and pitches in hertz.

RATE=44100
RAW=(-t s32 -r "$RATE" -c 1)

# sound EFFECT...: whatever sox effects make out of nothing.
sound() { sox -R -r "$RATE" -c 1 -n "${RAW[@]}" - "$@"; }

# through EFFECT...: the piped sound after sox effects.
through() { sox -R "${RAW[@]}" - "${RAW[@]}" - "$@"; }

# rest LENGTH
rest() { sound trim 0 "$1"; }

# whistle LENGTH FROM TO [REST]: a gliding note that swells and dies away.
whistle() { sound synth "$1" sine "$2/$3" gain -12 fade h "$1" reverse fade h "$1" reverse pad 0 "${4:-0}"; }

# drip LENGTH FROM TO [REST]: a gliding note that starts at once, like a bubble bursting.
drip() { sound synth "$1" sine "$2/$3" gain -14 fade h 0.003 reverse fade p "$1" fade t "$1" reverse pad 0 "${4:-0}"; }

# hiss LENGTH RISE FALL LOW HIGH: soft noise between two pitches.
hiss() { sound synth "$1" pinknoise gain -9 highpass "$4" lowpass "$5" fade q "$2" "$1" "$3"; }

# together A B...: the outputs of several functions at the same time.
together() {
  local part inputs=()
  for part; do
    "$part" >"$work/$part.raw"
    inputs+=("${RAW[@]}" "$work/$part.raw")
  done
  sox -R -m "${inputs[@]}" "${RAW[@]}" -
}

# outdoors: the piped sound heard from a little way off, among trees.
outdoors() { through pad 0 0.8 reverb 35 60 70; }
