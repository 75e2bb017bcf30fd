# A brook. The water fades in over the first second and out over the ninth, which the loop joins.
# loop: 8
# loudness: -22
water() { hiss 9 1 1 350 2400 | through tremolo 3 20; }
bubbles() {
  for pitch in 520 760 610 930 480 820 690 1010 560 740 880 450 790 640 970 590; do
    drip 0.07 "$pitch" $((pitch * 2)) "0.$((pitch * 37 % 50 + 15))"
  done | through gain -9
}
together water bubbles
