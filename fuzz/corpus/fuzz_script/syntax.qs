new A qurvel @domain 0. 1e3 @name "a b"
A "add" 0 0 , 1000 1.
, A 5
A 0 -.5 +3
get A domain
A set 0 "" 1
A frob
new B qurvel
B refer "a b"
points B
