# dumps.qs: the points of the working line sent out (dump, listdump), to the box's own
# outlet 2, to a receiver bound to a name, and into another box.

# Two points; the second has an incoming control point.
new A qurvel
A add 0 0 1000 1 b0 800 0.5

# dump: one list per point out of outlet 2, in the syntax that add reads.
A dump

# listdump: all points in one list.
A listdump

# A receiver bound to the name rcv (as a [receive rcv] would be): dump rcv sends to it
# instead of the outlet.
bind rcv
A dump rcv
A listdump rcv

# With cleardump on, every dump first sends clear to its target.
A cleardump 1
A dump rcv

# A name that nothing is bound to: the box says so and sends nothing.
A dump nobody

# Another box, bound itself to the name copy: the clear empties its working line, and each
# list of 2, 5 or 8 atoms is added as a point.
new B qurvel
B add 500 -1
bind copy B
A dump copy
points B

# listdump sends one long list: a box takes it as add, all points in one step.
A cleardump 0
B clearall
A listdump copy
points B

# An empty working line dumps nothing, not even the clear.
A clear
A cleardump 1
A dump rcv
