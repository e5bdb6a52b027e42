#!/usr/bin/env python3
"""Runs the script cases (NAME.case) of a folder with `qurvel run` and compares the output.

usage: run_cases.py [-v] [--launcher PROGRAM] [--recordings DIR] QURVEL CASES_DIR [NAME...]
       run_cases.py --examples [--update] [...] QURVEL EXAMPLES_DIR [NAME...]

A case holds a script, the lines it must print, optional pixel probes of the PNG files it
writes and optional sample blocks ("--- samples FILE.txt"): the samples a `record` of the
script wrote into that file, one a line, each compared within the tolerance ("V * N" stands for
N lines of V). Each case runs in an empty temporary folder. Numbers compare within the case's
tolerance (default 1e-9, relative to the expected value when that is above 1); a float must
answer a float and a long a long. Lines that begin with "post: " or "host: " are dropped from
the output unless an expected line begins the same way. Exit status 0 when every case passes.

With --examples, every NAME.qs of the folder is played the same way and its whole output,
the load banner included, compared with NAME.expected beside it, line for line and character
for character, as a newcomer's `qurvel run examples/NAME.qs | diff - examples/NAME.expected`
does; an example must also run without a script error, and every PNG or SVG picture it writes
must be one. --update writes the NAME.expected files instead, from the whole output.

--launcher PROGRAM runs QURVEL through it (wine64 for the Windows program). With --recordings
DIR, every `paint ID FILE.png` or `FILE.svg` of a script writes the text form of the paint's
calls instead, FILE.png.txt, kept as DIR/NAME/FILE.png.txt (NAME the case's or example's) to
compare the builds' paints with compare_recordings.py; pixel probes and picture checks are
skipped then, and nothing else changes.
"""

import math
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree
import zlib

DEFAULT_TOLERANCE = 1e-9
TIMEOUT_SECONDS = 120
DROPPED_PREFIXES = ("post: ", "host: ")
PAINT_RE = re.compile(r"^(\s*paint\s+\S+\s+)(\S+\.(?:png|svg))(\s*)$", re.MULTILINE)


class Options:
    """How the cases are run: through a launcher, and keeping recordings instead of pictures."""

    def __init__(self, launcher=None, recordings=None):
        self.launcher = launcher
        self.recordings = recordings

    def run(self, qurvel, args, folder):
        """Runs QURVEL with args in folder, through the launcher when there is one. Every play
        prints at least the plug-in's banner or a reason; under a launcher (Wine) a run that
        printed nothing at all never started, which Wine does now and then under load: it is
        run once more, and said so on standard error."""
        command = ([self.launcher] if self.launcher else []) + [qurvel] + list(args)
        for attempt in (1, 2):
            done = subprocess.run(command, cwd=folder, capture_output=True, text=True,
                                  timeout=TIMEOUT_SECONDS, stdin=subprocess.DEVNULL)
            if not self.launcher or done.stdout or done.stderr or attempt == 2:
                return done
            print("run_cases.py: %s printed nothing (exit status %d): run again"
                  % (" ".join(command), done.returncode), file=sys.stderr)

    def script(self, text):
        return PAINT_RE.sub(r"\1\2.txt\3", text) if self.recordings else text

    def keep(self, folder, name):
        """Copies the recordings a script wrote into the recordings folder, under name."""
        if not self.recordings:
            return
        kept = os.path.join(self.recordings, name)
        for file in os.listdir(folder):
            if file.endswith(".txt"):
                os.makedirs(kept, exist_ok=True)
                shutil.copyfile(os.path.join(folder, file), os.path.join(kept, file))

LONG_RE = re.compile(r"[+-]?[0-9]+\Z")
FLOAT_RE = re.compile(
    r"[+-]?(?:[0-9]+\.[0-9]*(?:[eE][+-]?[0-9]+)?|\.[0-9]+(?:[eE][+-]?[0-9]+)?"
    r"|[0-9]+[eE][+-]?[0-9]+|inf|nan)\Z")


class CaseError(Exception):
    pass


