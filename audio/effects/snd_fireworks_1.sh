# One rocket, far away: up, bang, crackle.
bang() { drip 0.45 150 50; }
crackle() { hiss 1.1 0.01 1.05 900 5000 | through tremolo 23 90; }
{ whistle 0.6 900 2100 0.05 | through gain -12; together bang crackle; } | outdoors
