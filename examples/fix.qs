# fix.qs: fixing points against the mouse (fix, fixall, clearfix, getfix).
# Fixed points are drawn with a ring in pointfixcolor; the mouse cannot select, move or
# delete them, while messages still can. Fix marks are not saved with the patcher.

# A box of 412 x 212 pixels (pixel X = 6 + 0.4 X, pixel Y = 106 - 100 Y) with three points.
new A qurvel @patching_rect 0 0 412 212
A add 0 0 500 0.5 1000 0

# Fix the middle point (index 1); getfix reports every mark out of outlet 2.
A fix 1 1
A getfix

# getfix with indices reports those points only; an index out of range reports nothing.
A getfix 1 2 7

# The mouse presses the fixed point at pixel (206, 56) and drags it: nothing moves, nothing
# is sent.
mouse A enter 206 100
mouse A down 206 56
mouse A drag 246 31
mouse A up 246 31
points A

# An alt-click, which deletes a free point, leaves the fixed one too.
mouse A down 206 56 alt
mouse A up 206 56
points A

# A press with control and the right button toggles the mark: the point is free again, and
# selected. A drag now moves it to (600, 0.75); the release bangs outlet 3.
mouse A down 206 56 control right
mouse A drag 246 31
mouse A up 246 31
A getfix
points A

# fixall fixes every point of the working line; clearfix frees them all.
A fixall
A getfix
A clearfix
A getfix

# A double click with control and the right button fixes every point, and frees them all
# when all are fixed.
mouse A doubleclick 300 150 control right
A getfix
mouse A doubleclick 300 150 control right
A getfix

# Fixing is no edit of its own: undo takes back the last edit, the drag, and with it brings
# back the marks as they were before it (all free).
A fix 0 1
A undo
A getfix
points A
