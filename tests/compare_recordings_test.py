#!/usr/bin/env python3
"""The comparison of two builds' paint recordings tells the faults it is there for: a number
past the tolerance, a call more or less, another text, a scene one build did not record. Each
row writes two folders and expects the comparison's verdict."""

import os
import subprocess
import sys
import tempfile

COMPARE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "compare_recordings.py")
SCENE = ('jgraphics_set_source_jrgba 0.25 0.5 0.75 1\njgraphics_move_to 6 186.5\n'
         'jtextlayout_draw 4 2 112 76 9 10.5 0 0 0 1 "X: 1  Y: 2" "Arial"\njgraphics_stroke\n')

# (what, the other build's scene or None for none, scenes match)
ROWS = [
    ("the same calls", SCENE, True),
    ("a number within the tolerance", SCENE.replace("186.5", "186.5000001"), True),
    ("a number past the tolerance", SCENE.replace("186.5", "186.52"), False),
    ("a call missing", SCENE.replace("jgraphics_stroke\n", ""), False),
    ("a call more", SCENE + "jgraphics_fill\n", False),
    ("another call", SCENE.replace("move_to", "line_to"), False),
    ("another text", SCENE.replace('"X: 1  Y: 2"', '"X: 1 Y: 2"'), False),
    ("the scene not recorded", None, False),
]


def write(folder, text):
    os.makedirs(os.path.join(folder, "case"))
    with open(os.path.join(folder, "case", "a.png.txt"), "w") as f:
        f.write(text)


def main():
    failures = []
    for what, other, match in ROWS:
        with tempfile.TemporaryDirectory() as tmp:
            expected, actual = os.path.join(tmp, "linux"), os.path.join(tmp, "windows")
            write(expected, SCENE)
            if other is None:
                os.makedirs(actual)
            else:
                write(actual, other)
            done = subprocess.run([sys.executable, COMPARE, expected, actual],
                                  capture_output=True, text=True)
            if (done.returncode == 0) != match:
                failures.append("%s: exit status %d\n%s" % (what, done.returncode, done.stdout))
    for f in failures:
        print("FAIL " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
