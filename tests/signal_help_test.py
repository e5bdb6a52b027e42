#!/usr/bin/env python3
"""The help patcher of qurvel~ opens in the stand-in with every box made, and plays as its
comments say: in the envelope tab `play 250` ends with a bang within 300 ms; in the sustain tab
`play` holds (no bang in a second) until `release` lets it end.

usage: signal_help_test.py QURVEL HELP.maxhelp
"""
import os
import subprocess
import sys
import tempfile


def main(qurvel, help_file):
    script = "\n".join([
        "load %s" % os.path.abspath(help_file), "dsp on 1000 10",
        "click obj-6/obj-10", "tick 300",
        "click obj-7/obj-9", "tick 1000",
        "click obj-7/obj-10", "tick 1000", ""])
    with tempfile.TemporaryDirectory() as folder:
        done = subprocess.run([os.path.abspath(qurvel), "run", "-"], input=script, cwd=folder, capture_output=True,
                              text=True, timeout=60)
    lines = done.stdout.splitlines()
    failures = []
    if done.returncode != 0 or done.stderr:
        failures.append("the script did not play cleanly: %s" % done.stderr)
    if any(l.startswith("host: ") for l in lines):
        failures.append("the host remarked: %s" % [l for l in lines if l.startswith("host: ")])
    bangs = [l for l in lines if l.endswith("out1: bang")]
    want = ["obj-6/obj-7 out1: bang", "obj-7/obj-7 out1: bang"]
    if bangs != want:
        failures.append("the ends banged %s, not %s" % (bangs, want))
    released = "obj-7/obj-10 out0: release"
    if released in lines and want[1] in lines and lines.index(want[1]) < lines.index(released):
        failures.append("the sustain tab ended before its release")
    for f in failures:
        print("FAIL: " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        print(__doc__.strip(), file=sys.stderr)
        sys.exit(2)
    sys.exit(main(sys.argv[1], sys.argv[2]))
