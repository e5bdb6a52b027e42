#!/usr/bin/env python3
"""A patch saved in the real Pd brings every point and attribute back exactly, and a patch line
written by hand with plain numbers loads.

usage: save_test.py PD PD_EXTERNAL_DIR

1. A box edited by messages (values a Pd float cannot hold among them) is saved by Pd.
2. Its saved line is loaded in a second patch, which Pd saves again: the two lines are the same
   text, so every double came back as it was (each is written in a form that reads back
   exactly), and its points dump as they were made.
3. Hand-written lines with plain numbers (an older patch) load, dump, and save as they read.
4. A size beyond 1 .. 4096 pixels, typed in the box or sent, is refused with an error.
5. Exact forms of numbers no attribute takes (=inf, =nan) and values outside an attribute's
   range are refused with a warning each: the box keeps its defaults and saves none of them.
"""
import os
import re
import subprocess
import sys
import tempfile

# A build with the sanitizers: their runtime loaded into Pd only (QURVEL_PD_PRELOAD).
PD_ENV = dict(os.environ)
if os.environ.get("QURVEL_PD_PRELOAD"):
    PD_ENV["LD_PRELOAD"] = os.environ["QURVEL_PD_PRELOAD"]

TIMEOUT = 30


def run_pd(pd, ext_dir, path):
    p = subprocess.run([pd, "-nogui", "-batch", "-noprefs", "-path", ext_dir, "-open", path],
                       capture_output=True, text=True, timeout=TIMEOUT, env=PD_ENV)
    if p.returncode:
        raise SystemExit("pd exited with %d:\n%s" % (p.returncode, p.stderr[-3000:]))
    return p.stderr


def patch(name, box_line, messages):
    """A patch: the box fed by [r q], its dump outlet printed, messages sent at load."""
    steps = " \\; ".join(messages + ["pd-%s.pd menusave" % name, "pd quit"])
    return ("#N canvas 0 0 600 400 12;\n%s\n#X obj 300 10 loadbang;\n#X msg 300 40 \\; %s;\n"
            "#X obj 300 200 r q;\n#X obj 300 250 print dump;\n"
            "#X connect 1 0 2 0;\n#X connect 3 0 0 0;\n#X connect 0 2 4 0;\n"
            % (box_line, steps))


def qurvel_line(text):
    lines = [l for l in text.splitlines() if re.match(r"#X obj \d+ \d+ qurvel\b", l)]
    if len(lines) != 1:
        raise SystemExit("expected one qurvel line in:\n" + text)
    return lines[0]


def save_and_read(pd, ext_dir, tmp, name, box_line, messages):
    path = os.path.join(tmp, name + ".pd")
    with open(path, "w") as f:
        f.write(patch(name, box_line, messages))
    log = run_pd(pd, ext_dir, path)
    with open(path) as f:
        return qurvel_line(f.read()), log


def dumps(log):
    return [l[len("dump: "):] for l in log.splitlines() if l.startswith("dump: ")]


def main():
    pd, ext_dir = sys.argv[1:3]
    faults = []
    with tempfile.TemporaryDirectory() as tmp:
        # Messages in a patch are Pd floats: the values no float holds come from the object's
        # own arithmetic (setdomain rescales the points) and from exact numbers in the box.
        made, log = save_and_read(pd, ext_dir, tmp, "made",
                                  "#X obj 10 10 qurvel @nlines 2 @iter 7 @bgcolor 0.1 0.2 0.3 "
                                  "=0.123456789 @name saved-function;",
                                  ["q add 0 0.3 333 1 b0 100.1 0.7 b1 400.25 0.9 777 0.25",
                                   "q setdomain 0 1000.5", "q domain 0.1 999.9",
                                   "q fix 1 1", "q listdump"])
        before = dumps(log)
        for want in ("@iter 7", "@nlines 2", "@name saved-function", "=0.123456789",
                     "@domain 0.1 999.9", "@setdomain 0 1000.5", "@add l 0 "):
            if want not in made:
                faults.append("the saved line lacks %r: %s" % (want, made))
        if not re.search(r"=\d+\.\d+", made.split("@add", 1)[-1]):
            faults.append("no exact number among the rescaled points: %s" % made)
        again, log = save_and_read(pd, ext_dir, tmp, "again", made, ["q listdump"])
        if again != made:
            faults.append("saved again, the line changed:\n  %s\n  %s" % (made, again))
        if dumps(log) != before or not before:
            faults.append("the reloaded points dump otherwise: %s, then %s" % (before, dumps(log)))

        # An older or hand-written line: plain numbers, attributes in any order.
        plain = "#X obj 10 10 qurvel @add l 0 0 0 250 0.5 b0 200 0.4 500 1 @domain 0 500;"
        saved, log = save_and_read(pd, ext_dir, tmp, "plain", plain, ["q listdump"])
        if dumps(log) != ["0 0 250 0.5 b0 200 0.4 500 1"]:
            faults.append("the hand-written line dumps %s" % dumps(log))
        if saved != "#X obj 10 10 qurvel @domain 0 500 @add l 0 0 0 250 0.5 b0 200 0.4 500 1;":
            faults.append("the hand-written line saves as %s" % saved)

        # A size Pd cannot show is refused, said, and the box keeps the size it had.
        for box, messages, kept in (("@size 300 120", ["q size 5000 50"], "@size 300 120;"),
                                    ("@size 0 20", [], "qurvel;")):
            saved, log = save_and_read(pd, ext_dir, tmp, "sized", "#X obj 10 10 qurvel %s;" % box,
                                       messages)
            if "each side is 1 to 4096 pixels" not in log or not saved.endswith(kept):
                faults.append("a size beyond 1 .. 4096 (%s %s) saves as %s, said %r"
                              % (box, messages, saved, log))
        # What an attribute does not take is refused at creation; the defaults stay, unsaved;
        # points that are not finite are not added.
        refused = ("#X obj 10 10 qurvel @domain 0 =inf @setrange =-inf 1 @undos =nan "
                   "@bgcolor 2 0 0 1 @zoom_x =nan 1 @nlines 0 @add l 0 0 =nan 500 =inf;")
        saved, log = save_and_read(pd, ext_dir, tmp, "refused", refused, ["q listdump"])
        for said in ("domain: inf is not a finite number",
                     "setrange: -inf is not a finite number",
                     "undos: nan is not a number from 0 to 1000",
                     "bgcolor: 2 is not a number from 0 to 1",
                     "zoom_x: nan is not a number from 0 to 1",
                     "nlines: 0 is not a number from 1 to 1024",
                     "add: point values must be finite numbers"):
            if said not in log:
                faults.append("refused values: the log lacks %r:\n%s" % (said, log))
        if saved != "#X obj 10 10 qurvel;":
            faults.append("refused values are saved back: %s" % saved)
    for f in faults:
        print(f)
    print("saved exactly" if not faults else "%d faults" % len(faults))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
