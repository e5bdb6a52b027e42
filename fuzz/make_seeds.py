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

# --- fuzz_mouse: a first byte for box A's edit mode, then per event an op byte: its low five
# bits the kind, bit 32 box B (A is 200 x 100, B 412 x 112, both of the name env, 2 lines).
# Mouse kinds 0 enter, 1 leave, 2 move, 3 down, 4 drag, 5 up, 6 doubleclick (also 20..26),
# followed by x as (x + 20) / 2 and its fraction in 128ths, y as (y + 10) * 2 and its fraction
# in 256ths, and a modifier index (0 none, 1 shift, 2 control, 3 alt, 4 right, 5 control+shift,
# 6 control+right, 10 control+alt). Messages: 7 line N; 8 setdomain, 10 domain: LO, HI - 1000;
# 9 setrange: LO * 100, HI * 100 - 1; 11 zoom_x: 256ths of the low, 512ths below 1 of the high;
# 12 editmode N; 13 clickadd N; 14 refer (0 env, 1 other); 15 add X Y [1 b0 | 2 b1 X Y];
# 16 clear (0, or 1 and an index); 17 undo; 18 redo; 19 resize W / 8, H / 8.
EVENTS = {"enter": 0, "leave": 1, "move": 2, "down": 3, "drag": 4, "up": 5, "doubleclick": 6}
MODS = {"": 0, "shift": 1, "control": 2, "alt": 3, "right": 4, "control+shift": 5,
        "control+right": 6, "control+alt": 10}


def on(box, kind):
    return kind | (32 if box == "B" else 0)


def ev(name, x, y, mods="", box="A"):
    bx = int((x + 20) // 2)
    by = int((y + 10) * 2)
    return [on(box, EVENTS[name]), bx, int(round((x + 20 - 2 * bx) * 128)), by,
            int(round(((y + 10) - by / 2) * 256)), MODS[mods]]


def small(v):                     # a bound: a whole number of tens, -1280 .. 1270
    return [1, (v // 10) & 255]


def whole(v):                     # FuzzInput::number: a whole number -128 .. 127
    return [6, v & 255]


def m_line(n, box="A"):
    return [on(box, 7), n]


def m_setdomain(lo, hi, box="A"):
    return [on(box, 8)] + small(lo) + small(hi - 1000)


def m_add(x, y, box="A"):
    return [on(box, 15)] + whole(x) + whole(y) + [0]


def m_clear(index=None, box="A"):
    return [on(box, 16), 0] if index is None else [on(box, 16), 1, index]


UNDO, REDO = [17], [18]

# Box A's points (0, 0), (500, 0.5), (1000, -1) lie at its pixels (6, 50), (100, 28),
# (194, 94); at B's (6, 56), (206, 31), (406, 106). Line 1: (250, 0.25) b1, (750, -0.25).
MOUSE = {
    "drag-point": bytes([0] + ev("enter", 0, 0) + ev("move", 100, 28) + ev("down", 100, 28)
                        + ev("drag", 120, 40) + ev("drag", 180, 10) + ev("up", 180, 10)
                        + UNDO + REDO),
    "two-sizes": bytes([0] + ev("enter", 0, 0, box="B") + ev("move", 206, 31, box="B")
                       + ev("down", 206, 31, box="B") + ev("drag", 300, 60, box="B")
                       + ev("up", 300, 60, box="B") + ev("enter", 0, 0) + ev("move", 100, 28)
                       + ev("down", 100, 28) + ev("drag", 60, 40) + ev("up", 60, 40)),
    "line-change-selection": bytes([0] + ev("enter", 0, 0) + ev("down", 100, 50, "control+shift")
                                   + ev("up", 100, 50) + m_line(1) + ev("down", 100, 50)
                                   + ev("drag", 120, 40) + ev("up", 120, 40)),
    "messages-during-drag": bytes([0] + ev("enter", 0, 0) + ev("move", 100, 28)
                                  + ev("down", 100, 28) + m_setdomain(0, 500) + m_add(100, 0)
                                  + ev("drag", 190, 40) + m_clear(0) + ev("drag", 10, 40)
                                  + ev("up", 10, 40)),
    "sharers-on-two-lines": bytes([1] + m_line(1, "B") + ev("enter", 0, 0, box="B")
                                  + ev("down", 300, 80, box="B") + ev("up", 300, 80, box="B")
                                  + ev("enter", 0, 0) + ev("move", 100, 28)
                                  + ev("down", 100, 28, "control") + ev("drag", 90, 28)
                                  + ev("up", 90, 28) + [14, 1] + UNDO + [14, 0] + REDO),
    "mirrored-domain": bytes([2] + m_setdomain(1000, 0) + [11, 64, 128, 12, 1, 13, 1]
                             + ev("enter", 0, 0) + ev("down", 60, 70) + ev("drag", 80, 60)
                             + ev("up", 80, 60) + [19, 20, 10] + ev("move", 10, 10)),
    "fix-toggles": bytes([0] + ev("enter", 0, 0) + ev("move", 100, 28)
                         + ev("down", 100, 28, "control+right") + ev("up", 100, 28)
                         + ev("doubleclick", 100, 28, "control+right") + ev("down", 6, 50)
                         + ev("drag", 20, 50) + ev("up", 20, 50)),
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
    "threads.qs": """new A qurvel @name t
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
