#!/usr/bin/env python3
"""Checks the package that scripts/package.sh assembled.

usage: check_package.py OUT_DIR SOURCE_DIR BUILD_DIR QURVEL WINDOWS_BUILD_DIR MAC_BUILD_DIR

OUT_DIR holds qurvel/ and qurvel-VERSION.zip. Everything the package must hold is checked:
package-info.json (the fields the SDK's script/max-package.cmake reads and the host's package
manager shows, its version the project's and its lowest macOS the Mac plug-in's), the three
plug-ins as their builds made them (the Mac bundle file by file, with its run bits), the help
patcher and the reference page (the kept files), one patcher per example that the stand-in
opens, License.md (with the SDK's notice when the SDK's files are in the tree, naming no folder
the package lacks), icon.png (painted by the object from scripts/icon.qs), ReadMe.md (how to
install, what is signed, and what a Mac user of Max 8 or 9 does about the quarantine mark), and
a zip holding exactly the
folder, each entry with its mode and links as links. Beside it, pd/qurvel/ and
qurvel-pd-VERSION-linux-x86_64.zip: the Pd external as built (BUILD_DIR/pd), its help patch
(the kept file), the licence, a ReadMe that says how to install it, and a zip of that folder.
"""
import json
import os
import re
import stat
import subprocess
import sys
import tempfile
import zipfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "plugin"))
import check_macho  # noqa: E402

failures = []


def check(ok, text):
    if not ok:
        failures.append(text)


def tree(top):
    """{relative path: (mode, bytes or link target)} of everything under TOP, TOP itself included."""
    found = {}
    for folder, dirs, files in os.walk(top):
        for entry in [folder] + [os.path.join(folder, n) for n in files + dirs]:
            st = os.lstat(entry)
            if stat.S_ISLNK(st.st_mode):
                content = os.readlink(entry)
            elif stat.S_ISREG(st.st_mode):
                content = open(entry, "rb").read()
            else:
                content = None
            found[os.path.relpath(entry, os.path.dirname(top))] = (st.st_mode, content)
    return found


def check_info(info, version, pkg):
    strings = ("name", "displayname", "version", "author", "description", "website", "max_version_min",
               "homepatcher")
    for key in strings:
        check(isinstance(info.get(key), str), f"package-info.json has no {key} text")
    check(info.get("name") == "qurvel", "package-info.json: name is not qurvel")
    check(info.get("version") == version, f"package-info.json: version {info.get('version')}, not {version}")
    tags = info.get("tags")
    check(isinstance(tags, list) and tags and all(isinstance(t, str) for t in tags),
          "package-info.json: tags is not a list of words")
    check(os.path.exists(os.path.join(pkg, "help", str(info.get("homepatcher")))),
          f"package-info.json: the home patcher {info.get('homepatcher')} is not in help/")
    systems = info.get("os") if isinstance(info.get("os"), dict) else {}
    for system in ("macintosh", "windows"):
        entry = systems.get(system)
        check(isinstance(entry, dict) and isinstance(entry.get("platform"), list) and entry["platform"]
              and isinstance(entry.get("min_version"), str),
              f"package-info.json: os has no {system} entry with a platform list and a min_version")
    extra = info.get("package_extra") if isinstance(info.get("package_extra"), dict) else {}
    for key in ("reverse_domain", "copyright"):
        check(isinstance(extra.get(key), str) and extra.get(key), f"package-info.json: package_extra has no {key}")
    return systems


def check_zip(zpath, folder):
    """The zip holds exactly the folder, each entry with its content and mode, links as links."""
    try:
        entries = {}
        with zipfile.ZipFile(zpath) as z:
            for i in z.infolist():
                mode = i.external_attr >> 16
                entries[i.filename.rstrip("/")] = (mode, z.read(i) if stat.S_ISREG(mode) else
                                                   z.read(i).decode() if stat.S_ISLNK(mode) else None)
    except (OSError, zipfile.BadZipFile) as e:
        entries = {}
        check(False, f"{zpath}: {e}")
    files = tree(folder)
    differ = sorted(n for n in set(entries) | set(files) if entries.get(n) != files.get(n))
    check(not differ, f"{os.path.basename(zpath)} differs from the folder (content, mode or link): {differ}")
    return files


