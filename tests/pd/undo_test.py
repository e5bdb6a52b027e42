#!/usr/bin/env python3
"""Pd's own undo and redo (Ctrl+Z and Shift+Ctrl+Z in the window: the canvas's "undo" and
"redo") take back and do again a mouse edit of the box, through the box's own history, in the
real Pd, headless. Pd before 0.52 cannot hold an external's step: there the help says so.

usage: undo_test.py PD PD_EXTERNAL_DIR HELP.pd

Each row of CASES is a gesture of the canvas's mouse messages, then Pd's undo and redo (in
turn, unless the row says in which order): after each, the box dumps its points, and the dumps
must be the ones the row expects.
The help patch says what Ctrl+Z does, and from which Pd on. With a Pd older than 0.52 the
gestures are skipped.
"""
import os
import re
import subprocess
import sys
import tempfile

PD_ENV = dict(os.environ)
if os.environ.get("QURVEL_PD_PRELOAD"):
    PD_ENV["LD_PRELOAD"] = os.environ["QURVEL_PD_PRELOAD"]

CANVAS = "pd-undo.pd"
# The box at 20 20, 212 x 112: 200 x 100 inside 6-pixel margins, X 0..1000 and Y -1..1, so X
# is 5 per pixel and Y 0.02 per pixel (pixel 6 + 100 is X 500, pixel 6 + 50 is Y 0).
BOX = "qurvel @patching_rect 0 0 212 112"


def canvas(x, y):
    return 20 + 6 + x / 5.0, 20 + 6 + (1 - y) * 50


def press(x, y, mods=0):
    return "%s mouse %g %g 1 %d" % ((CANVAS,) + canvas(x, y) + (mods,))


def drag(x, y):
    return "%s motion %g %g 0" % ((CANVAS,) + canvas(x, y))


def release(x, y):
    return "%s mouseup %g %g 1" % ((CANVAS,) + canvas(x, y))


UNDO_REDO_UNDO = ("undo", "redo", "undo")

# name, messages to the box first, the gesture, and the dumps: after the gesture, after undo,
# after redo, after a second undo (or after each of the row's own steps of Pd).
CASES = [
    ("a click in empty space adds a point: undo takes it away, redo brings it back",
     ["add 0 0 1000 0"], [press(500, 0.5), release(500, 0.5)],
     ["0 0 500 0.5 1000 0", "0 0 1000 0", "0 0 500 0.5 1000 0", "0 0 1000 0"]),
    ("a drag moves a point: undo puts it back where it was",
     ["add 0 0 500 0 1000 0"], [press(500, 0), drag(600, 0.4), drag(700, 0.6), release(700, 0.6)],
     ["0 0 700 0.6 1000 0", "0 0 500 0 1000 0", "0 0 700 0.6 1000 0", "0 0 500 0 1000 0"]),
    ("alt+click deletes a point: undo brings it back",
     ["add 0 0 500 0.4 1000 0"], [press(500, 0.4, 4), release(500, 0.4)],
     ["0 0 1000 0", "0 0 500 0.4 1000 0", "0 0 1000 0", "0 0 500 0.4 1000 0"]),
    ("a control+drag pulls out a control point: undo takes it back",
     ["add 0 0 500 0 1000 0"], [press(500, 0, 2), drag(400, 0.5), drag(300, 0.8), release(300, 0.8)],
     ["0 0 500 0 b0 300 0.8 1000 0", "0 0 500 0 1000 0", "0 0 500 0 b0 300 0.8 1000 0",
      "0 0 500 0 1000 0"]),
    ("a point added and dragged in one gesture is one step: a second undo takes nothing more",
     ["add 0 0 1000 0"], [press(500, 0.5), drag(600, 0.6), drag(650, 0.7), release(650, 0.7)],
     ["0 0 650 0.7 1000 0", "0 0 1000 0", "0 0 1000 0", "0 0 650 0.7 1000 0"],
     ("undo", "undo", "redo")),
    ("a click that leaves a point where it was changes nothing: undo takes back the edit before",
     ["add 0 0 1000 0"], [press(500, 0.5), release(500, 0.5), press(500, 0.5), release(500, 0.5)],
     ["0 0 500 0.5 1000 0", "0 0 1000 0", "0 0 500 0.5 1000 0", "0 0 1000 0"]),
]


def patch_of(messages, gesture, pd_steps):
    steps = ["box-in %s" % m for m in messages] + gesture + ["box-in listdump"]
    for which in pd_steps:
        steps += ["%s %s" % (CANVAS, which), "box-in listdump"]
    steps.append("pd quit")
    return ("#N canvas 0 0 800 600 12;\n#X obj 20 20 %s;\n#X obj 600 20 r box-in;\n"
            "#X obj 600 60 print box-out2;\n#X obj 900 1 loadbang;\n#X msg 900 30 \\; %s;\n"
            "#X connect 1 0 0 0;\n#X connect 0 2 2 0;\n#X connect 3 0 4 0;\n"
            % (BOX, " \\; ".join(steps)))


def words_of(line):
    words = line.split(":", 1)[1].split()
    return words[1:] if words and words[0] == "list" else words


def same_word(a, b):
    try:
        return abs(float(a) - float(b)) <= 1e-4
    except ValueError:
        return a == b


def pd_version(pd):
    said = subprocess.run([pd, "-version"], capture_output=True, text=True, timeout=20)
    m = re.search(r"(\d+)\.(\d+)", said.stdout + said.stderr)
    return (int(m.group(1)), int(m.group(2))) if m else (0, 0)


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    pd, ext_dir, help_path = sys.argv[1], os.path.abspath(sys.argv[2]), sys.argv[3]
    failures = 0
    text = " ".join(re.sub(r"\\,", ",", open(help_path).read()).split())
    for words in ("Ctrl+Z and Shift+Ctrl+Z in the window take back and do again an edit made "
                  "with the mouse", "Pd 0.52 and later", "In an older Pd they do not: send undo and redo"):
        if words not in text:
            failures += 1
            print("FAIL: the help patch does not say: %s" % words)
    if pd_version(pd) < (0, 52):
        print("SKIP: Pd %d.%d keeps no steps of an external: the gestures are not played" % pd_version(pd))
        return 1 if failures else 0
    for name, messages, gesture, dumps, *pd_steps in CASES:
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "undo.pd")
            with open(path, "w") as f:
                f.write(patch_of(messages, gesture, pd_steps[0] if pd_steps else UNDO_REDO_UNDO))
            run = subprocess.run([pd, "-nogui", "-batch", "-noprefs", "-path", ext_dir, "-open", path],
                                 capture_output=True, text=True, timeout=20, cwd=tmp, env=PD_ENV)
        got = [words_of(l) for l in run.stderr.splitlines() if l.startswith("box-out2:")]
        want = [d.split() for d in dumps]
        same = len(got) == len(want) and all(
            len(a) == len(b) and all(map(same_word, a, b)) for a, b in zip(got, want))
        if not same or run.returncode:
            failures += 1
            print("FAIL: %s\n  want %s\n  got  %s\n%s" % (name, want, got, run.stderr[-1500:]))
    if failures:
        return 1
    print("PASS: Pd's undo and redo take back and do again %d mouse edits" % len(CASES))
    return 0


if __name__ == "__main__":
    sys.exit(main())
