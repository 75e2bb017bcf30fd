# A cardinal: long falling whistles, then short rising ones.
# loudness: -21
{
  for _ in 1 2; do whistle 0.36 3500 1700 0.12; done
  for _ in {1..4}; do whistle 0.12 1500 2700 0.06; done
} | outdoors
