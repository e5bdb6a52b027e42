#!/usr/bin/env python3
"""Installs the Pd download as its ReadMe says, in a home folder of its own, and uses it: the
zip unpacked into ~/.local/lib/pd/extra, a patch with a [qurvel] box opened by Pd with no path
given, and the box's Help asked for as the box's menu asks (Pd must find qurvel-help.pd).

usage: install_test.py PD ZIP
"""
import os
import subprocess
import sys
import tempfile
import zipfile

PATCH = """#N canvas 0 0 400 300 12;
#X obj 10 10 qurvel;
#X obj 10 100 loadbang;
#X msg 10 130 \\; pd-use.pd done-popup 2 15 15 \\; pd quit;
#X connect 1 0 2 0;
"""


def main():
    pd, zpath = sys.argv[1:3]
    faults = []
    with tempfile.TemporaryDirectory() as home:
        extra = os.path.join(home, ".local", "lib", "pd", "extra")
        os.makedirs(extra)
        with zipfile.ZipFile(zpath) as z:
            for info in z.infolist():
                z.extract(info, extra)
                mode = info.external_attr >> 16
                if mode and not info.is_dir():
                    os.chmod(os.path.join(extra, info.filename), mode & 0o777)
        patch = os.path.join(home, "use.pd")
        with open(patch, "w") as f:
            f.write(PATCH)
        env = dict(os.environ, HOME=home)
        p = subprocess.run([pd, "-nogui", "-batch", "-noprefs", "-verbose", "-open", patch],
                           capture_output=True, text=True, timeout=30, env=env, cwd=home)
        said = p.stderr
        if p.returncode:
            faults.append("pd exited with %d" % p.returncode)
        if "couldn't create" in said or "breakpoint functions" not in said:
            faults.append("the installed external did not load")
        helpfile = os.path.join(extra, "qurvel", "qurvel-help.pd")
        if "tried %s and succeeded" % helpfile not in said:
            faults.append("Help on the box did not find %s" % helpfile)
    for f in faults:
        print("FAIL: pd_install: %s" % f)
    if faults:
        print(said[-3000:])
        return 1
    print("pd_install: loaded from ~/.local/lib/pd/extra/qurvel, with its help")
    return 0


if __name__ == "__main__":
    sys.exit(main())
