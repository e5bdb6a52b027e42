#!/usr/bin/env python3
"""Plays script cases both with `qurvel run` and in Pure Data (headless), and compares what
comes out of the outlets, what bound receivers get, what the box says in the console and
what each host says of what the box was given and cannot take, word for word.

usage: compare_with_pd.py QURVEL PD PD_EXTERNAL_DIR CASE_OR_DIR...

Each script becomes a Pd patch whose one message box, banged at load, makes the boxes on the
canvas (`obj`, `connect`), sends the messages to them through [receive]s and the mouse events
to the canvas (`mouse`, `motion`, `mouseup`, as Pd's window sends them), then quits. `points ID`
becomes `ID listdump` in both hosts, so that the function's state is compared too; `get` and
`state` are dropped; `size` is the box's size message in Pd; `bind NAME ID` a [receive NAME]
into the box. The mouse cannot be in two boxes of one window at once: going to another box it
leaves the first, in both hosts. A case that uses what Pd cannot play (saving, presets, failed
memory, pictures, a doubleclick without its presses, empty symbols, a whole number typed as a
float where the object reads the two apart...) is skipped, with the reason. Numbers compare
to Pd's precision: 32-bit floats printed with %g.
"""

import math
import os
import re
import subprocess
import sys
import tempfile

# A build with the sanitizers: their runtime loaded into Pd only (QURVEL_PD_PRELOAD).
PD_ENV = dict(os.environ)
if os.environ.get("QURVEL_PD_PRELOAD"):
    PD_ENV["LD_PRELOAD"] = os.environ["QURVEL_PD_PRELOAD"]

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from run_cases import read_case  # noqa: E402

TIMEOUT = 20
CANVAS = "pd-case.pd"
BOX_X, BOX_GAP = 20, 60
DROPPED = ("get", "state", "trace", "paint")
# Pd has one thread, so a script that moves its messages to the scheduler cannot be played there.
UNPLAYABLE = ("save", "load", "preset", "fail", "click", "free", "thread")
# Pd's modifier bits, with the object's right-button gestures as the help patch maps them.
PD_MODS = {"shift": 1, "control": 2, "alt": 4}
WHOLE_FLOAT_RE = re.compile(r"[+-]?[0-9]+\.0*$")
# The messages whose arguments mean another thing as a long than as a float.
KIND_READERS = ("getfix", "linedump", "listlinedump")
OUT_RE = re.compile(r"^(\S+) (out\d|recv): ?(.*)$")
PD_OUT_RE = re.compile(r"^(\S+)-(out\d|recv): ?(.*)$")
# What the box says in the console, and what each host says of what the box was given (an
# attribute it has not, a message it cannot take), word for word: the stand-in's remarks are
# errors from the host, as Pd shows them.
CONSOLE_RE = re.compile(r"^\S+ (post|warn|error): (.*)$")
PD_CONSOLE_RE = re.compile(r"^(error: )?qurvel: (.*)$")


class Unplayable(Exception):
    pass


def pd_modifiers(words):
    bits = set()
    for w in words:
        if re.fullmatch(r"[0-9]+", w):
            mask = int(w)
            bits |= {name for name, bit in (("shift", 2), ("control", 4), ("alt", 8),
                                            ("right", 32)) if mask & bit}
        elif w in ("shift", "control", "alt", "right"):
            bits.add(w)
        else:
            raise Unplayable("modifier %r" % w)
    if "right" in bits:
        bits.discard("right")
        if not bits:
            bits = {"control", "shift"}
        elif bits == {"control"}:
            bits = {"control", "alt"}
        else:
            raise Unplayable("a right press with shift or alt")
    return sum(PD_MODS[b] for b in bits)


def beyond_float32(word):
    try:
        v = abs(float(word.rstrip(",")))
    except ValueError:
        return False
    return v > 3.4e38 and v != math.inf


def box_size(args):
    for i, a in enumerate(args):
        if a == "@patching_rect" and i + 4 < len(args):
            return float(args[i + 3]), float(args[i + 4])
    return 200.0, 100.0


