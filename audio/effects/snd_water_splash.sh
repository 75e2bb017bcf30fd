# A fish leaps out. Played at half volume.
# loudness: -20
spray() { hiss 0.55 0.015 0.52 600 5000; }
drops() { drip 0.11 220 560 0.06; { drip 0.06 700 1300 0.03; drip 0.05 950 1700 0.06; drip 0.07 800 1500; } | through gain -7; }
together spray drops | outdoors
