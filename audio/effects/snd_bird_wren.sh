# A wren: far more song than bird.
# loudness: -21
{
  for _ in 1 2 3; do
    whistle 0.06 2800 3900 0.02
    whistle 0.08 3600 2700 0.04
  done
  for _ in {1..10}; do whistle 0.04 3900 3200 0.01; done
  whistle 0.14 2700 3800
} | outdoors
