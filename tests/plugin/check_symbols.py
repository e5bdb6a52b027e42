#!/usr/bin/env python3
"""Checks what a Linux plug-in exports, imports and needs, as the host would load it.

usage: check_symbols.py PLUGIN HOST_NAMES [--wrapped] [--expect-fault TEXT]...

- It exports ext_main and no other symbol.
- Every name it imports is a host name (one of HOST_NAMES, one per line, the SDK's list of what
  the host exports) bound to no version, or a C library function bound to a GLIBC version; no
  host name is bound to a C library version (that call would land in the C library). The
  toolchain's own weak references (__gmon_start__, the transactional memory hooks) are allowed.
- No name is bound to a GLIBC version newer than 2.17 (GLIBC_MAX), so that it loads on the
  oldest systems a user may still run (CentOS 7, Debian 8, Ubuntu 14.04 and later).
- It needs libc and libm only: no C++ runtime, no libgcc.
With --wrapped (the counted copy the tests load) the allocator's wrapped names are host names
too, and the C allocator itself must not be imported.
Exit status 0 when all holds; otherwise each fault is printed. With --expect-fault (the check's
own test, on a plug-in built wrong on purpose) status 0 means every TEXT was among the faults.
"""
import subprocess
import sys

TOOLCHAIN_WEAK = {"__gmon_start__", "_ITM_deregisterTMCloneTable", "_ITM_registerTMCloneTable"}
ALLOWED_NEEDED = {"libc.so.6", "libm.so.6"}
ALLOCATOR = {"malloc", "calloc", "realloc", "free"}
GLIBC_MAX = (2, 17)


def glibc_version(version):
    """(2, 29) for "GLIBC_2.29"; None for what is not a GLIBC version."""
    if not version.startswith("GLIBC_"):
        return None
    try:
        return tuple(int(n) for n in version[len("GLIBC_"):].split("."))
    except ValueError:
        return None


def glibc_faults(undefined):
    """The names of (name@version, kind) bound to a GLIBC version newer than GLIBC_MAX, and the
    highest version of all, as a fault each."""
    faults, highest = [], None
    for name, _ in undefined:
        base, version = split_version(name)
        v = glibc_version(version)
        if v is None:
            continue
        highest = max(highest or v, v)
        if v > GLIBC_MAX:
            faults.append("binds %s@%s, newer than glibc %s" % (base, version, ".".join(map(str, GLIBC_MAX))))
    return faults, highest


def dynamic_symbols(path):
    out = subprocess.run(["nm", "-D", "--with-symbol-versions", path], check=True,
                         capture_output=True, text=True).stdout
    defined, undefined = [], []
    for line in out.splitlines():
        parts = line.split()
        if len(parts) == 3:
            defined.append((parts[2], parts[1]))
        elif len(parts) == 2:
            undefined.append((parts[1], parts[0]))
    return defined, undefined


def needed(path):
    out = subprocess.run(["readelf", "-d", "-W", path], check=True, capture_output=True,
                         text=True).stdout
    libs = []
    for line in out.splitlines():
        if "(NEEDED)" in line and "[" in line:
            libs.append(line[line.index("[") + 1:line.rindex("]")])
    return libs


def split_version(name):
    if "@" in name:
        base, _, version = name.partition("@")
        return base, version.lstrip("@")
    return name, ""


def main():
    argv = sys.argv[1:]
    expected = []
    while "--expect-fault" in argv:
        i = argv.index("--expect-fault")
        expected.append(argv[i + 1])
        del argv[i:i + 2]
    args = [a for a in argv if not a.startswith("--")]
    wrapped = "--wrapped" in argv
    if len(args) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    plugin, names_file = args
    host = {line.strip() for line in open(names_file) if line.strip()}
    faults = []
    defined, undefined = dynamic_symbols(plugin)
    exported = sorted(split_version(n)[0] for n, kind in defined)
    if exported != ["ext_main"]:
        faults.append("exports %s, not ext_main alone" % ", ".join(exported))
    for name, kind in undefined:
        base, version = split_version(name)
        if base in TOOLCHAIN_WEAK and kind in ("w", "v"):
            continue
        if base in host:
            if version:
                faults.append("host name %s is bound to %s: the call would land there"
                              % (base, version))
            continue
        if not version.startswith("GLIBC_"):
            faults.append("imports %s, which is neither a host name nor a C library function"
                          % name)
        elif wrapped and base in ALLOCATOR:
            faults.append("the counted copy calls the C library's %s directly" % base)
    versioned, highest = glibc_faults(undefined)
    faults += versioned
    for lib in needed(plugin):
        if lib not in ALLOWED_NEEDED:
            faults.append("needs %s" % lib)
    for f in faults:
        print("%s: %s" % (plugin, f))
    if highest:
        print("%s: needs glibc %s" % (plugin, ".".join(map(str, highest))))
    if expected:
        missing = [e for e in expected if not any(e in f for f in faults)]
        for e in missing:
            print("%s: expected a fault saying %r" % (plugin, e))
        return 1 if missing else 0
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
