#!/usr/bin/env python3
"""Checks the Windows plug-in as the host would load it, from objdump's reading of it.

usage: check_pe.py PLUGIN.mxe64 [--version X.Y.Z]

- It exports ext_main and no other name.
- It imports from MaxAPI.dll (the host), MaxAudio.dll (the host's audio API, for the signal
  object), KERNEL32.dll and the C runtime's DLL only: no C++
  runtime, no libgcc or winpthread DLL.
- It carries a version resource (VS_VERSION_INFO) whose file version is X.Y.Z.0 when given.
- It is stripped (no debugging sections, no symbol table) and carries no time stamp of its link
  (the file header's and the export directory's are 0), so that two builds of one tree are the
  same bytes.
Exit status 0 when all holds; otherwise each fault is printed.
"""
import re
import struct
import subprocess
import sys

ALLOWED_DLLS = {"maxapi.dll", "maxaudio.dll", "kernel32.dll", "msvcrt.dll", "ucrtbase.dll"}


RT_VERSION = 16
FIXED_FILE_INFO_SIGNATURE = 0xFEEF04BD


def version_resource(data):
    """The file version (four numbers) of the PE file's version resource; None without one."""
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    if data[pe:pe + 4] != b"PE\0\0":
        return None
    sections, optional_size = struct.unpack_from("<H12xH", data, pe + 6)
    optional = pe + 24
    if struct.unpack_from("<H", data, optional)[0] != 0x20B:      # PE32+
        return None
    rsrc_rva, rsrc_size = struct.unpack_from("<II", data, optional + 112 + 2 * 8)
    if not rsrc_rva:
        return None

    def offset_of(rva):
        for i in range(sections):
            at = optional + optional_size + 40 * i
            size, address, raw_size, raw = struct.unpack_from("<IIII", data, at + 8)
            if address <= rva < address + max(size, raw_size):
                return raw + rva - address
        return None

    base = offset_of(rsrc_rva)
    if base is None:
        return None

    def entries(directory):
        named, numbered = struct.unpack_from("<HH", data, base + directory + 12)
        for i in range(named + numbered):
            name, target = struct.unpack_from("<II", data, base + directory + 16 + 8 * i)
            yield name, target

    for name, target in entries(0):
        if name != RT_VERSION or not target & 0x80000000:
            continue
        level = target & 0x7FFFFFFF
        # the resource's name, then its language, then the data entry
        for _, by_name in entries(level):
            for _, leaf in entries(by_name & 0x7FFFFFFF):
                data_rva, data_size = struct.unpack_from("<II", data, base + leaf)
                info = offset_of(data_rva)
                block = data[info:info + data_size]
                key = "VS_VERSION_INFO".encode("utf-16-le")
                at = block.find(key)
                if at < 0:
                    return None
                fixed = block.find(struct.pack("<I", FIXED_FILE_INFO_SIGNATURE), at)
                if fixed < 0:
                    return None
                ms, ls = struct.unpack_from("<II", block, fixed + 8)
                return (ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF)
    return None


def main():
    args = sys.argv[1:]
    version = None
    if len(args) == 3 and args[1] == "--version":
        version = tuple(int(v) for v in args[2].split(".")) + (0,)
        args = args[:1]
    if len(args) != 1:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    plugin = args[0]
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
    headers = subprocess.run(["x86_64-w64-mingw32-objdump", "-h", plugin], check=True,
                             capture_output=True, text=True).stdout
    debug = re.findall(r"^\s*\d+\s+(\.debug\S*)", headers, re.M)
    if debug:
        faults.append("carries debugging sections (%s): it is not stripped" % ", ".join(debug))
    with open(plugin, "rb") as f:
        data = f.read()
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    stamp, symbols = struct.unpack_from("<II", data, pe + 8)
    if symbols:
        faults.append("carries a symbol table: it is not stripped")
    if stamp:
        faults.append("carries the time of its link in its file header (%08x): two builds differ" % stamp)
    m = re.search(r"^Time/Date stamp\s+(\S+)$", text, re.M)
    if m and int(m.group(1), 16):
        faults.append("carries the time of its link in its export directory (%s): two builds differ"
                      % m.group(1))
    found = version_resource(data)
    if found is None:
        faults.append("carries no version resource")
    elif version and found != version:
        faults.append("has file version %s, not %s" % (".".join(map(str, found)),
                                                       ".".join(map(str, version))))
    for f in faults:
        print("%s: %s" % (plugin, f))
    if not faults:
        print("%s: exports ext_main only; imports from %s; version %s"
              % (plugin, ", ".join(dlls), ".".join(map(str, found))))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
