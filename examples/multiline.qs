# multiline.qs: several lines in one box, the working line, and reading every line at once.
# `qurvel run examples/multiline.qs` writes multiline.png and overview.png.

# Two lines (nlines is given when the box is made). Line 0 is the working line: it is drawn
# in front, the mouse edits it, and numbers read it.
new A qurvel @nlines 2 @patching_rect 0 0 412 212

# Without a line prefix, points go to the working line. The middle point carries both control
# points, level with it, so the curve passes it smoothly.
A add 0 -0.6 500 0.6 b0 300 0.6 b1 700 0.6 1000 -0.6

# "l 1" sends the points after it to line 1, whatever the working line is.
A add l 1 0 0.8 1000 -0.8 b0 400 -0.8

# A number reads the working line only.
A 250

# With readmultiline on, a number gives a list "LINE Y" for every line that has points.
A readmultiline 1
A 250

# The picture: line 1 in the background colour, and the read line at the last X, 250.
paint A multiline.png

# Working line 1: nth reads its points now, and plain adds go there. The new point (500, 0.2)
# pulls the control point b0 400 of its right neighbour into their segment: it becomes 500.
A line 1
A nth 0
A add 500 0.2
points A

# Back to line 0, without line 1's new point.
A undo
A line 0
A readmultiline 0

# The mouse comes over the box and presses the middle point, (500, 0.6) at pixel (206, 46):
# the point is selected, its control points are shown, and the legend at the top gives its
# value and the working line of the lines 0 to 1. A press hides the read line.
mouse A enter 206 100
mouse A down 206 46
mouse A up 206 46

# Over the outgoing control point, (700, 0.6) at pixel (286, 46), the legend shows it.
mouse A move 286 46
state A

# Back over the point itself; a number shows the read line again, at X 750.
mouse A move 206 46
A 750
state A
paint A overview.png

# The mouse leaves: no legend, no selection.
mouse A leave 420 100
state A
