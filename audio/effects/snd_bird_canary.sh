# A canary: two slurs and a rolling trill.
# loudness: -21
{
  for _ in 1 2; do whistle 0.18 2400 3400 0.06; done
  for _ in {1..9}; do whistle 0.055 3500 2900 0.012; done
  whistle 0.24 2900 3700
} | outdoors
