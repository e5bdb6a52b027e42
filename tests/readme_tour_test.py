#!/usr/bin/env python3
"""The tour of README.md shows exactly what the program prints.

Each section of the tour names its example (`examples/NAME.qs`) and shows, in a code block,
lines of that script in their order ("..." stands for lines left out), each followed by
"→ OUTPUT" (or by "→ OUTPUT" alone on the next line, indented) and by further output lines
under it, indented, when the line prints more than one. A line of
the block must be a line of the script, and the output shown beside it must be the whole output
of that line, as `qurvel run` prints it: a line shown without an arrow prints nothing. The
output of one line is what a play of the script up to it prints beyond the play up to the line
before it. A block line whose arrow is followed by words in parentheses is a remark, not
output, and is not compared. A banner the README quotes (`post: qurvel ...`) must be the one
a play begins with.

usage: readme_tour_test.py QURVEL SOURCE_DIR
"""

import os
import re
import subprocess
import sys
import tempfile

ARROW = "→"
SECTION = re.compile(r"^###? .*\(`(examples/[\w-]+\.qs)`\)")


def tour_blocks(readme):
    """[(example path, [(script line or None, [outputs])])] for each tour section's block."""
    blocks, example, inside, rows = [], None, False, []
    for line in readme.splitlines():
        m = SECTION.match(line)
        if m and not inside:
            example = m.group(1)
            continue
        if line.startswith("```"):
            if inside:
                blocks.append((example, rows))
                example, inside, rows = None, False, []
            elif example:
                inside = True
            continue
        if not inside:
            continue
        if line[:1].isspace() and rows and rows[-1][0]:
            # Output of the line above, under it: after an arrow when the line is too long to
            # have it beside it.
            text = line.strip()
            rows[-1][1].append(text[len(ARROW):].strip() if text.startswith(ARROW) else text)
            continue
        script, _, output = line.partition(ARROW)
        script, output = script.strip(), output.strip()
        if not script:
            continue
        if script == "...":
            rows.append((None, []))
        else:
            rows.append((script, [output] if output else []))
    return blocks


def play(qurvel, lines, folder):
    script = os.path.join(folder, "part.qs")
    with open(script, "w", encoding="utf-8") as f:
        f.write("".join(line + "\n" for line in lines))
    done = subprocess.run([qurvel, "run", "part.qs"], cwd=folder, capture_output=True,
                          text=True, timeout=120)
    return done.stdout.splitlines()


def check_block(qurvel, source, example, rows, folder):
    failures = []
    with open(os.path.join(source, example), encoding="utf-8") as f:
        script = f.read().splitlines()
    at = 0          # the next script line a block line may match
    gap = True      # the block's first line may be anywhere; later ones only after "..."
    for shown, outputs in rows:
        if shown is None:
            gap = True
            continue
        found = None
        for i in range(at, len(script)):
            if script[i].strip() == shown:
                found = i
                break
            if not gap and script[i].strip() and not script[i].lstrip().startswith("#"):
                break
        if found is None:
            failures.append("%s: %r is not the script's next line" % (example, shown))
            return failures
        at, gap = found + 1, False
        if len(outputs) == 1 and outputs[0].startswith("("):
            continue
        before = play(qurvel, script[:found], folder)
        after = play(qurvel, script[:found + 1], folder)
        printed = after[len(before):] if after[:len(before)] == before else after
        if printed != outputs:
            failures.append("%s: %r prints %r, the README shows %r"
                            % (example, shown, printed, outputs))
    return failures


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    qurvel, source = os.path.abspath(argv[0]), argv[1]
    with open(os.path.join(source, "README.md"), encoding="utf-8") as f:
        readme = f.read()
    blocks = tour_blocks(readme)
    failures = []
    if not blocks:
        failures.append("README.md has no tour block that names its example")
    with tempfile.TemporaryDirectory(prefix="qurvel-readme-") as folder:
        # The banner that the README quotes is the one a play begins with.
        banner = play(qurvel, [], folder)
        for quoted in re.findall(r"`(post: qurvel [^`]*)`", readme):
            if [quoted] != banner:
                failures.append("README.md quotes the banner %r, a play prints %r"
                                % (quoted, banner))
        for example, rows in blocks:
            failures += check_block(qurvel, source, example, rows, folder)
    for f in failures:
        print("FAIL " + f)
    print("%d tour blocks checked, %d faults" % (len(blocks), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
