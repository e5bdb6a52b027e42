#!/usr/bin/env python3
"""Checks the Pd external: what it exports, what it needs, and that the object's calls of SDK
names that Pd also exports (with other types) never reach Pd's functions.

usage: check_pd_symbols.py EXTERNAL WORLD PD SHARED_NAMES [--loader LOADER] [--expect-fault TEXT]...

- EXTERNAL (qurvel.pd_linux) exports qurvel_setup and no other symbol; every name it imports
  is Pd's (one PD exports), a C library one bound to a GLIBC version no newer than 2.17, or
  cairo's; it needs no C++ runtime.
- LOADER (qurvel~.pd_linux, which opens EXTERNAL for a patch that makes [qurvel~] first)
  exports qurvel_tilde_setup and no other symbol, and binds no GLIBC version newer than 2.17.
- WORLD (the object's files linked with the SDK half) imports no name that PD exports: each
  shared name (SHARED_NAMES, one a line) is defined there as __wrap_NAME, and the list names
  only what Pd does export.
Exit status 0 when all holds, else each fault is printed. With --expect-fault (the check's own
test, on files built wrong on purpose) status 0 means every TEXT was among the faults.
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "plugin"))
from check_symbols import glibc_faults  # noqa: E402

TOOLCHAIN_WEAK = {"__gmon_start__", "_ITM_deregisterTMCloneTable", "_ITM_registerTMCloneTable",
                  "__cxa_finalize"}


def nm(args):
    return subprocess.run(["nm"] + args, check=True, capture_output=True, text=True).stdout


def symbols(path, dynamic):
    defined, undefined = set(), set()
    for line in nm((["-D", "--with-symbol-versions"] if dynamic else []) + [path]).splitlines():
        parts = line.split()
        if len(parts) == 3 and parts[1] not in "Uw":
            defined.add(parts[2])
        elif len(parts) >= 2 and parts[-2] in "Uw":
            undefined.add(parts[-1])
    return defined, undefined


def needed(path):
    out = subprocess.run(["readelf", "-d", "-W", path], check=True, capture_output=True,
                         text=True).stdout
    return [line[line.index("[") + 1:line.rindex("]")] for line in out.splitlines()
            if "(NEEDED)" in line]


def faults_of(external, world, pd, shared_path):
    faults = []
    pd_exports, _ = symbols(pd, True)
    shared = [n.strip() for n in open(shared_path) if n.strip()]
    defined, undefined = symbols(external, True)
    exported = sorted(n for n in defined if "@" not in n)
    if exported != ["qurvel_setup"]:
        faults.append("exports %s" % ", ".join(exported))
    for name in sorted(undefined):
        base = name.split("@")[0]
        if base in TOOLCHAIN_WEAK or base in pd_exports or "@GLIBC" in name \
                or base.startswith("cairo_"):
            continue
        faults.append("imports %s, which Pd does not provide" % name)
    versioned, highest = glibc_faults([(n, "U") for n in undefined])
    faults += versioned
    if highest:
        print("%s: needs glibc %s" % (external, ".".join(map(str, highest))))
    for lib in needed(external):
        if lib.startswith(("libstdc++", "libgcc")):
            faults.append("needs %s" % lib)
    world_defined, world_undefined = symbols(world, False)
    for name in sorted(world_undefined & pd_exports):
        faults.append("the object calls Pd's %s" % name)
    for name in shared:
        if name not in pd_exports:
            faults.append("%s is not Pd's: no need to separate it" % name)
        if "__wrap_" + name not in world_defined:
            faults.append("__wrap_%s is not defined" % name)
    return faults


def loader_faults(loader):
    defined, undefined = symbols(loader, True)
    exported = sorted(n for n in defined if "@" not in n)
    faults = [] if exported == ["qurvel_tilde_setup"] else ["the loader exports %s" % ", ".join(exported)]
    versioned, highest = glibc_faults([(n, "U") for n in undefined])
    if highest:
        print("%s: needs glibc %s" % (loader, ".".join(map(str, highest))))
    return faults + ["the loader " + f for f in versioned]


def main():
    argv = sys.argv[1:]
    expected, loaders = [], []
    for option, into in (("--expect-fault", expected), ("--loader", loaders)):
        while option in argv:
            i = argv.index(option)
            into.append(argv[i + 1])
            del argv[i:i + 2]
    if len(argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    faults = faults_of(*argv)
    for loader in loaders:
        faults += loader_faults(loader)
    if expected:
        missing = [e for e in expected if not any(e in f for f in faults)]
        for e in missing:
            print("expected fault not found: %s" % e)
        if missing:
            print("faults found:\n  " + "\n  ".join(faults))
        return 1 if missing else 0
    for f in faults:
        print(f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
