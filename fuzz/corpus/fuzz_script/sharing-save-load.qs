new A qurvel @name f
new B qurvel @name f @nlines 3
A add 0 0 1000 1
B duplicate g
B refer f
bind rcv
A dump rcv
save p.json
free A
free B
load p.json
points A
get A name
