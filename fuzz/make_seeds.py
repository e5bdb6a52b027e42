#!/usr/bin/env python3
"""Writes the seeds of the fuzz targets into fuzz/corpus/<target>/: a few small sessions each,
named for what they do. The binary targets read their bytes as fuzz_input.h and the target's
own loop say; the helpers below spell those bytes out."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))

# --- fuzz_messages: per message a target byte (odd: box B), a selector index, an atom count,
# then the atoms (see fuzz_messages.cpp and FuzzInput::atom).
SELECTORS = ["int", "float", "list", "add", "clear", "clearall", "clearfix", "dump", "fix",
             "fixall", "getfix", "linedump", "listdump", "listlinedump", "nth", "set", "undo",
             "redo", "refer", "derefer", "duplicate", "preset", "line", "setdomain", "setrange",
             "domain", "range", "zoom_x", "zoom_y", "eps", "iter", "editmode", "hidepoints",
             "hideotherlines", "readmultiline", "cleardump", "noerror", "name", "nlines",
             "undos", "bgcolor", "patching_rect"]
WORDS = ["l", "b0", "b1", "foo", "", "fix", "clear", "list", "x y", "A"]


def lng(v):                       # a long from -128 to 127
    return [0, v & 255]


def num(v):                       # a float: whole numbers -128..127 exactly
    return [2, 6, v & 255]


def tenth(v):                     # a float of tenths, -3276.8 .. 3276.7
    v = int(round(v * 10)) & 0xFFFF
    return [2, 7, v >> 8, v & 255]


def sym(w):
    return [3, WORDS.index(w)]


def msg(sel, *atoms, box="A"):
    out = [1 if box == "B" else 0, SELECTORS.index(sel), len(atoms)]
    for a in atoms:
        out += a
    return out


def session(*msgs):
    return bytes(b for m in msgs for b in m)


MESSAGES = {
    "edit-undo-redo": session(
        msg("add", tenth(100), tenth(0.5), sym("b1"), tenth(300), tenth(0.8), tenth(900), num(-1)),
        msg("set", lng(1), tenth(700), tenth(0.2)), msg("undo"), msg("redo"), msg("undo"),
        msg("clear", lng(0)), msg("undo"), msg("clearall"), msg("undo", box="B")),
    "sampled-dumps": session(
        msg("linedump", lng(3)), msg("listlinedump", lng(5), num(0), num(1)),
        msg("cleardump", lng(1)), msg("listdump"), msg("dump"), msg("float", tenth(150)),
        msg("readmultiline", lng(1)), msg("int", lng(100)), msg("nth", lng(1))),
    "sharing": session(
        msg("refer", sym("foo")), msg("add", num(10), num(0), box="B"), msg("duplicate"),
        msg("duplicate", sym("A"), box="B"), msg("derefer"), msg("refer", sym("A")),
        msg("undo", box="B")),
    "fix-and-lines": session(
        msg("fix", lng(0), lng(1)), msg("getfix"), msg("getfix", lng(0), lng(5), lng(-1)),
        msg("fixall"), msg("clearfix"), msg("line", lng(2)), msg("add", sym("l"), lng(1),
        num(5), num(1)), msg("line", lng(9)), msg("clear")),
    "view-attributes": session(
        msg("setdomain", num(0), tenth(500)), msg("setrange", num(-2), num(2)),
        msg("domain", tenth(250)), msg("zoom_x", tenth(0.2), tenth(0.8)), msg("eps", num(-30)),
        msg("iter", num(0)), msg("float", tenth(120)), msg("undo"), msg("hidepoints", lng(1))),
}

# --- fuzz_mouse: a first byte for the edit mode, then per event an op byte (0 enter,
# 1 leave, 2 move, 3 down, 4 drag, 5 up, 6 doubleclick; 14 resize; 15 redo, 31 undo), the
# position as x + 20 and its fraction, (y + 10) * 2 and its fraction, and a modifier index
# (0 none, 1 shift, 2 control, 3 alt, 4 right, 6 control+right, 10 control+alt).
EVENTS = {"enter": 0, "leave": 1, "move": 2, "down": 3, "drag": 4, "up": 5, "doubleclick": 6}
MODS = {"": 0, "shift": 1, "control": 2, "alt": 3, "right": 4, "control+right": 6,
        "control+alt": 10}


def ev(name, x, y, mods=""):
    return [EVENTS[name], int(x) + 20, 0, int((y + 10) * 2), 0, MODS[mods]]


UNDO, REDO = [31], [15]

# The box's points (0, 0), (500, 0.5), (1000, -1) lie at pixels (6, 50), (100, 28), (194, 94).
MOUSE = {
    "drag-point": bytes([0] + ev("enter", 0, 0) + ev("move", 100, 28) + ev("down", 100, 28)
                        + ev("drag", 120, 40) + ev("drag", 180, 10) + ev("up", 180, 10)
                        + UNDO + REDO),
    "symmetry-add-delete": bytes([1] + ev("enter", 0, 0) + ev("down", 60, 70)
                                 + ev("up", 60, 70) + ev("move", 60, 70)
                                 + ev("down", 60, 70, "alt") + ev("up", 60, 70) + UNDO),
    "pull-control-point": bytes([2] + ev("enter", 0, 0) + ev("move", 100, 28)
                                + ev("down", 100, 28, "control") + ev("drag", 90, 28, "control")
                                + ev("drag", 80, 35, "shift") + ev("up", 80, 35)
                                + ev("down", 100, 28) + ev("up", 100, 28)),
    "fix-toggles": bytes([0] + ev("enter", 0, 0) + ev("move", 100, 28)
                         + ev("down", 100, 28, "control+right") + ev("up", 100, 28)
                         + ev("doubleclick", 100, 28, "control+right") + ev("down", 6, 50)
                         + ev("drag", 20, 50) + ev("up", 20, 50)),
    "resize-and-leave": bytes([0] + ev("enter", 0, 0) + [14, 50, 20] + ev("down", 150, 30)
                              + ev("drag", 230, 90) + ev("leave", 230, 90)
                              + ev("up", 230, 90) + [14, 0, 0] + ev("move", 10, 10)),
}

# --- fuzz_script: patch scripts as `qurvel run` reads them.
SCRIPTS = {
    "edit-and-read.qs": """# points by message, read back by number