def translate(script):
    """Returns (script for qurvel run, Pd patch text)."""
    steps, qurvel_lines = [], []
    boxes = {}          # id -> (x, y)
    inside = set()      # the boxes the mouse entered and did not leave
    left_for_another = set()
    objects = 2         # the loadbang and the message box come first
    top = 20

    def add_object(text):
        nonlocal objects
        steps.append("%s obj 900 900 %s" % (CANVAS, text))
        objects += 1
        return objects - 1

    for raw in script.splitlines():
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        if '"' in line or "$" in line or ";" in line:
            raise Unplayable("quotes or Pd's special characters")
        words = line.split()
        cmd = words[0]
        if any(beyond_float32(w) for w in words):
            raise Unplayable("a number beyond Pd's 32-bit floats")
        if cmd in UNPLAYABLE:
            raise Unplayable("command %s" % cmd)
        if cmd in DROPPED:
            qurvel_lines.append(raw)
            continue
        if cmd == "points":
            line = "%s listdump" % words[1]
            words = line.split()
            cmd = words[0]
        if cmd == "new":
            if words[2] != "qurvel":
                raise Unplayable("class %s" % words[2])
            ident, args = words[1], words[3:]
            w, h = box_size(args)
            # The canvas coordinates of the box: placed in a column, each below the last.
            steps.append("%s obj %d %d qurvel %s" % (CANVAS, BOX_X, top, " ".join(args)))
            box = objects
            objects += 1
            boxes[ident] = (BOX_X, top, box)
            top += int(h) + BOX_GAP
            r = add_object("r %s-in" % ident)
            steps.append("%s connect %d 0 %d 0" % (CANVAS, r, box))
            for n in range(4):
                p = add_object("print %s-out%d" % (ident, n))
                steps.append("%s connect %d %d %d 0" % (CANVAS, box, n, p))
        elif cmd == "bind" and len(words) == 3:
            if words[2] not in boxes:
                raise Unplayable("bind to an unknown box")
            r = add_object("r %s" % words[1])
            steps.append("%s connect %d 0 %d 0" % (CANVAS, r, boxes[words[2]][2]))
        elif cmd == "size":
            steps.append("%s-in size %s %s" % (words[1], words[2], words[3]))
        elif cmd == "bind":
            r = add_object("r %s" % words[1])
            p = add_object("print %s-recv" % words[1])
            steps.append("%s connect %d 0 %d 0" % (CANVAS, r, p))
        elif cmd == "mouse":
            ident, event = words[1], words[2]
            if ident not in boxes:
                raise Unplayable("mouse on an unknown box")
            x, y = float(words[3]), float(words[4])
            # One mouse over one window cannot be inside two boxes: going to this box, it
            # leaves the other first, in both hosts.
            # A script that goes back to that box as if still inside it needs two mice.
            if ident in left_for_another and event != "enter":
                raise Unplayable("the mouse inside two boxes at once")
            left_for_another.discard(ident)
            for other in sorted(inside - {ident}):
                qurvel_lines.append("mouse %s leave 0 0" % other)
                steps.append("%s motion 2 2 0" % CANVAS)
                inside.discard(other)
                left_for_another.add(other)
            if event == "leave":
                inside.discard(ident)
            else:
                inside.add(ident)
            bx, by = boxes[ident][:2]
            cx, cy = "%.17g" % (bx + x), "%.17g" % (by + y)
            mods = pd_modifiers(words[5:])
            if event == "down":
                steps.append("%s mouse %s %s 1 %d" % (CANVAS, cx, cy, mods))
            elif event in ("drag", "move", "enter"):
                steps.append("%s motion %s %s %d" % (CANVAS, cx, cy, mods))
            elif event == "up":
                steps.append("%s mouseup %s %s 1" % (CANVAS, cx, cy))
            elif event == "leave":
                steps.append("%s motion 2 2 0" % CANVAS)
            elif event == "doubleclick":
                # Pd finds the double click itself: the press before came at once after another.
                if not re.match(r"%s mouse " % CANVAS, steps[-1] if steps else ""):
                    raise Unplayable("a doubleclick without the press just before it")
            else:
                raise Unplayable("mouse %s" % event)
        elif cmd == "key":
            # As Pd's window sends a key to its canvas: a number for a character and for the
            # keys that have one, a name for the arrows; only shift comes with it.
            if words[1] not in boxes:
                raise Unplayable("a key for an unknown box")
            if any(m != "shift" for m in words[3:]):
                raise Unplayable("a key with a modifier other than shift")
            named = {"escape": "27", "tab": "9", "delete": "127", "backspace": "8",
                     "up": "Up", "down": "Down", "left": "Left", "right": "Right"}
            k = named.get(words[2], str(ord(words[2])) if len(words[2]) == 1 else None)
            if k is None:
                raise Unplayable("key %s" % words[2])
            steps.append("%s key 1 %s %d" % (CANVAS, k, 1 if "shift" in words[3:] else 0))
        elif cmd == "wheel":
            # As the box's picture sends Pd the wheel: the canvas, the point on it, the
            # notches up and Tk's modifier state (shift 1, Pd's Command key Control 4).
            if words[1] not in boxes:
                raise Unplayable("a wheel for an unknown box")
            if float(words[4]) != 0:
                raise Unplayable("a wheel across (Tk gives the box notches up and down)")
            state = 0
            for m in words[6:]:
                if m not in ("shift", "command"):
                    raise Unplayable("a wheel with modifier %r" % m)
                state |= 1 if m == "shift" else 4
            bx, by = boxes[words[1]][:2]
            steps.append("qurvel_wheel wheel %s %.17g %.17g %s %d"
                         % (CANVAS, bx + float(words[2]), by + float(words[3]), words[5], state))
        elif cmd in boxes:
            for message in " ".join(words[1:]).split(","):
                atoms = message.split()
                if not atoms:
                    continue
                if atoms[0] in KIND_READERS and any(WHOLE_FLOAT_RE.match(a) for a in atoms):
                    raise Unplayable("a whole number typed as a float (Pd has one number type)")
                steps.append("%s-in %s" % (cmd, " ".join(atoms)))
        else:
            raise Unplayable("line %r" % line)
        qurvel_lines.append(line)
    steps.append("pd quit")
    body = " \\; ".join(s.replace(",", " \\,") for s in steps)
    patch = ("#N canvas 0 0 800 600 12;\n#X obj 900 1 loadbang;\n#X msg 900 30 \\; %s;\n"
             "#X connect 0 0 1 0;\n" % body)
    return "\n".join(qurvel_lines) + "\n", patch


