# A troupial: low, round notes like a flute.
# loudness: -21
{
  for _ in 1 2; do
    whistle 0.26 1300 1400 0.04
    whistle 0.16 2000 2100 0.03
    whistle 0.3 1750 1550 0.25
  done
} | outdoors
