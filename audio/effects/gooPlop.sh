# Goo or mud swallows a cell. Played at full volume.
# loudness: -25
drip 0.1 340 130
drip 0.2 150 460
