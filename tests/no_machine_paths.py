#!/usr/bin/env python3
"""Fails when a committed file holds a path of one machine (one that begins at the folders
tmp, work, root or home of the file system's root): a file, a test or a picture's metadata
that names where somebody built or ran it means nothing elsewhere. The text drawn inside a picture is looked at by eye when it is made.

usage: no_machine_paths.py SOURCE_DIR
"""

import os
import re
import subprocess
import sys

# A path that begins at one of these folders, not a part of a longer word or URL path.
MACHINE_PATH = re.compile(rb"(?<![\w.~/-])/(?:tmp|work|root|home)/")
SKIPPED_DIRS = {".git", "__pycache__"}


def committed_files(source):
    """The files git keeps; without git, every file less the build folders."""
    try:
        done = subprocess.run(["git", "ls-files", "-z"], cwd=source, capture_output=True,
                              check=True)
        return [n for n in done.stdout.decode().split("\0") if n]
    except (OSError, subprocess.CalledProcessError):
        pass
    names = []
    for folder, dirs, files in os.walk(source):
        dirs[:] = [d for d in dirs if d not in SKIPPED_DIRS and not d.startswith("build")]
        names += [os.path.relpath(os.path.join(folder, f), source) for f in files]
    return names


def main(argv):
    if len(argv) != 1:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    source = argv[0]
    found = []
    for name in sorted(committed_files(source)):
        path = os.path.join(source, name)
        if not os.path.isfile(path):
            continue
        with open(path, "rb") as f:
            data = f.read()
        for m in MACHINE_PATH.finditer(data):
            line = data.count(b"\n", 0, m.start()) + 1
            end = m.end()
            while end < len(data) and end - m.start() < 60 and data[end:end + 1] not in b" \t\n\"'":
                end += 1
            found.append("%s:%d: %s" % (name, line,
                                        data[m.start():end].decode("utf-8", "replace")))
    for f in found:
        print(f)
    if found:
        print("%d machine paths in committed files" % len(found))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