def console_line(line, said):
    """("console KIND", words) for a line of the console, or None."""
    m = said.match(line)
    if not m:
        return None
    return ("console " + ("post" if m.group(1) in ("post", None) else "error"), m.group(2).split())


def normalized(lines, pattern, sep, said):
    out = []
    for line in lines:
        console = console_line(line, said)
        if console:
            out.append(console)
            continue
        m = pattern.match(line)
        if not m:
            continue
        words = m.group(3).split()
        if words == ["list"]:
            words = ["bang"]    # an empty list is a bang to Pd
        elif words and words[0] in ("float", "list"):
            words = words[1:]
        out.append(("%s%s%s" % (m.group(1), sep, m.group(2)), words))
    return out


def number(word):
    try:
        return float(word)
    except ValueError:
        return None


def same_word(a, b):
    x, y = number(a), number(b)
    if x is None or y is None:
        return a == b
    if math.isnan(x) or math.isnan(y):
        return math.isnan(x) and math.isnan(y)
    if math.isinf(x) or math.isinf(y):
        return x == y
    # A 32-bit float printed with %g: six significant digits.
    return abs(x - y) <= 1e-5 * max(1.0, abs(x), abs(y))


def compare(qurvel, pd, pd_dir, path):
    case = read_case(path)
    try:
        script, patch = translate(case["script"])
    except Unplayable as e:
        return "skip", str(e)
    with tempfile.TemporaryDirectory() as tmp:
        q = subprocess.run([qurvel, "run"], input=script, capture_output=True, text=True,
                           timeout=TIMEOUT, cwd=tmp)
        with open(os.path.join(tmp, "case.pd"), "w") as f:
            f.write(patch)
        try:
            p = subprocess.run([pd, "-nogui", "-batch", "-noprefs", "-path", pd_dir, "-open",
                                os.path.join(tmp, "case.pd")], capture_output=True, text=True,
                               timeout=TIMEOUT, cwd=tmp, env=PD_ENV)
        except subprocess.TimeoutExpired:
            return "fail", "pd did not finish in %d s" % TIMEOUT
    # The stand-in's remarks on the box, as errors from the host (Pd shows them so).
    remarks = [re.sub(r"^host: qurvel: ", "host error: ", line) for line in q.stdout.splitlines()]
    want = normalized(remarks, OUT_RE, " ", CONSOLE_RE)
    got = normalized(p.stderr.splitlines(), PD_OUT_RE, " ", PD_CONSOLE_RE)
    ok = len(want) == len(got) and all(
        a[0] == b[0] and len(a[1]) == len(b[1]) and all(map(same_word, a[1], b[1]))
        for a, b in zip(want, got))
    if ok and p.returncode == 0 and not want:
        return "skip", "nothing that Pd shows to compare"
    if ok and p.returncode == 0:
        return "pass", "%d lines" % len(want)
    report = ["qurvel run:"] + ["  %s: %s" % (k, " ".join(v)) for k, v in want]
    report += ["pd:"] + ["  %s: %s" % (k, " ".join(v)) for k, v in got]
    if p.returncode:
        report.append("pd exit status %d: %s" % (p.returncode, p.stderr[-2000:]))
    return "fail", "\n".join(report)


def main(argv):
    if len(argv) < 5:
        print(__doc__, file=sys.stderr)
        return 2
    qurvel, pd, pd_dir = argv[1:4]
    paths = []
    for a in argv[4:]:
        if os.path.isdir(a):
            paths += sorted(os.path.join(a, n) for n in os.listdir(a) if n.endswith(".case"))
        else:
            paths.append(a)
    counts = {"pass": 0, "skip": 0, "fail": 0}
    for path in paths:
        result, text = compare(qurvel, pd, pd_dir, path)
        counts[result] += 1
        if result != "pass" or "-v" in os.environ.get("COMPARE_FLAGS", ""):
            print("%s %s: %s" % (result.upper(), os.path.basename(path), text))
    print("%(pass)d played alike in both hosts, %(skip)d skipped, %(fail)d differ" % counts)
    return 1 if counts["fail"] or not counts["pass"] else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
