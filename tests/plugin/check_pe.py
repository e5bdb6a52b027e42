#!/usr/bin/env python3
"""Checks the Windows plug-in as the host would load it, from objdump's reading of it.

usage: check_pe.py PLUGIN.mxe64

- It exports ext_main and no other name.
- It imports from MaxAPI.dll (the host), KERNEL32.dll and the C runtime's DLL only: no C++
  runtime, no libgcc or winpthread DLL.
Exit status 0 when all holds; otherwise each fault is printed.
"""
import re
import subprocess
import sys

ALLOWED_DLLS = {"maxapi.dll", "kernel32.dll", "msvcrt.dll", "ucrtbase.dll"}


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    plugin = sys.argv[1]
    text = subprocess.run(["x86_64-w64-mingw32-objdump", "-p", plugin], check=True,
                          capture_output=True, text=True).stdout
    faults = []
    dlls = re.findall(r"DLL Name: (\S+)", text)
    for dll in dlls:
        if dll.lower() not in ALLOWED_DLLS and not dll.lower().startswith("api-ms-win-crt-"):
            faults.append("imports from %s" % dll)
    if "MaxAPI.dll" not in dlls:
        faults.append("imports nothing from MaxAPI.dll")
    names = []
    table = text.split("[Ordinal/Name Pointer] Table", 1)
    if len(table) == 2:
        for line in table[1].splitlines()[1:]:
            m = re.match(r"\s*\[\s*\d+\]\s+(\S+)", line)
            if not m:
                break
            names.append(m.group(1))
    if names != ["ext_main"]:
        faults.append("exports %s, not ext_main alone" % (", ".join(names) or "nothing"))
    for f in faults:
        print("%s: %s" % (plugin, f))
    if not faults:
        print("%s: exports ext_main only; imports from %s" % (plugin, ", ".join(dlls)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
