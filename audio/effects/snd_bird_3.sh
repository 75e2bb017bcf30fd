# Three quick chips and a question.
# loudness: -21
{
  for _ in 1 2 3; do whistle 0.07 3600 2600 0.09; done
  whistle 0.26 2200 3100
} | outdoors
