# A swamp at dusk: reeds, a cricket and two frogs.
# loop: 8
# loudness: -24
croak() { sound synth 0.3 sawtooth "$1/$2" gain -18 lowpass 900 tremolo 28 90 fade h 0.05 0.3 0.1 pad 0 "$3"; }
reeds() { hiss 9 1 1 200 900 | through gain -6; }
cricket() { for _ in {1..6}; do whistle 0.3 3900 3900 1; done | through tremolo 30 100 gain -14; }
frogs() { rest 0.8; croak 130 170 0.15; croak 130 170 2.1; croak 200 160 1.7; croak 130 170 0.2; croak 200 160 0; }
together reeds cricket frogs
