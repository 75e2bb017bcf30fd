# Something flies by.
# loudness: -16
hiss 0.42 0.24 0.18 500 3200 | through flanger 1 4 40 70 1.6
