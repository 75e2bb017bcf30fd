# A small bird says hello twice.
# loudness: -21
{
  for _ in 1 2; do
    whistle 0.1 2300 3300 0.04
    whistle 0.2 3200 2500 0.4
  done
} | outdoors
