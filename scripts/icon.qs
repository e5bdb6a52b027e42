# icon.qs: the package's icon, an envelope of a straight and two curved segments drawn by the
# object itself: scripts/package.sh plays it in a folder of its own and takes icon.png from it.
new I qurvel @patching_rect 0 0 256 256 @nlines 2 @legend 0 @readline 0
I add l 1 0 -0.5 1000 0.5
I add l 0 0 -0.85 200 0.85 b0 40 0.9 600 0.25 b0 300 0.3 1000 -0.85 b0 800 0.3
paint I icon.png
