# Two tiles slide past each other.
# loudness: -18
hiss 0.16 0.07 0.09 700 2600
