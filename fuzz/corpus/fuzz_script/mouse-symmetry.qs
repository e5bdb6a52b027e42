new A qurvel @editmode 1 @patching_rect 0 0 212 112
mouse A enter 0 0
mouse A down 46 31
mouse A drag 60 40 shift
mouse A up 60 40
mouse A move 46 31
mouse A down 46 31 control
mouse A drag 30 31 4
mouse A up 30 31
mouse A down 46 31 alt
state A
paint A p.png
