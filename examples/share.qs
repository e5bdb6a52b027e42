# share.qs: one function shown and edited by two boxes (name, refer, derefer, duplicate).
# Boxes with the same name share their points and their undo history, anywhere in the
# process; each keeps its own attributes, view and working line.

# Two boxes named env: the second joins the function that the first made.
new A qurvel @name env
new B qurvel @name env

# A point added in A is in B too, and B reads it.
A add 0 0 1000 1
points B
B 500

# An undo in B takes back the edit made in A; the "modified" notice goes to A, whose edit it
# was.
B undo
points A
A add 0 0 500 1 1000 0

# duplicate without a name: B keeps a copy of its own, under no name. Its edits are no longer
# seen by A.
B duplicate
get B name
B add 250 0.25
points A
points B

# refer: B joins env again and shows A's points; its own copy is gone.
B refer env
points B

# derefer: B leaves env and starts over with an empty function. A keeps env.
B derefer
get B name
points B
points A

# duplicate with a name: A, env's last box, takes its points to the new name solo; env is
# released. A box made later with the name solo joins A's function.
A duplicate solo
new C qurvel @name solo
points C

# refer to a name that no box uses starts an empty function under it; C leaves solo to A.
C refer fresh
points C
get C name

# A box cannot duplicate to its own name, nor to a name in use.
A duplicate solo
A duplicate fresh
