#!/usr/bin/env python3
"""The table of qurvel~ cases, played in the stand-in host and, when PD is given, in Pure Data
headless, rendering the same patch to the same samples.

usage: signal_cases.py QURVEL [PD PD_EXTERNAL_DIR] [-v] [NAME...]

Each case is a patch: qurvel boxes sharing a name, qurvel~ boxes playing it (fed X by
`phasor~ F` times `*~ D` for a transfer curve), and messages at given times in milliseconds.
The chain runs at 64000 Hz in vectors of 64 samples, so that a millisecond is one vector and
every message lands on a vector boundary in both hosts alike. In the stand-in the case is a
script (`dsp on`, `tick`, `record`); in Pd a patch whose [qlist] sends the messages at their
times while [tabwrite~] records, played with `pd -nogui -batch`.

What is checked, per case:
- its own expectations of the stand-in's samples: values at given samples, and the count of
  bangs at the end outlet;
- a transfer curve gives, at every sample, what a number into the qurvel box gives for the
  same X, to 1e-9;
- in Pd (cases that free no box: Pd frees a box only by editing its canvas) the same samples,
  to Pd's float precision, and the same count of bangs.
Exit status 0 when every case passes.
"""

import os
import re
import subprocess
import sys
import tempfile

RATE = 64000
VECTOR = 64
PER_MS = RATE // 1000

# A Pd value is a 32-bit float, written with %g: six significant digits.
PD_TOLERANCE = 2e-5
BOX_TOLERANCE = 1e-9


def ms(n):
    return n * PER_MS


def near(a, b, tol):
    return abs(a - b) <= tol * max(1.0, abs(b))


