# sampled.qs: the working line sampled at evenly spaced X (linedump, listlinedump).
# Y is always sampled over the whole setdomain; only the X that is sent can be mapped onto
# other bounds. linedump sends one X Y list per sample out of outlet 1, listlinedump one
# list with all of them.

# A straight line from (0, 0) to (1000, 1).
new A qurvel
A add 0 0 1000 1

# Three samples over the domain 0 .. 1000.
A linedump 3

# Three samples with the X sent mapped onto 0 .. 1: bounds follow the count.
A linedump 3 0. 1.

# One bound is the upper one: X runs from the setdomain low, 0, to 2.
A linedump 3 2.

# Without a count, 10 samples; a negative count means 10 too. Each X is the one before plus
# the step, so the last one may miss 1000 in its last digits.
A linedump -4

# The same samples in one list.
A listlinedump 3
A listlinedump 5 -1. 1.

# A count of 0 sends an empty list from listlinedump, and nothing from linedump.
A listlinedump 0
A linedump 0

# A curve: the samples follow it, not the straight chord.
A clear
A add 0 0 1000 1 b0 0 1
A listlinedump 5

# A name first sends the samples to the object bound to it; here with X mapped onto 0 .. 127.
bind table
A listlinedump table 3 0 127
A linedump table 2

# setdomain rescales the working line's points onto the new domain, and the samples cover it:
# X 100 and 1100.
A setdomain 100 1100
A linedump 2
