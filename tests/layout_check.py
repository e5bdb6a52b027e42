#!/usr/bin/env python3
"""The layout the README and docs/architecture.md describe is the tree's: every path they
name in backquotes exists, every folder at the top of the tree has its row in the
architecture's table, and every file pair of object/ is named in the README's Layout."""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".")
readme = (root / "README.md").read_text()
layout = readme[readme.index("## Layout\n"):]
layout = layout[:layout.find("\n## ", 1)] if "\n## " in layout[1:] else layout
architecture = (root / "docs" / "architecture.md").read_text()

problems = []
path_like = re.compile(r"`([A-Za-z0-9_.~-]+/[A-Za-z0-9_./~*-]*)`")
for name, text in (("README.md Layout", layout), ("docs/architecture.md", architecture)):
    for m in path_like.finditer(text):
        path = m.group(1)
        if "*" in path:
            if not list(root.glob(path)):
                problems.append(f"{name}: `{path}` matches nothing")
        elif not (root / path).exists():
            problems.append(f"{name}: `{path}` is not in the tree")

rows = {m.group(1) for m in re.finditer(r"`([A-Za-z0-9_.-]+)/", architecture)}
for d in sorted(p.name for p in root.iterdir() if p.is_dir()):
    if d.startswith(".") or d.startswith("build") or d == "third_party":
        continue
    if d not in rows:
        problems.append(f"docs/architecture.md: no row for the folder {d}/")

words = set(re.findall(r"[a-z_]+", layout))
families = re.findall(r"\b([a-z]+_)\*", layout)     # "signal_*": every file so named
for header in sorted((root / "object").glob("*.h")):
    stem = header.stem
    if stem in words or any(stem.startswith(f) for f in families):
        continue
    problems.append(f"README.md Layout: object/{header.name} is not named")

for p in problems:
    print(p, file=sys.stderr)
sys.exit(1 if problems else 0)
