# qurvel~ plays the function of the qurvel boxes of its name at audio rate. Here one box draws
# an envelope, a second draws a transfer curve, and two qurvel~ boxes play them into a sound
# file: a sine through the curve, shaped by the envelope.
new E qurvel @name env @patching_rect 0 0 412 212
E add 0 0 40 1 b1 60 1 150 0.5 b0 100 0.4 400 0.45 800 0 b0 500 0.2
new T qurvel @name shape @patching_rect 0 220 412 212
T add 0 -1 500 0 b0 200 0.9 b1 800 -0.9 1000 1
paint E envelope-curve.png
paint T shape-curve.png
# The sine (cycle~ 220) scaled onto the curve's domain 0 .. 1000: X = 500 + 500 sin.
new S cycle~ 220
new X *~ 500
new O +~ 500
new Shape qurvel~ @name shape
connect S 0 X 0
connect X 0 O 0
connect O 0 Shape 0
# The envelope, held at its point 3 (X 400) until release.
new Env qurvel~ @name env @sustain 3
new Out *~ 0.5
connect Shape 0 Out 0
connect Env 0 Out 1
record Out 0 envelope.wav
record Out 0 envelope.txt
dsp on 44100 64
Env play
tick 22050
Env release
tick 22050
dsp off
