# points by message, read back by number
new A qurvel @nlines 2
A add 0 0 b1 300 0.8 1000 1 b0 700 0.2, float 500
A add l 1 0 0.5 500 -0.5
A set 1 800 0.5
A 250
A undo
A redo
points A
A linedump 3, listlinedump 3 0. 1.