def read_case(path):
    """Returns a dict: title, tolerance, script (text), expect (lines), pixels (rows)."""
    case = {"title": "", "tolerance": DEFAULT_TOLERANCE, "script": None, "expect": None,
            "pixels": [], "samples": {}}
    section = None
    blocks = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f.read().splitlines(), 1):
            if line.startswith("--- "):
                section = line[4:].strip()
                if section not in ("script", "expect", "pixels") and not re.match(
                        r"samples \S+\Z", section):
                    raise CaseError("line %d: unknown section %r" % (number, section))
                if section in blocks:
                    raise CaseError("line %d: second %r section" % (number, section))
                blocks[section] = []
                continue
            if section is None:
                m = re.match(r"#\s*(\w+)\s*:\s*(.*)", line)
                if m and m.group(1) == "title":
                    case["title"] = m.group(2).strip()
                elif m and m.group(1) == "tolerance":
                    try:
                        case["tolerance"] = float(m.group(2))
                    except ValueError:
                        raise CaseError("line %d: bad tolerance" % number)
                continue
            blocks[section].append(line)
    if "script" not in blocks or "expect" not in blocks:
        raise CaseError("a case needs a script and an expect section")
    case["script"] = "\n".join(blocks["script"]) + "\n"
    expect = blocks["expect"]
    while expect and not expect[-1].strip():
        expect.pop()
    case["expect"] = expect
    for section, lines in blocks.items():
        if not section.startswith("samples "):
            continue
        wanted = []
        for line in lines:
            fields = line.split()
            if not fields or fields[0].startswith("#"):
                continue
            if len(fields) == 3 and fields[1] == "*" and LONG_RE.match(fields[2]):
                wanted += [fields[0]] * int(fields[2])
            elif len(fields) == 1:
                wanted.append(fields[0])
            else:
                raise CaseError("a sample line is V or V * N: %r" % line)
        case["samples"][section[len("samples "):]] = wanted
    for line in blocks.get("pixels", []):
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        fields = line.split()
        if len(fields) != 8:
            raise CaseError("pixel probe needs FILE X Y R G B A TOL: %r" % line)
        try:
            row = [fields[0], int(fields[1]), int(fields[2])] + [float(v) for v in fields[3:]]
        except ValueError:
            raise CaseError("bad pixel probe: %r" % line)
        case["pixels"].append(row)
    return case


def token_kind(token):
    if LONG_RE.match(token):
        return "long"
    if FLOAT_RE.match(token.lower()):
        return "float"
    return "text"


def number_of(token):
    return float(token.lower())


def tokens_match(actual, expected, tolerance):
    kind = token_kind(expected)
    if kind == "text":
        return actual == expected
    if token_kind(actual) != kind:
        return False
    a, e = number_of(actual), number_of(expected)
    if math.isnan(e):
        return math.isnan(a)
    if math.isinf(e) or math.isinf(a):
        return a == e
    return abs(a - e) <= tolerance * max(1.0, abs(e))


def lines_match(actual, expected, tolerance):
    a, e = actual.split(), expected.split()
    return len(a) == len(e) and all(tokens_match(x, y, tolerance) for x, y in zip(a, e))


def drop_unexpected(actual, expected):
    kept_prefixes = [p for p in DROPPED_PREFIXES if any(e.startswith(p) for e in expected)]
    dropped = [p for p in DROPPED_PREFIXES if p not in kept_prefixes]
    return [line for line in actual if not any(line.startswith(p) for p in dropped)]


# --- PNG reading (8-bit RGB or RGBA, not interlaced: what cairo writes) -----------------------

