new A qurvel @cleardump 1
A add 0 0 500 1 1000 0
preset store 1
fail alloc 3 2
A add 250 0.5
A undo
fail off
A clearall
preset recall 1
A listdump
trace redraw on
size A 300 150
