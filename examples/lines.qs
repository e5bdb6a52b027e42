# lines.qs: straight and curved segments, and the Y they give for an X.
# `qurvel run examples/lines.qs` writes lines.png and lines.svg into the current folder.

# A box of 412 x 212 pixels: 400 x 200 inside its 6-pixel margins, so that X 0..1000 and
# Y -1..1 (the default domain and range) map to round pixels: X 500 is pixel 206.
new A qurvel @patching_rect 0 0 412 212

# Two points joined by a straight segment. Every add marks the patcher as changed.
A add 0 -0.8 300 0.4

# X 150 lies halfway along it, so Y lies halfway between -0.8 and 0.4: about -0.2.
A 150

# "b0 450 1" is the incoming control point of the new point (600, 0): with a single control
# point the segment from (300, 0.4) is a quadratic curve. "b1 750 -1" is the point's
# outgoing control point, which shapes the segment to the next point.
A add 600 0 b0 450 1 b1 750 -1

# The control point lies halfway in X, so X 450 is the middle of the curve:
# Y = 0.4/4 + 1/2 + 0/4 = 0.6.
A 450

# A last point with an incoming control point: between (600, 0) with its b1 and (1000, 0.6)
# with its b0, the segment is a cubic curve.
A add 1000 0.6 b0 850 1

# Its middle, X 800: Y = (0 - 3 + 3 + 0.6) / 8 = 0.075.
A 800

# Left of the first point and right of the last one, the line stays flat.
A -50
A 1200

# The line as the box holds it: each point with the control points it uses.
points A

# The picture, as PNG and as SVG (the file name chooses the format).
paint A lines.png
paint A lines.svg