new A qurvel @nlines 2
A add 0 0 b1 300 0.8 1000 1 b0 700 0.2, float 500
A add l 1 0 0.5 500 -0.5
A set 1 800 0.5
A 250
A undo
A redo
points A
A linedump 3, listlinedump 3 0. 1.
""",
    "sharing-save-load.qs": """new A qurvel @name f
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
""",
    "mouse-symmetry.qs": """new A qurvel @editmode 1 @patching_rect 0 0 212 112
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
""",
    "presets-faults.qs": """new A qurvel @cleardump 1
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
""",
    "syntax.qs": """new A qurvel @domain 0. 1e3 @name "a b"
A "add" 0 0 , 1000 1.
, A 5
A 0 -.5 +3
get A domain
A set 0 "" 1
A frob
new B qurvel
B refer "a b"
points B
""",
}

# --- fuzz_patcher: patcher files.
def box(id, **attrs):
    b = {"id": id, "maxclass": "qurvel", "patching_rect": [0.0, 0.0, 200.0, 100.0]}
    b.update(attrs)
    return {"box": b}


PATCHERS = {
    "shared-name.json": [box("A", name="f", nlines=2, add=["l", 1, 0.0, 0.0, 1000.0, 1.0]),
                         box("B", name="f", add=["l", 0, 5.0, 0.5])],
    "curves-three-lines.json": [box("A", nlines=3, line=2, setdomain=[0.0, 100.0],
                                    add=["l", 0, 0.0, 0.0, "b1", 30.0, 0.9, 100.0, 1.0, "b0",
                                         70.0, 0.1, "l", 2, 50.0, -0.5])],
    "bad-add.json": [box("A", add=["l", 9, 1.0, 2.0]), box("B", add=["foo", 1]),
                     box("C", addpoints=[1.0, 2.0, "b0", 3.0])],
    "odd-attributes.json": [box("A", nlines=0, undos=0, line=-4, eps=99, domain=[5.0, 5.0],
                                zoom_x=[1.0, 0.0], add=[0.0, 0.0, 1.0, 1.0]),
                            {"box": {"id": "B", "maxclass": "other"}}],
}


def write(target, name, data):
    d = os.path.join(HERE, "corpus", target)
    os.makedirs(d, exist_ok=True)
    with open(os.path.join(d, name), "wb") as f:
        f.write(data if isinstance(data, bytes) else data.encode())


for name, data in MESSAGES.items():
    write("fuzz_messages", name, data)
for name, data in MOUSE.items():
    write("fuzz_mouse", name, data)
for name, text in SCRIPTS.items():
    write("fuzz_script", name, text)
for name, boxes in PATCHERS.items():
    write("fuzz_patcher", name, json.dumps({"patcher": {"boxes": boxes}}, indent=1))
