# A falling tile lands.
# loudness: -16
drip 0.08 260 170
