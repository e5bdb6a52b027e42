#!/usr/bin/env python3
"""Compares the paints two builds recorded (run_cases.py --recordings) call for call.

usage: compare_recordings.py [--tolerance T] EXPECTED_DIR ACTUAL_DIR

Each folder holds NAME/FILE.txt for every scene a case or example painted. A scene matches
when both builds wrote it with the same calls in the same order: the same names, the same
texts, and numbers within T (default 1e-6, relative to the expected value when that is above
1). Prints every scene that differs at its first difference, then "N of M scenes match";
exit status 0 when all match and EXPECTED_DIR holds at least one.
"""

import math
import os
import shlex
import sys

DEFAULT_TOLERANCE = 1e-6


def scenes(folder):
    found = []
    for name in sorted(os.listdir(folder)):
        sub = os.path.join(folder, name)
        if os.path.isdir(sub):
            found += [os.path.join(name, f) for f in sorted(os.listdir(sub)) if f.endswith(".txt")]
    return found


def number(token):
    try:
        return float(token)
    except ValueError:
        return None


def calls_match(expected, actual, tolerance):
    e, a = shlex.split(expected), shlex.split(actual)
    if len(e) != len(a):
        return False
    for x, y in zip(e, a):
        nx, ny = number(x), number(y)
        if nx is None or ny is None or x == y:
            if x != y:
                return False
        elif math.isnan(nx) or math.isnan(ny) or math.isinf(nx) or math.isinf(ny):
            if not (x == y or (math.isnan(nx) and math.isnan(ny))):
                return False
        elif abs(nx - ny) > tolerance * max(1.0, abs(nx)):
            return False
    return True


def difference(expected_path, actual_path, tolerance):
    """The first difference as text, or None when the scenes match."""
    if not os.path.exists(actual_path):
        return "not recorded"
    with open(expected_path, encoding="utf-8") as f:
        expected = f.read().splitlines()
    with open(actual_path, encoding="utf-8") as f:
        actual = f.read().splitlines()
    for i in range(max(len(expected), len(actual))):
        e = expected[i] if i < len(expected) else None
        a = actual[i] if i < len(actual) else None
        if e is None or a is None or not calls_match(e, a, tolerance):
            return "call %d: got %s, expected %s" % (
                i + 1, "nothing" if a is None else repr(a), "nothing" if e is None else repr(e))
    return None


def main(argv):
    tolerance = DEFAULT_TOLERANCE
    if len(argv) >= 2 and argv[0] == "--tolerance":
        tolerance = float(argv[1])
        argv = argv[2:]
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    expected_dir, actual_dir = argv
    names = scenes(expected_dir)
    extra = sorted(set(scenes(actual_dir)) - set(names))
    failed = 0
    for name in names:
        why = difference(os.path.join(expected_dir, name), os.path.join(actual_dir, name),
                         tolerance)
        if why:
            failed += 1
            print("DIFF %s: %s" % (name, why))
    for name in extra:
        failed += 1
        print("DIFF %s: recorded by %s only" % (name, actual_dir))
    total = len(names) + len(extra)
    print("%d of %d scenes match" % (total - failed, total))
    return 0 if names and failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
