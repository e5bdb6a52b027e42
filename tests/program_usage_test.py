#!/usr/bin/env python3
"""The qurvel program's command line: --help after any command prints that command's usage
on standard output and exits 0, doing nothing else; a command line a command cannot take says
so on standard error and exits 2.

usage: program_usage_test.py QURVEL
"""

import os
import re
import subprocess
import sys
import tempfile


def run(qurvel, args, cwd):
    # No display: help must not need one, and edit must not open a window here.
    env = dict(os.environ)
    env.pop("DISPLAY", None)
    env.pop("WAYLAND_DISPLAY", None)
    return subprocess.run([qurvel] + args, cwd=cwd, capture_output=True, text=True, timeout=60,
                          env=env, stdin=subprocess.DEVNULL)


def main(argv):
    if len(argv) != 1:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    qurvel = os.path.abspath(argv[0])
    failures = []
    with tempfile.TemporaryDirectory(prefix="qurvel-usage-") as folder:
        # (arguments, the command whose usage it prints)
        helps = [
            (["run", "--help"], "run"), (["run", "-h"], "run"),
            (["run", "script.qs", "--help"], "run"), (["edit", "--help"], "edit"),
            (["edit", "p.json", "-h"], "edit"), (["reference", "--help"], "reference"),
            (["help", "run"], "run"), (["help", "edit"], "edit"),
            (["--help"], None), (["help"], None),
        ]
        for args, command in helps:
            done = run(qurvel, args, folder)
            head = "usage: qurvel " + (command or "[--plugins FOLDER]... COMMAND")
            what = "qurvel " + " ".join(args)
            if done.returncode != 0:
                failures.append("%s: exit status %d" % (what, done.returncode))
            if not done.stdout.startswith(head):
                failures.append("%s: printed %r, not %r..." % (what, done.stdout[:60], head))
            if done.stderr:
                failures.append("%s: said on standard error %r" % (what, done.stderr))
        if os.listdir(folder):
            failures.append("asking for help made files: %s" % os.listdir(folder))

        # The program's usage gives each command with its operands, then what it does, in one
        # column, apart from the longest command too.
        lines = [l for l in run(qurvel, ["--help"], folder).stdout.splitlines()
                 if l.startswith("  qurvel ")]
        columns = set()
        for line in lines:
            m = re.match(r"  qurvel \S+(?: \S+)* {2,}(?=\S)", line)
            columns.add(m.end() if m else None)
        if len(lines) < 6 or len(columns) != 1 or None in columns:
            failures.append("qurvel --help: the commands' summaries are not in one column: %r"
                            % lines)
        # The help of run lists every command a script may use, each with its operands.
        script_commands = ["new ID CLASS", "free ID", "mouse ID EVENT X Y", "size ID W H",
                           "paint ID FILE.png", "get ID ATTR", "points ID", "state ID",
                           "bind NAME", "save FILE.json", "load FILE.json", "preset store",
                           "fail alloc N", "trace redraw on", "click ID"]
        listed = run(qurvel, ["run", "--help"], folder).stdout.splitlines()
        for command in script_commands:
            if not any(line.startswith("    " + command) for line in listed):
                failures.append("qurvel run --help does not list %r" % command)

        # (arguments, exit status, the start of what standard error says)
        refusals = [
            (["run", "a.qs", "b.qs"], 2, "usage: qurvel run"),
            (["run", "nosuch.qs"], 2, "qurvel run: cannot open nosuch.qs: No such file"),
            (["reference", "extra"], 2, "qurvel reference: extra operand extra"),
            (["frob"], 2, "qurvel: unknown command: frob"),
            ([], 2, "usage: qurvel [--plugins FOLDER]... COMMAND"),
            (["--plugins"], 2, "qurvel: --plugins needs a folder"),
        ]
        for args, status, head in refusals:
            done = run(qurvel, args, folder)
            what = "qurvel " + " ".join(args)
            if done.returncode != status:
                failures.append("%s: exit status %d, not %d" % (what, done.returncode, status))
            if not done.stderr.startswith(head):
                failures.append("%s: said %r, not %r..." % (what, done.stderr[:80], head))
    for f in failures:
        print("FAIL " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
