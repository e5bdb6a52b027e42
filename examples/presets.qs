# presets.qs: the function stored in a preset slot and recalled (preset store / recall),
# as a [preset] object connected to the box does.

# A box of two lines, with points on both and a domain of its own.
new A qurvel @nlines 2 @setdomain 0 500 @domain 0 500
A add 0 0 500 1, add l 1 0 1 250 0.5 b0 100 0.9 500 0

# Slot 1 holds the function as it is now.
preset store 1

# Change everything: other points, another working line, another domain.
A clearall
A add 0 -1 500 -1
A line 1
A setdomain 0 2000
points A

# Recalling slot 1 sends the box clearall, the domains and ranges, each line's points, and the
# working line back: the function is as it was stored.
preset recall 1
points A
get A setdomain
get A domain
get A line

# A recall is a series of messages, each an edit like any other: undo takes back the last of
# them, the add of (500, 0) on line 1.
A undo
points A
