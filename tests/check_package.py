#!/usr/bin/env python3
"""Checks the package that scripts/package.sh assembled.

usage: check_package.py OUT_DIR SOURCE_DIR BUILD_DIR QURVEL

OUT_DIR holds qurvel/ and qurvel-VERSION.zip. Everything the package must hold is checked:
package-info.json (valid, its version the project's), the plug-ins the builds made, the help
patcher and the reference page (the kept files), one patcher per example that the stand-in
opens, License.md (with the SDK's notice when the SDK's files are in the tree), ReadMe.md, and
a zip holding exactly the folder. A plug-in that this tree does not build yet is skipped with
a note, not failed.
"""
import json
import os
import re
import subprocess
import sys
import tempfile
import zipfile

failures = []


def check(ok, text):
    if not ok:
        failures.append(text)


def main():
    if len(sys.argv) != 5:
        print(__doc__)
        return 2
    out, src, build, qurvel = [os.path.abspath(a) for a in sys.argv[1:]]
    pkg = os.path.join(out, "qurvel")
    m = re.search(r"^project\(qurvel VERSION ([0-9.]+)", open(os.path.join(src, "CMakeLists.txt")).read(), re.M)
    version = m.group(1)

    try:
        info = json.load(open(os.path.join(pkg, "package-info.json")))
    except (OSError, ValueError) as e:
        info = {}
        check(False, f"package-info.json is not valid JSON: {e}")
    for key in ("name", "version", "author", "description", "max_version_min", "platforms", "tags"):
        check(key in info, f"package-info.json has no {key}")
    check(info.get("name") == "qurvel", "package-info.json: name is not qurvel")
    check(info.get("version") == version, f"package-info.json: version {info.get('version')}, not {version}")

    plugins = [("qurvel.mxl_x86_64", os.path.join(build, "externals", "qurvel.mxl_x86_64"),
                "linux-x86_64"),
               ("qurvel.mxe64", os.path.join(src, "build-windows", "externals", "qurvel.mxe64"),
                "windows-x64")]
    for name, built, platform in plugins:
        packed = os.path.join(pkg, "externals", name)
        if not os.path.exists(built) and name == "qurvel.mxe64":
            print(f"SKIP: package: {name}: not built in this tree ({built}), so not checked")
            check(not os.path.exists(packed), f"externals/{name} is packaged but was not built")
            continue
        check(os.path.exists(packed) and open(packed, "rb").read() == open(built, "rb").read(),
              f"externals/{name} is not the built one")
        check(platform in info.get("platforms", []), f"package-info.json: platforms lacks {platform}")

    for kept in ("help/qurvel.maxhelp", "docs/refpages/qurvel.maxref.xml"):
        packed = os.path.join(pkg, kept)
        check(os.path.exists(packed) and open(packed).read() == open(os.path.join(src, kept)).read(),
              f"{kept} is not the kept file")

    examples = sorted(f[:-3] for f in os.listdir(os.path.join(src, "examples")) if f.endswith(".qs"))
    packed = sorted(f[:-7] for f in os.listdir(os.path.join(pkg, "examples")) if f.endswith(".maxpat"))
    check(packed and set(packed) <= set(examples), f"examples/: {packed}, from {examples}")
    for name in packed + ["../help/qurvel"]:
        path = os.path.join(pkg, "examples", name + (".maxpat" if not name.startswith("..") else ".maxhelp"))
        try:
            p = json.load(open(path))["patcher"]
            check(p.get("fileversion") == 1 and p.get("boxes"), f"{path}: not a patcher with boxes")
        except (OSError, ValueError, KeyError) as e:
            check(False, f"{path}: {e}")
            continue
        with tempfile.TemporaryDirectory() as tmp:
            run = subprocess.run([qurvel, "run"], input=f"load {os.path.abspath(path)}\n", text=True,
                                 capture_output=True, cwd=tmp, timeout=120)
        refused = [l for l in run.stdout.splitlines() if l.startswith("host: ") and "kept as" not in l]
        check(run.returncode == 0 and not refused, f"{path}: the stand-in does not open it: {refused}")

    lic = open(os.path.join(pkg, "License.md")).read() if os.path.exists(os.path.join(pkg, "License.md")) else ""
    check(lic.startswith("# License"), "License.md is missing")
    sdk = os.path.join(src, "third_party", "max-sdk-base", "LICENSE.md")
    if os.path.exists(sdk):
        check(open(sdk).read().strip() in lic, "License.md lacks the SDK's notice")
    else:
        print("SKIP: package: the SDK's notice: third_party/max-sdk-base/LICENSE.md is not in this tree")
    readme = os.path.join(pkg, "ReadMe.md")
    check(os.path.exists(readme) and "Packages" in open(readme).read(), "ReadMe.md does not say how to install")

    zpath = os.path.join(out, f"qurvel-{version}.zip")
    try:
        names = set(n for n in zipfile.ZipFile(zpath).namelist() if not n.endswith("/"))
    except (OSError, zipfile.BadZipFile) as e:
        names = set()
        check(False, f"{zpath}: {e}")
    files = set()
    for d, _, fs in os.walk(pkg):
        for f in fs:
            files.add(os.path.relpath(os.path.join(d, f), out).replace(os.sep, "/"))
    check(names == files, f"the zip differs from the folder: {sorted(names ^ files)}")

    for f in failures:
        print(f"FAIL: package: {f}")
    if not failures:
        print(f"PASS: package qurvel {version}: {len(files)} files")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
