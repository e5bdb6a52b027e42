# basic.qs: a first patch script for `qurvel run examples/basic.qs`.
# Each line is one step; every event of the step prints one line on standard output.

# A box of the default size (200 x 100), one line, domain 0 to 1000, range -1 to 1.
new A qurvel

# Three points. The segment into the last one is a curve: "b0 600 1" is the incoming
# control point of the point (1000, 0.2). The host is told the patcher changed.
A add 0 0 500 0.8 1000 0.2 b0 600 1

# Numbers ask for Y at X: an int and a float, on the straight part and on the curve.
A 250
A 750.

# The function as the box holds it, then the same points out of outlet 2.
points A
A dump

# Move the middle point down, look, and take the move back.
A set 1 500 -0.5
A 250
A undo
A 250
points A
