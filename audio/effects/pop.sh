# A tile vanishes. Played at full volume, many times in a row.
# loudness: -28
drip 0.08 420 980
