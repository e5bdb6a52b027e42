# symmetry.qs: editing with the mouse in the two symmetry modes (editmode 1 and 2).
# `qurvel run examples/symmetry.qs` writes symmetry.png.

# Pixels and values: the box is 412 x 212, so pixel X = 6 + 0.4 X and pixel Y = 106 - 100 Y
# for the default domain 0..1000 and range -1..1. The symmetry centre is the middle of
# setdomain and setrange: (500, 0).
new A qurvel @patching_rect 0 0 412 212 @editmode 1

# Vertical Symmetry (editmode 1) mirrors across the line X = 500. A window shape: both ends.
A add 0 -1 1000 -1

# The mouse comes over the box; a click on empty space at (200, 0.5) adds that point and its
# mirror image (800, 0.5): one bang on outlet 3, one "modified" notice.
mouse A enter 86 56
mouse A down 86 56
mouse A up 86 56
points A

# Dragging the point to (300, 0.75) drags its partner to (700, 0.75); the release bangs.
mouse A down 86 56
mouse A drag 106 46
mouse A drag 126 31
mouse A up 126 31
points A

# A press with control, then a drag to the right, pulls out the outgoing control point (b1)
# and gives the partner the mirrored incoming one (b0): the top becomes a smooth curve.
mouse A down 126 31 control
mouse A drag 166 6 control
mouse A up 166 6
points A

# The curve is symmetric: X 400 and X 600 give the same Y.
A 400
A 600

# Diagonal Symmetry (editmode 2) mirrors through the centre point: a transfer curve that is
# odd around (500, 0). A click on empty space first ends the selection; start again.
mouse A down 206 150
mouse A up 206 150
A clear
A editmode 2
A add 0 -1 1000 1

# A click at (250, -0.75) adds its image through the centre, (750, 0.75).
mouse A down 106 181
mouse A up 106 181
points A

# Control and shift put both control points onto the point; a shift drag then pulls one out
# and moves the other opposite it, so the curve passes smoothly. The partner follows,
# mirrored through the centre.
mouse A down 106 181 control shift
mouse A drag 166 156 control shift
mouse A up 166 156
points A

# Over the point, the legend names it and the mode; the picture shows its control points.
mouse A move 106 181
paint A symmetry.png

# The centre stays fixed: X 500 gives 0, and X 250 and X 750 give opposite values.
A 500
A 250
A 750
