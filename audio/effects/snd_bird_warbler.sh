# A warbler: a song that tumbles downhill.
# loudness: -21
{
  for pitch in 3700 3650 3450 3300 3050 2850 2600; do whistle 0.11 $((pitch - 500)) "$pitch" 0.05; done
  whistle 0.1 2300 3000 0.02
  whistle 0.22 3000 2100
} | outdoors
