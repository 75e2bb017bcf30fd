# A match in water: three rising bubbles.
{ drip 0.08 392 784; drip 0.08 523 1047; drip 0.14 659 1319; } | outdoors
