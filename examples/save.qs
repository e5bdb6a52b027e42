# save.qs: the function saved with the patcher and restored when it is opened again.
# The points are saved under "add" in the box's dictionary; the attributes are saved by the
# host. `qurvel run examples/save.qs` writes f.json into the current folder.

# Three lines, a working line, points on lines 0 and 2, and a fixed point.
new A qurvel @nlines 3 @line 2 @setdomain 0 2000 @domain 0 2000
A add l 0 0 0 2000 1 b0 1500 0.2, add l 2 0 1 1000 -1 b1 1200 -1 2000 0
A fix 0 1
points A

# Save the patcher, free the box, and open the patcher again.
save f.json
free A
load f.json

# The points are back on their lines, the attributes too; fix marks are not saved.
points A
get A nlines
get A line
get A domain

# Restoring went through add: one undo takes the box back to an empty function.
A undo
points A
