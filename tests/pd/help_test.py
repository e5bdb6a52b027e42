#!/usr/bin/env python3
"""Checks the Pd help patch: it names every message and attribute of the class and the mouse's
modifier mapping, and it plays in the real Pd.

usage: help_test.py PD PD_EXTERNAL_DIR HELP.pd REFERENCE.md

- Every message of the reference's message table and every attribute of the class's own
  categories (not those the host adds) is a word of a message box or a comment.
- Played: a copy of the patch where a [loadbang] bangs every message box (of the patch and of
  its subpatches) opens in Pd headless: every box is made, no box reports an error, and the
  boxes answer (their prints show).
"""
import os
import re
import subprocess
import sys
import tempfile

PD_ENV = dict(os.environ)
if os.environ.get("QURVEL_PD_PRELOAD"):
    PD_ENV["LD_PRELOAD"] = os.environ["QURVEL_PD_PRELOAD"]


def reference_names(path):
    text = open(path).read()
    messages = re.findall(r"^\| `([a-z_]+)` \| `?(?:none|A_)", text.split("## Methods the host calls")[0],
                          re.M)
    attrs_part = text.split("## Attributes", 1)[1].split("### Added by the host", 1)[0]
    attributes = re.findall(r"^\| `([a-z_]+)` \|", attrs_part, re.M)
    return messages, attributes


def words_of(patch):
    words = set()
    for m in re.finditer(r"^#X (?:msg|text) -?\d+ -?\d+ (.*?)(?:, f \d+)?;$", patch, re.M):
        words |= set(re.findall(r"[A-Za-z_][A-Za-z_0-9+]*", m.group(1)))
    return words


def with_loadbangs(patch):
    """Every canvas gets a loadbang that bangs each of its message boxes, in the patch's order
    (through a trigger, whose outlets fire right to left)."""
    out, stack = [], []

    def close(frame):
        n, msgs = frame["count"], frame["msgs"]
        lines = ["#X obj 0 0 loadbang;", "#X obj 0 0 t %s;" % " ".join(["b"] * max(1, len(msgs))),
                 "#X connect %d 0 %d 0;" % (n, n + 1)]
        lines += ["#X connect %d %d %d 0;" % (n + 1, len(msgs) - 1 - i, m)
                  for i, m in enumerate(msgs)]
        return lines

    for line in patch.splitlines():
        if line.startswith("#N canvas"):
            stack.append({"count": 0, "msgs": []})
        elif line.startswith("#X restore"):
            out += close(stack.pop())
            stack[-1]["count"] += 1
        elif re.match(r"#X (obj|msg|text|floatatom|symbolatom|listbox) ", line):
            if line.startswith("#X msg "):
                stack[-1]["msgs"].append(stack[-1]["count"])
            stack[-1]["count"] += 1
        out.append(line)
    out += close(stack.pop())
    return "\n".join(out) + "\n"


def main():
    pd, ext_dir, help_path, reference = sys.argv[1:5]
    patch = open(help_path).read()
    faults = []
    messages, attributes = reference_names(reference)
    if len(messages) < 20 or len(attributes) < 30:
        faults.append("the reference's tables were not read: %d messages, %d attributes"
                      % (len(messages), len(attributes)))
    words = words_of(patch)
    for name in messages + attributes:
        if name not in words:
            faults.append("the help does not name %s" % name)
    for gesture in ("shift+drag", "alt+click", "control+click", "control+shift+click",
                    "control+alt+click", "control+alt+double"):
        if gesture not in patch:
            faults.append("the help does not give the mouse gesture %s" % gesture)
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "qurvel-help.pd")
        with open(path, "w") as f:
            f.write(with_loadbangs(patch))
        p = subprocess.run([pd, "-nogui", "-batch", "-noprefs", "-path", ext_dir, "-open", path,
                            "-send", "pd quit"], capture_output=True, text=True, timeout=30,
                           env=PD_ENV)
    log = p.stderr.splitlines()
    if p.returncode:
        faults.append("pd exited with %d" % p.returncode)
    for line in log:
        if "couldn't create" in line or line.startswith("error:"):
            faults.append("in Pd: %s" % line)
    for printer in ("dump:", "sampled:", "to-receive:", "preset:"):
        if not any(l.startswith(printer) for l in log):
            faults.append("nothing reached [print %s]" % printer[:-1])
    for f in faults:
        print(f)
    if faults:
        print("Pd said:\n  " + "\n  ".join(log[:80]))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