def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def read_png(path):
    """Returns (width, height, channels, rows) with rows as lists of byte values."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise CaseError("%s is not a PNG file" % path)
    pos, idat, header = 8, b"", None
    while pos + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    if header is None:
        raise CaseError("%s has no header" % path)
    width, height, depth, colour, _, _, interlace = header
    channels = {2: 3, 6: 4}.get(colour)
    if depth != 8 or channels is None or interlace != 0:
        raise CaseError("%s: only 8-bit RGB/RGBA PNG files without interlace are read" % path)
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev, pos = [], [0] * stride, 0
    for _ in range(height):
        kind, line = raw[pos], list(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = prev[i]
            corner = prev[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                line[i] = (line[i] + paeth(left, up, corner)) & 255
        rows.append(line)
        prev = line
    return width, height, channels, rows


def check_samples(case, folder):
    failures = []
    for name, wanted in case["samples"].items():
        path = os.path.join(folder, name)
        if not os.path.exists(path):
            failures.append("%s was not written" % name)
            continue
        with open(path, encoding="utf-8") as f:
            got = f.read().split()
        for i in range(max(len(got), len(wanted))):
            a = got[i] if i < len(got) else None
            e = wanted[i] if i < len(wanted) else None
            if a is None or e is None or not tokens_match(a, e, case["tolerance"]):
                failures.append("%s sample %d: got %s, expected %s (%d samples, %d expected)"
                                % (name, i, a or "nothing", e or "nothing", len(got), len(wanted)))
                break
    return failures


def check_pixels(case, folder):
    failures = []
    pictures = {}
    for name, x, y, r, g, b, a, tol in case["pixels"]:
        path = os.path.join(folder, name)
        if name not in pictures:
            if not os.path.exists(path):
                failures.append("%s was not written" % name)
                pictures[name] = None
                continue
            pictures[name] = read_png(path)
        picture = pictures[name]
        if picture is None:
            continue
        width, height, channels, rows = picture
        if not (0 <= x < width and 0 <= y < height):
            failures.append("%s (%d, %d) lies outside the %d x %d picture"
                            % (name, x, y, width, height))
            continue
        px = rows[y][x * channels:(x + 1) * channels]
        got = [v / 255.0 for v in px] + ([] if channels == 4 else [1.0])
        want = [r, g, b, a]
        if any(abs(p - q) > tol for p, q in zip(got, want)):
            failures.append("%s (%d, %d): %s, expected %s within %g"
                            % (name, x, y, " ".join("%.3f" % v for v in got),
                               " ".join("%g" % v for v in want), tol))
    return failures


# --- Running -------------------------------------------------------------------------------

def first_difference(actual, expected, tolerance):
    for i in range(max(len(actual), len(expected))):
        a = actual[i] if i < len(actual) else None
        e = expected[i] if i < len(expected) else None
        if a is None or e is None or not lines_match(a, e, tolerance):
            return i, a, e
    return None


def run_case(qurvel, path, verbose, options):
    """Returns a list of failure texts, empty when the case passes."""
    try:
        case = read_case(path)
    except CaseError as e:
        return ["bad case: %s" % e]
    with tempfile.TemporaryDirectory(prefix="qurvel-case-") as folder:
        script = os.path.join(folder, "case.qs")
        with open(script, "w", encoding="utf-8") as f:
            f.write(options.script(case["script"]))
        try:
            done = options.run(qurvel, ["run", "case.qs"], folder)
        except subprocess.TimeoutExpired:
            return ["no end after %d s" % TIMEOUT_SECONDS]
        failures = []
        # 1 only says that a script line was reported; anything else is a crash or a checker.
        if done.returncode not in (0, 1):
            failures.append("exit status %d" % done.returncode)
        actual = drop_unexpected(done.stdout.splitlines(), case["expect"])
        difference = first_difference(actual, case["expect"], case["tolerance"])
        if difference:
            i, a, e = difference
            failures.append("line %d: got %s, expected %s"
                            % (i + 1, "nothing" if a is None else repr(a),
                               "nothing" if e is None else repr(e)))
        failures += check_samples(case, folder)
        if options.recordings:
            options.keep(folder, os.path.basename(path)[:-len(".case")])
        else:
            try:
                failures += check_pixels(case, folder)
            except CaseError as e:
                failures.append(str(e))
        if failures or verbose:
            shown = ["output:\n    " + "\n    ".join(actual or ["(none)"]),
                     "expected:\n    " + "\n    ".join(case["expect"] or ["(none)"])]
            if done.stderr.strip():
                shown.append("stderr:\n    " + "\n    ".join(done.stderr.splitlines()))
            if failures:
                failures += shown
            else:
                print("--- %s\n  %s" % (os.path.basename(path),
                                        "\n  ".join(shown).replace("\n", "\n  ")))
        return failures


# --- Examples -------------------------------------------------------------------------------

def check_pictures(folder):
    """Every picture a script wrote must read back as what its name says it is."""
    failures = []
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        try:
            if name.endswith(".png"):
                read_png(path)
            elif name.endswith(".svg"):
                root = xml.etree.ElementTree.parse(path).getroot()
                if root.tag != "{http://www.w3.org/2000/svg}svg":
                    failures.append("%s is no SVG picture (root %s)" % (name, root.tag))
        except (CaseError, xml.etree.ElementTree.ParseError, zlib.error) as e:
            failures.append("%s: %s" % (name, e))
    return failures


def run_example(qurvel, path, update, verbose, options):
    """Plays one example; returns a list of failure texts (none when it passes or was kept)."""
    expected_path = path[:-3] + ".expected"
    expected = None
    if not update:
        if not os.path.exists(expected_path):
            return ["no %s: run with --update" % os.path.basename(expected_path)]
        with open(expected_path, encoding="utf-8") as f:
            expected = f.read().splitlines()
    with tempfile.TemporaryDirectory(prefix="qurvel-example-") as folder:
        script = os.path.abspath(path)
        if options.recordings:
            # Played from a copy whose paints write recordings.
            with open(path, encoding="utf-8") as f:
                text = options.script(f.read())
            script = os.path.join(folder, os.path.basename(path))
            with open(script, "w", encoding="utf-8") as f:
                f.write(text)
        try:
            done = options.run(qurvel, ["run", script], folder)
        except subprocess.TimeoutExpired:
            return ["no end after %d s" % TIMEOUT_SECONDS]
        failures = []
        if done.returncode != 0 or done.stderr.strip():
            failures.append("exit status %d\n%s" % (done.returncode, done.stderr.rstrip()))
        if options.recordings:
            options.keep(folder, os.path.basename(path)[:-len(".qs")])
        else:
            failures += check_pictures(folder)
        output = done.stdout.splitlines()
        if update:
            if not failures:
                with open(expected_path, "w", encoding="utf-8") as f:
                    f.writelines(line + "\n" for line in output)
            return failures
        actual = output
        difference = next(((i, a, e) for i, (a, e) in enumerate(zip(actual, expected)) if a != e),
                          None)
        if difference is None and len(actual) != len(expected):
            i = min(len(actual), len(expected))
            difference = (i, actual[i] if i < len(actual) else None,
                          expected[i] if i < len(expected) else None)
        if difference is None and done.stdout != "".join(line + "\n" for line in expected):
            # Same lines, other bytes between them (line ends, a missing last newline).
            failures.append("the output differs from %s in its line ends"
                            % os.path.basename(expected_path))
        if difference:
            i, a, e = difference
            failures.append("line %d: got %s, expected %s"
                            % (i + 1, "nothing" if a is None else repr(a),
                               "nothing" if e is None else repr(e)))
        if verbose and not failures:
            print("--- %s\n    %s" % (os.path.basename(path), "\n    ".join(actual)))
        return failures


def main_examples(qurvel, folder, only, update, verbose, options):
    names = sorted(n for n in os.listdir(folder) if n.endswith(".qs")
                   and (not only or n[:-3] in only or n in only))
    if not names:
        print("run_cases.py: no examples in %s" % folder, file=sys.stderr)
        return 2
    failed = 0
    for name in names:
        failures = run_example(qurvel, os.path.join(folder, name), update, verbose, options)
        if failures:
            failed += 1
            print("FAIL %s" % name)
            for f in failures:
                print("  " + f.replace("\n", "\n  "))
    print("%d of %d examples %s" % (len(names) - failed, len(names),
                                    "kept" if update else "passed"))
    return 0 if failed == 0 else 1


def main(argv):
    verbose = "-v" in argv
    examples = "--examples" in argv
    update = "--update" in argv
    args = [a for a in argv if a not in ("-v", "--examples", "--update")]
    options = Options()
    for option in ("--launcher", "--recordings"):
        while option in args:
            at = args.index(option)
            if at + 1 >= len(args):
                print("run_cases.py: %s needs a value" % option, file=sys.stderr)
                return 2
            value = args[at + 1]
            del args[at:at + 2]
            if option == "--launcher":
                options.launcher = value
            else:
                options.recordings = os.path.abspath(value)
    if update and not examples:
        print("run_cases.py: --update goes with --examples", file=sys.stderr)
        return 2
    if len(args) < 2:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    qurvel, folder, only = os.path.abspath(args[0]), args[1], set(args[2:])
    if not (os.path.isfile(qurvel) if options.launcher else os.access(qurvel, os.X_OK)):
        print("run_cases.py: %s is no program" % qurvel, file=sys.stderr)
        return 2
    if update and options.recordings:
        print("run_cases.py: --update keeps the pictures' outputs, without --recordings",
              file=sys.stderr)
        return 2
    if examples:
        return main_examples(qurvel, folder, only, update, verbose, options)
    names = sorted(n for n in os.listdir(folder) if n.endswith(".case")
                   and (not only or n[:-5] in only or n in only))
    if not names:
        print("run_cases.py: no cases in %s" % folder, file=sys.stderr)
        return 2
    failed = 0
    for name in names:
        failures = run_case(qurvel, os.path.join(folder, name), verbose, options)
        if failures:
            failed += 1
            print("FAIL %s" % name)
            for f in failures:
                print("  " + f.replace("\n", "\n  "))
    print("%d of %d cases passed" % (len(names) - failed, len(names)))
    return 0 if failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