# name: (boxes, players, input, length in ms, events, expectations)
#   boxes: [(id, attributes)] of qurvel boxes; players: [(id, attributes)] of qurvel~ boxes
#   input: None, or (phasor frequency, scale): X for the first player
#   events: [(ms, id, message)], in order of time
#   expect: {"at": {sample: value}, "bangs": {player: count}, "box": player checked as a
#            transfer curve against box A}
CASES = [
    ("transfer-straight", [("A", "@name F")], [("Q", "@name F")], (250, 1000), 8,
     [(0, "A", "add 0 -1 250 1 1000 0")],
     {"box": "Q", "at": {0: -1.0, 32: 0.0, 64: 1.0}}),
    ("transfer-cubic", [("A", "@name F")], [("Q", "@name F")], (250, 1000), 8,
     [(0, "A", "add 0 0 b1 300 0.9 1000 1 b0 700 0.1")],
     {"box": "Q", "at": {0: 0.0}}),
    ("transfer-second-line-and-outside",
     [("A", "@name F @nlines 2")], [("Q", "@name F @line 1")], (250, 1400), 8,
     [(0, "A", "add l 1 200 0.5 600 -0.5 b0 500 0.2")],
     {"box": "Q", "at": {0: 0.5, 128: -0.5}}),
    ("adsr-sustain-release", [("A", "@name E")], [("Q", "@name E @sustain 2")], None, 60,
     [(0, "A", "add 0 0 10 1 20 0.5 40 0"), (0, "Q", "play"), (30, "Q", "release")],
     {"at": {0: 0.0, ms(5): 0.5, ms(10): 1.0, ms(15): 0.75, ms(20): 0.5, ms(29): 0.5,
             ms(30): 0.5, ms(40): 0.25, ms(50): 0.0, ms(59): 0.0},
      "bangs": {"Q": 1}}),
    ("adsr-duration", [("A", "@name E")], [("Q", "@name E @sustain 1")], None, 30,
     [(0, "A", "add 0 0 500 1 1000 0"), (0, "Q", "play 10"), (12, "Q", "release")],
     {"at": {0: 0.0, ms(5) // 2: 0.5, ms(5): 1.0, ms(11): 1.0, ms(12): 1.0,
             ms(12) + ms(5) // 2: 0.5, ms(17): 0.0},
      "bangs": {"Q": 1}}),
    ("loop-held-three-times", [("A", "@name L")], [("Q", "@name L @loop 1 2")], None, 40,
     [(0, "A", "add 0 0 2 1 6 -1 8 0"), (0, "Q", "play"), (16, "Q", "release")],
     {"at": {0: 0.0, ms(2): 1.0, ms(4): 0.0, ms(6): 1.0, ms(10): 1.0, ms(12): 0.0,
             ms(14): 1.0, ms(16): 0.0, ms(18): -1.0, ms(19): -0.5, ms(20): 0.0, ms(22): 0.0},
      "bangs": {"Q": 1}}),
    ("legato", [("A", "@name G")], [("Q", "@name G")], None, 30,
     [(0, "A", "add 0 0 10 1 20 0"), (0, "Q", "play"), (5, "Q", "play")],
     {"at": {ms(5) - 1: 0.5 - 1 / 640, ms(5): 0.5 - 1 / 640, ms(10): 0.5 + (0.5 - 1 / 640) / 2,
             ms(15): 1.0, ms(25): 0.0},
      "bangs": {"Q": 1}}),
    # Held at its last point (1) until the release, a new note's curved first segment starts
    # from 1 with its control point at 1: it stays at 1 (no overshoot above the points and the
    # start) and meets the line; the release ends it.
    ("legato-curve-sustain-last", [("A", "@name C")], [("Q", "@name C @sustain 2")], None, 60,
     [(0, "A", "add 0 0 b1 5 1 10 1 20 1"), (0, "Q", "play"), (30, "Q", "play"),
      (55, "Q", "release")],
     {"at": {ms(5): 0.75, ms(29): 1.0, ms(30): 1.0, ms(35): 1.0, ms(40): 1.0, ms(54): 1.0,
             ms(59): 1.0},
      "bangs": {"Q": 1}}),
    # The first point moved right of a gliding note's X: the glide stays at its start there,
    # as a line is flat left of its first point.
    ("legato-first-point-moved", [("A", "@name M")], [("Q", "@name M @sustain 2")], None, 40,
     [(0, "A", "add 0 0 10 1 20 0.5 30 0"), (0, "Q", "play"), (25, "Q", "play"),
      (27, "A", "set 0 6 0")],
     {"at": {ms(24): 0.5, ms(25): 0.5, ms(26): 0.55, ms(27): 0.5, ms(29): 0.5, ms(33): 0.75,
             ms(35): 1.0},
      "bangs": {"Q": 0}}),
    ("retrigger", [("A", "@name G")], [("Q", "@name G @retrigger 1")], None, 30,
     [(0, "A", "add 0 0 10 1 20 0"), (0, "Q", "play"), (5, "Q", "play")],
     {"at": {ms(5) - 1: 0.5 - 1 / 640, ms(5): 0.0, ms(10): 0.5, ms(15): 1.0, ms(25): 0.0},
      "bangs": {"Q": 1}}),
    ("edit-while-playing", [("A", "@name H"), ("B", "@name H")], [("Q", "@name H")], None, 30,
     [(0, "A", "add 0 0 20 1"), (0, "Q", "play"), (10, "B", "set 1 20 0.5")],
     {"at": {ms(10) - 1: 0.5 - 1 / 1280, ms(10): 0.25, ms(15): 0.375, ms(20): 0.5, ms(25): 0.5},
      "bangs": {"Q": 1}}),
    ("line-emptied-while-playing", [("A", "@name K")], [("Q", "@name K")], None, 20,
     [(0, "A", "add 0 0 20 1"), (0, "Q", "play"), (8, "A", "clear")],
     {"at": {ms(8) - 1: 0.4 - 1 / 1280, ms(8): 0.0, ms(19): 0.0}, "bangs": {"Q": 1}}),
    ("name-freed-while-playing", [("A", "@name N")], [("Q", "@name N")], None, 20,
     [(0, "A", "add 0 0 20 1"), (0, "Q", "play"), (8, "A", "free")],
     {"at": {ms(8) - 1: 0.4 - 1 / 1280, ms(8): 0.0, ms(19): 0.0}, "bangs": {"Q": 1}}),
    ("box-freed-while-running", [("A", "@name R")], [("Q", "@name R"), ("S", "@name R")], None,
     20, [(0, "A", "add 0 0 20 1"), (0, "Q", "play"), (0, "S", "play"), (8, "S", "free")],
     {"at": {ms(8) - 1: 0.4 - 1 / 1280, ms(8): 0.4, ms(19): 0.95},
      "bangs": {"Q": 0}}),
    ("name-held-later", [], [("Q", "@name Later")], (250, 1000), 6,
     [(3, "A", "new @name Later"), (3, "A", "add 0 0.25 1000 0.25")],
     {"at": {0: 0.0, ms(3) - 1: 0.0, ms(3): 0.25, ms(6) - 1: 0.25}}),
]


def pd_plays(case):
    """Pd frees or makes a box only by editing its canvas: such cases are the stand-in's."""
    return not any(m == "free" or m.startswith("new ") for _, _, m in case[5])


def script_of(case, folder):
    """The stand-in's script; the samples go to y_ID.txt (and x.txt for a transfer curve)."""
    name, boxes, players, source, length, events, _ = case
    lines = ["new %s qurvel %s" % (i, a) for i, a in boxes]
    lines += ["new %s qurvel~ %s" % (i, a) for i, a in players]
    if source:
        lines += ["new P phasor~ %s" % source[0], "new M *~ %s" % source[1], "connect P 0 M 0",
                  "connect M 0 %s 0" % players[0][0], "record M 0 x.txt"]
    lines += ["record %s 0 y_%s.txt" % (i, i) for i, _ in players]
    lines.append("dsp on %d %d" % (RATE, VECTOR))
    now = 0
    for at, target, message in events:
        if at > now:
            lines.append("tick %d" % ms(at - now))
            now = at
        if message == "free":
            lines.append("free %s" % target)
        elif message.startswith("new "):
            lines.append("new %s qurvel %s" % (target, message[4:]))
        else:
            lines.append("%s %s" % (target, message))
    lines.append("tick %d" % ms(length - now))
    lines.append("dsp off")
    return "\n".join(lines) + "\n"


def read_samples(path):
    with open(path) as f:
        return [float(v) for v in f.read().split()]


def play_stand_in(qurvel, case, folder):
    with open(os.path.join(folder, "case.qs"), "w") as f:
        f.write(script_of(case, folder))
    done = subprocess.run([qurvel, "run", "case.qs"], cwd=folder, capture_output=True, text=True,
                          timeout=60)
    if done.returncode != 0:
        raise RuntimeError("qurvel run failed:\n" + done.stdout + done.stderr)
    ys = {i: read_samples(os.path.join(folder, "y_%s.txt" % i)) for i, _ in case[2]}
    xs = read_samples(os.path.join(folder, "x.txt")) if case[3] else None
    bangs = {i: len(re.findall(r"^%s out1: bang$" % re.escape(i), done.stdout, re.M))
             for i, _ in case[2]}
    return ys, xs, bangs, done.stdout


def box_values(qurvel, case, xs, folder):
    """What box A answers for each X, as numbers: the points it holds at the end of the case."""
    boxes, events = case[1], case[5]
    lines = ["new %s qurvel %s" % (i, a) for i, a in boxes]
    lines += ["%s %s" % (t, m) for _, t, m in events if t in dict(boxes) and m != "free"]
    line = re.search(r"@line (\d+)", case[2][0][1])
    if line:
        lines.append("A line %s" % line.group(1))
    lines += ["A %r" % x if "." in repr(x) or "e" in repr(x) else "A %r." % x for x in xs]
    with open(os.path.join(folder, "box.qs"), "w") as f:
        f.write("\n".join(lines) + "\n")
    done = subprocess.run([qurvel, "run", "box.qs"], cwd=folder, capture_output=True, text=True,
                          timeout=60)
    return [float(v) for v in re.findall(r"^A out0: float (\S+)$", done.stdout, re.M)]


def pd_patch(case, folder):
    """The same patch for Pd: receivers for the messages, [qlist] for their times."""
    name, boxes, players, source, length, events, _ = case
    objects, connects = [], []

    def obj(text):
        objects.append(text)
        return len(objects) - 1

    ids = {}
    for i, a in boxes:
        ids[i] = obj("obj 10 %d qurvel %s" % (10 + 120 * len(ids), a))
        connects.append((obj("obj 300 %d r %s" % (10 + 30 * len(objects), i)), 0, ids[i], 0))
    samples = ms(length)
    for i, a in players:
        ids[i] = obj("obj 10 %d qurvel~ %s" % (400 + 40 * len(ids), a))
        connects.append((obj("obj 300 %d r %s" % (10 + 30 * len(objects), i)), 0, ids[i], 0))
        table = obj("obj 500 %d table y_%s %d" % (10 + 30 * len(objects), i, samples))
        del table
        connects.append((ids[i], 0, obj("obj 10 %d tabwrite~ y_%s" % (600, i)), 0))
        connects.append((ids[i], 1, obj("obj 200 %d print %s-end" % (600, i)), 0))
    if source:
        phasor = obj("obj 10 700 phasor~ %s" % source[0])
        times = obj("obj 10 730 *~ %s" % source[1])
        connects.append((phasor, 0, times, 0))
        connects.append((times, 0, ids[players[0][0]], 0))
        obj("obj 500 700 table x %d" % samples)
        connects.append((times, 0, obj("obj 10 760 tabwrite~ x"), 0))
    # Pd computes its first block before the messages of time 0 reach the boxes (loadbang and
    # [qlist] run at time 0, the block before): what the stand-in does at time T, Pd does at
    # T + 1 ms, the recording included, one block later.
    lines, now = [], 0
    for at, target, message in events:
        at = at + 1 if at > 0 else 0
        lines.append("add %d %s %s" % (at - now, target, message))
        now = at
    length += 1
    writes = ["y_%s write %s" % (i, os.path.join(folder, "pd_y_%s.txt" % i)) for i, _ in players]
    if source:
        writes.append("x write %s" % os.path.join(folder, "pd_x.txt"))
    lines.append("add %d %s" % (length - now, writes[0]))
    lines += ["add 0 %s" % w for w in writes[1:]]
    lines.append("add 0 pd quit")
    qlist = obj("obj 600 100 qlist")
    fill = obj("msg 600 50 " + " \\, ".join(lines))
    dsp = obj("msg 800 50 \\; pd dsp 1")
    load = obj("obj 600 10 loadbang")
    order = obj("obj 700 10 t b b b b")
    connects += [(load, 0, order, 0), (order, 3, fill, 0), (fill, 0, qlist, 0), (order, 2, dsp, 0),
                 (order, 0, qlist, 0)]
    for i, _ in players:
        connects.append((order, 1, [k for k, o in enumerate(objects)
                                    if o.endswith("tabwrite~ y_%s" % i)][0], 0))
    if source:
        connects.append((order, 1, [k for k, o in enumerate(objects) if o.endswith("tabwrite~ x")][0], 0))
    text = ["#N canvas 0 50 900 800 12;"] + ["#X %s;" % o for o in objects]
    text += ["#X connect %d %d %d %d;" % c for c in connects]
    return "\n".join(text) + "\n"


def play_pd(pd, external_dir, case, folder):
    path = os.path.join(folder, "case.pd")
    with open(path, "w") as f:
        f.write(pd_patch(case, folder))
    done = subprocess.run([pd, "-nogui", "-batch", "-noprefs", "-noaudio", "-r", str(RATE),
                           "-path", external_dir, "-open", path], cwd=folder, capture_output=True,
                          text=True, timeout=60)
    said = done.stdout + done.stderr
    ys = {i: read_samples(os.path.join(folder, "pd_y_%s.txt" % i)) for i, _ in case[2]}
    bangs = {i: len(re.findall(r"^%s-end: bang$" % re.escape(i), said, re.M)) for i, _ in case[2]}
    return ys, bangs, said


def check(case, qurvel, pd, external_dir, verbose):
    name, boxes, players, source, length, events, expect = case
    failures = []
    with tempfile.TemporaryDirectory(prefix="qurvel-signal-") as folder:
        try:
            ys, xs, bangs, said = play_stand_in(qurvel, case, folder)
        except (RuntimeError, OSError, ValueError) as e:
            return ["stand-in: %s" % e]
        first = players[0][0]
        y = ys[first]
        if len(y) != ms(length):
            failures.append("stand-in: %d samples of %s, not %d" % (len(y), first, ms(length)))
        for index, value in sorted(expect.get("at", {}).items()):
            if index >= len(y) or not near(y[index], value, BOX_TOLERANCE):
                failures.append("stand-in: sample %d of %s is %s, expected %r"
                                % (index, first, y[index] if index < len(y) else "missing", value))
        for player, count in expect.get("bangs", {}).items():
            if bangs.get(player) != count:
                failures.append("stand-in: %s banged %s times at its end, expected %d"
                                % (player, bangs.get(player), count))
        if "box" in expect:
            wanted = box_values(qurvel, case, xs, folder)
            if len(wanted) != len(xs):
                failures.append("the box answered %d of %d numbers" % (len(wanted), len(xs)))
            for k, (got, want) in enumerate(zip(y, wanted)):
                if not near(got, want, BOX_TOLERANCE):
                    failures.append("sample %d at X %r: %r, the box says %r" % (k, xs[k], got, want))
                    break
        if verbose:
            print("--- %s\n%s" % (name, said))
        if pd and pd_plays(case):
            try:
                pys, pbangs, psaid = play_pd(pd, external_dir, case, folder)
            except (OSError, ValueError, subprocess.TimeoutExpired) as e:
                return failures + ["Pd: %s" % e]
            for i, _ in players:
                a, b = ys[i], pys[i]
                if len(a) != len(b):
                    failures.append("Pd: %d samples of %s, the stand-in %d" % (len(b), i, len(a)))
                    continue
                tol = PD_TOLERANCE * (100 if source else 1)
                for k, (p, q) in enumerate(zip(b, a)):
                    if not near(p, q, tol):
                        failures.append("Pd: sample %d of %s is %r, the stand-in's %r" % (k, i, p, q))
                        break
            if pbangs != bangs:
                failures.append("Pd: bangs %s, the stand-in's %s" % (pbangs, bangs))
            if verbose:
                print(psaid)
    return failures


def pd_opens(pd, external_dir, patch_text, name):
    """Opens a patch in Pd headless; the failures: an error, or a box that was not made."""
    with tempfile.TemporaryDirectory(prefix="qurvel-signal-pd-") as folder:
        path = os.path.join(folder, name)
        with open(path, "w") as f:
            f.write(patch_text)
        done = subprocess.run([pd, "-nogui", "-batch", "-noprefs", "-noaudio", "-path", external_dir,
                               "-open", path, "-send", "pd quit"], cwd=folder, capture_output=True,
                              text=True, timeout=60)
    said = done.stdout + done.stderr
    return ["Pd said: %s" % l for l in said.splitlines()
            if "error" in l or "couldn't create" in l]


def pd_checks(pd, external_dir):
    """[qurvel~] made before any [qurvel] (Pd loads qurvel~.pd_linux, which opens the library),
    and the help patch, every box made and no error."""
    failures = []
    first = "#N canvas 0 50 450 300 12;\n#X obj 10 10 qurvel~ @name F;\n#X obj 10 60 qurvel @name F;\n"
    failures += ["qurvel~ first: " + f for f in pd_opens(pd, external_dir, first, "first.pd")]
    help_file = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "hosts", "pd",
                             "qurvel~-help.pd")
    with open(help_file) as f:
        failures += ["qurvel~-help.pd: " + f for f in pd_opens(pd, external_dir, f.read(),
                                                                "qurvel~-help.pd")]
    return failures


def main(argv):
    verbose = "-v" in argv
    argv = [a for a in argv if a != "-v"]
    if not argv:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    qurvel, rest = argv[0], argv[1:]
    pd = external_dir = None
    if len(rest) >= 2 and os.path.isfile(rest[0]) and os.path.isdir(rest[1]):
        pd, external_dir, rest = rest[0], rest[1], rest[2:]
    failed = 0
    for case in CASES:
        if rest and case[0] not in rest:
            continue
        failures = check(case, qurvel, pd, external_dir, verbose)
        if failures:
            failed += 1
            print("FAIL %s\n  %s" % (case[0], "\n  ".join(failures)))
        else:
            print("ok   %s%s" % (case[0], "" if pd and pd_plays(case) else " (stand-in)"))
    if pd and not rest:
        failures = pd_checks(pd, external_dir)
        if failures:
            failed += 1
            print("FAIL Pd loading\n  %s" % "\n  ".join(failures))
        else:
            print("ok   Pd loads [qurvel~] before [qurvel], and its help patch")
    print("%d passed, %d failed" % (len([c for c in CASES if not rest or c[0] in rest]) - failed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
