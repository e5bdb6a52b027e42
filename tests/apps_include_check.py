#!/usr/bin/env python3
"""The program loads the object at run time and knows it only through its methods: no file
under apps/ may include a header of object/ (the program's own target cannot even find them,
but the tests compile some of its files beside the object). With more arguments, the files
they name (globs under the root) are held to the same: the fixtures, benchmarks and fuzzers
that play the box as a host does."""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".")
patterns = sys.argv[2:] or ["apps/*"]
object_headers = {p.name for p in (root / "object").glob("*.h")}
include = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')
found = []
paths = sorted({p for pattern in patterns for p in root.glob(pattern)})
if not paths:
    found.append(f"no file matches {' '.join(patterns)}")
for path in paths:
    if path.suffix not in (".cpp", ".h"):
        continue
    for n, line in enumerate(path.read_text().splitlines(), 1):
        m = include.match(line)
        if m and pathlib.PurePath(m.group(1)).name in object_headers:
            found.append(f"{path.relative_to(root)}:{n}: includes the object's {m.group(1)}")
for f in found:
    print(f)
sys.exit(1 if found else 0)