def main():
    if len(sys.argv) != 7:
        print(__doc__)
        return 2
    out, src, build, qurvel, windows, mac = [os.path.abspath(a) for a in sys.argv[1:]]
    pkg = os.path.join(out, "qurvel")
    m = re.search(r"^project\(qurvel VERSION ([0-9.]+)", open(os.path.join(src, "CMakeLists.txt")).read(), re.M)
    version = m.group(1)

    try:
        info = json.load(open(os.path.join(pkg, "package-info.json")))
    except (OSError, ValueError) as e:
        info = {}
        check(False, f"package-info.json is not valid JSON: {e}")
    systems = check_info(info, version, pkg)

    for name, built in (("qurvel.mxl_x86_64", os.path.join(build, "externals", "qurvel.mxl_x86_64")),
                        ("qurvel.mxe64", os.path.join(windows, "externals", "qurvel.mxe64"))):
        packed = os.path.join(pkg, "externals", name)
        check(os.path.exists(packed) and os.path.exists(built)
              and open(packed, "rb").read() == open(built, "rb").read(),
              f"externals/{name} is not the built one ({built})")
    bundle = os.path.join(pkg, "externals", "qurvel.mxo")
    built = os.path.join(mac, "externals", "qurvel.mxo")
    packed_tree = tree(bundle) if os.path.isdir(bundle) else {}
    check(packed_tree and packed_tree == tree(built),
          f"externals/qurvel.mxo is not the built bundle ({built}), file by file with modes")
    binary = os.path.join(bundle, "Contents", "MacOS", "qurvel")
    check(os.path.exists(binary) and os.stat(binary).st_mode & 0o111, "the Mac plug-in is not executable")
    if os.path.exists(binary):
        minimums = {check_macho.MachO(body).min_macos() for _, body in check_macho.slices(open(binary, "rb").read())}
        mac_min = systems.get("macintosh", {}).get("min_version") if isinstance(systems.get("macintosh"), dict) else None
        check(minimums == {mac_min}, f"package-info.json: macintosh min_version {mac_min}, the plug-in's {minimums}")
        # The package manager's names for the slices' architectures.
        names = {"x86_64": "x64", "arm64": "aarch64"}
        archs = sorted(names.get(arch, arch) for arch, _ in check_macho.slices(open(binary, "rb").read()))
        mac_platforms = systems.get("macintosh", {}).get("platform") if isinstance(systems.get("macintosh"), dict) else None
        check(isinstance(mac_platforms, list) and sorted(mac_platforms) == archs,
              f"package-info.json: macintosh platforms {mac_platforms}, the plug-in's {archs}")

    for kept in ("help/qurvel.maxhelp", "docs/refpages/qurvel.maxref.xml", "help/qurvel~.maxhelp",
                 "docs/refpages/qurvel~.maxref.xml", "init/qurvel-objectmappings.txt"):
        packed = os.path.join(pkg, kept)
        check(os.path.exists(packed) and open(packed).read() == open(os.path.join(src, kept)).read(),
              f"{kept} is not the kept file")

    examples = sorted(f[:-3] for f in os.listdir(os.path.join(src, "examples")) if f.endswith(".qs"))
    packed = sorted(f[:-7] for f in os.listdir(os.path.join(pkg, "examples")) if f.endswith(".maxpat"))
    check(packed and set(packed) <= set(examples), f"examples/: {packed}, from {examples}")
    mapping = os.path.join(pkg, "init", "qurvel-objectmappings.txt")
    check(os.path.exists(mapping) and "max objectfile qurvel~ qurvel;" in open(mapping).read(),
          "init/qurvel-objectmappings.txt does not map qurvel~ to the qurvel plug-in")
    for name in packed + ["../help/qurvel", "../help/qurvel~"]:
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
    # Every folder or file the licence names (a/b/ or a/b.md, not and/or) is one the package holds (and the Pd package,
    # which carries the same licence): none of the source tree's.
    for package in (pkg, os.path.join(out, "pd", "qurvel")):
        for path in re.findall(r"(?<![\w:/.-])((?:[\w.-]+/)+(?:[\w-]+\.\w+)?)(?![\w/])", lic):
            check(os.path.exists(os.path.join(package, path)),
                  f"License.md names {path}, which {os.path.relpath(package, out)}/ does not hold")
    # The package manager's picture: the one the object paints from scripts/icon.qs.
    icon = os.path.join(pkg, "icon.png")
    with tempfile.TemporaryDirectory() as tmp:
        subprocess.run([qurvel, "run", os.path.join(src, "scripts", "icon.qs")], cwd=tmp,
                       capture_output=True, timeout=120)
        painted = os.path.join(tmp, "icon.png")
        painted = open(painted, "rb").read() if os.path.exists(painted) else b""
    packed = open(icon, "rb").read() if os.path.exists(icon) else b""
    check(packed.startswith(b"\x89PNG\r\n\x1a\n") and packed == painted,
          "icon.png is missing, or is not the picture scripts/icon.qs paints")
    readme = open(os.path.join(pkg, "ReadMe.md")).read() if os.path.exists(os.path.join(pkg, "ReadMe.md")) else ""
    check("Packages" in readme, "ReadMe.md does not say how to install")
    check("xattr -dr com.apple.quarantine" in readme, "ReadMe.md does not say how a Mac user clears the quarantine")
    for host in ("Max 8", "Max 9"):
        folder = "~/Documents/%s/Packages/qurvel" % host.replace(" ", "\\ ")
        check(any(l.strip().startswith("xattr -dr com.apple.quarantine " + folder) for l in readme.splitlines()),
              f"ReadMe.md's quarantine step does not name the folder of {host}: {folder}")
    # What is signed: every slice of the bundle's program, as the check of the bundle found.
    if os.path.exists(binary):
        archs = [arch for arch, _ in check_macho.slices(open(binary, "rb").read())]
        signed = [arch for arch, body in check_macho.slices(open(binary, "rb").read())
                  if check_macho.MachO(body).signature() is not None]
        check(signed == archs, f"the Mac plug-in's slices {archs}, signed {signed}")
        flat = " ".join(readme.split())
        check("signed ad hoc" in flat and all(arch in flat for arch in archs)
              and "each slice is signed ad hoc" in flat,
              f"ReadMe.md does not say that each slice ({', '.join(archs)}) is signed ad hoc")

    files = check_zip(os.path.join(out, f"qurvel-{version}.zip"), pkg)

    pd_pkg = os.path.join(out, "pd", "qurvel")
    for name, kept in (("qurvel.pd_linux", os.path.join(build, "pd", "qurvel.pd_linux")),
                       ("qurvel~.pd_linux", os.path.join(build, "pd", "qurvel~.pd_linux")),
                       ("qurvel-help.pd", os.path.join(src, "hosts", "pd", "qurvel-help.pd")),
                       ("qurvel~-help.pd", os.path.join(src, "hosts", "pd", "qurvel~-help.pd")),
                       ("License.md", os.path.join(pkg, "License.md"))):
        packed = os.path.join(pd_pkg, name)
        check(os.path.exists(packed) and os.path.exists(kept)
              and open(packed, "rb").read() == open(kept, "rb").read(),
              f"pd/qurvel/{name} is not {kept}")
    pd_readme = os.path.join(pd_pkg, "ReadMe.md")
    pd_readme = open(pd_readme).read() if os.path.exists(pd_readme) else ""
    check("~/.local/lib/pd/extra" in pd_readme and "Preferences > Path" in pd_readme,
          "pd/qurvel/ReadMe.md does not say how to install the external")
    files.update(check_zip(os.path.join(out, f"qurvel-pd-{version}-linux-x86_64.zip"), pd_pkg))

    for f in failures:
        print(f"FAIL: package: {f}")
    if not failures:
        print(f"PASS: package qurvel {version}: {len(files)} files and folders")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
