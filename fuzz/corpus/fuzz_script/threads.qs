new A qurvel @name t
new B qurvel @name t
thread scheduler
A add 0 0 500 1 1000 0, dump, 250
B listdump, undo, linedump 3
mouse A down 100 50
thread main
A dump, redo
thread scheduler
free B
A clear
