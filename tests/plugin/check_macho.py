#!/usr/bin/env python3
"""Checks a Mac plug-in bundle as the host and macOS would load it.

usage: check_macho.py BUNDLE SOURCE_DIR --libsystem TBD [--expect-fault TEXT]...

BUNDLE is a qurvel.mxo folder: Contents/Info.plist names the executable Contents/MacOS/NAME,
which is a universal file with one slice per architecture in SOURCE_DIR/cmake/object-flags.txt.
Each slice must be:
- a bundle (MH_BUNDLE) with two-level namespace bindings, for the lowest macOS in that file;
- loading the host's framework (the install name of the SDK's MaxAPI stub), its audio framework
  (the MaxAudioAPI stub's, for the signal object) and libSystem only: no C++ runtime, nothing
  else;
- importing only names that the library it binds them to exports (the SDK's stubs, or libSystem
  as the text stub TBD lists it), or, left to the host at load (flat lookup), names of the
  SDK's host list (c74_linker_flags.txt); no name of the host's framework is bound to libSystem;
- exporting _ext_main and nothing else, with no debugging entries (which name the build's files);
- signed ad hoc, every slice (macOS requires it of arm64; an Intel Mac checks the x86_64 one):
  a code directory whose page hashes match the slice's bytes, so nothing touched it after
  linking.
The bundle also holds the SDK's PkgInfo, and its Info.plist is the host's plug-in type.
Exit status 0 when all holds; otherwise each fault is printed. With --expect-fault (the check's
own test, on bundles built wrong on purpose) status 0 means every TEXT was among the faults.
"""
import hashlib
import os
import plistlib
import re
import struct
import sys

CPU = {0x01000007: "x86_64", 0x0100000C: "arm64"}
MH_MAGIC_64, FAT_MAGIC = 0xFEEDFACF, 0xCAFEBABE
MH_BUNDLE, MH_TWOLEVEL, MH_FORCE_FLAT = 8, 0x80, 0x100
LC_SYMTAB, LC_LOAD_DYLIB, LC_ID_DYLIB, LC_CODE_SIGNATURE = 0x2, 0xC, 0xD, 0x1D
LC_VERSION_MIN_MACOSX, LC_BUILD_VERSION = 0x24, 0x32
LC_DYLD_INFO_ONLY, LC_DYLD_EXPORTS_TRIE = 0x80000022, 0x80000033
DYLIB_LOADS = {LC_LOAD_DYLIB, 0x80000018, 0x8000001F, 0x20, 0x80000023}  # plain, weak, re-export, lazy, upward
N_EXT, N_PEXT, N_TYPE, N_UNDF, N_STAB = 0x01, 0x10, 0x0E, 0x00, 0xE0
DYNAMIC_LOOKUP = 0xFE
LIBSYSTEM = "/usr/lib/libSystem.B.dylib"
CS_ADHOC = 0x2


def slices(data):
    """(arch, bytes) for each slice of a universal or thin Mach-O file."""
    if len(data) >= 8 and struct.unpack(">I", data[:4])[0] == FAT_MAGIC:
        count = struct.unpack(">I", data[4:8])[0]
        out = []
        for i in range(count):
            cpu, _, offset, size, _ = struct.unpack(">iiIII", data[8 + 20 * i:28 + 20 * i])
            out.append((CPU.get(cpu & 0xFFFFFFFF, hex(cpu & 0xFFFFFFFF)), data[offset:offset + size]))
        return out
    if len(data) >= 8 and struct.unpack("<I", data[:4])[0] == MH_MAGIC_64:
        cpu = struct.unpack("<I", data[4:8])[0]
        return [(CPU.get(cpu, hex(cpu)), data)]
    return []


class MachO:
    def __init__(self, data):
        self.data = data
        _, _, _, self.filetype, ncmds, _, self.flags, _ = struct.unpack("<IiiIIIII", data[:32])
        self.commands = []
        at = 32
        for _ in range(ncmds):
            cmd, size = struct.unpack("<II", data[at:at + 8])
            self.commands.append((cmd, data[at:at + size]))
            at += size

    def dylibs(self):
        out = []
        for cmd, body in self.commands:
            if cmd in DYLIB_LOADS:
                name_at = struct.unpack("<I", body[8:12])[0]
                out.append(body[name_at:].split(b"\0")[0].decode())
        return out

    def install_name(self):
        for cmd, body in self.commands:
            if cmd == LC_ID_DYLIB:
                name_at = struct.unpack("<I", body[8:12])[0]
                return body[name_at:].split(b"\0")[0].decode()
        return None

    def min_macos(self):
        for cmd, body in self.commands:
            if cmd == LC_BUILD_VERSION:
                platform, minos = struct.unpack("<II", body[8:16])
                if platform == 1:
                    return version_text(minos)
            if cmd == LC_VERSION_MIN_MACOSX:
                return version_text(struct.unpack("<I", body[8:12])[0])
        return None

    def symbols(self):
        """(name, n_type, n_desc) of every symbol table entry that is not a debugging one."""
        for cmd, body in self.commands:
            if cmd == LC_SYMTAB:
                symoff, nsyms, stroff, _ = struct.unpack("<IIII", body[8:24])
                for i in range(nsyms):
                    strx, n_type, _, n_desc, _ = struct.unpack("<IBBHQ", self.data[symoff + 16 * i:symoff + 16 * i + 16])
                    if n_type & N_STAB:
                        continue
                    yield self.data[stroff + strx:].split(b"\0")[0].decode(), n_type, n_desc

    def debug_entries(self):
        """How many debugging entries (stabs) the symbol table holds: they name the build's files."""
        count = 0
        for cmd, body in self.commands:
            if cmd == LC_SYMTAB:
                symoff, nsyms = struct.unpack("<II", body[8:16])
                count += sum(1 for i in range(nsyms) if self.data[symoff + 16 * i + 4] & N_STAB)
        return count

    def imports(self):
        """{name: library ordinal} of the names it leaves to others."""
        return {name: (desc >> 8) & 0xFF for name, typ, desc in self.symbols()
                if typ & N_TYPE == N_UNDF and typ & N_EXT}

    def exports(self):
        """Every name another image can bind: the export trie's and the symbol table's."""
        names = {name for name, typ, _ in self.symbols()
                 if typ & N_TYPE != N_UNDF and typ & N_EXT and not typ & N_PEXT}
        for cmd, body in self.commands:
            if cmd == LC_DYLD_INFO_ONLY:
                off, size = struct.unpack("<II", body[40:48])
            elif cmd == LC_DYLD_EXPORTS_TRIE:
                off, size = struct.unpack("<II", body[8:16])
            else:
                continue
            if size:
                names |= trie_names(self.data[off:off + size])
        return names

    def signature(self):
        for cmd, body in self.commands:
            if cmd == LC_CODE_SIGNATURE:
                off, size = struct.unpack("<II", body[8:16])
                return off, self.data[off:off + size]
        return None


def version_text(v):
    return f"{v >> 16}.{(v >> 8) & 0xFF}" + (f".{v & 0xFF}" if v & 0xFF else "")


def uleb(data, at):
    value = shift = 0
    while True:
        b = data[at]
        at += 1
        value |= (b & 0x7F) << shift
        shift += 7
        if not b & 0x80:
            return value, at


def trie_names(trie):
    names, todo, seen = set(), [(0, "")], set()
    while todo:
        node, prefix = todo.pop()
        if node in seen or node >= len(trie):
            continue
        seen.add(node)
        info, at = uleb(trie, node)
        if info:
            names.add(prefix)
        at += info
        count = trie[at]
        at += 1
        for _ in range(count):
            end = trie.index(b"\0", at)
            edge = trie[at:end].decode()
            child, at = uleb(trie, end + 1)
            todo.append((child, prefix + edge))
    return names


def signature_faults(data, sig_off, blob):
    """What is wrong with an embedded signature: an empty list when its page hashes match."""
    if len(blob) < 12 or struct.unpack(">I", blob[:4])[0] != 0xFADE0CC0:
        return ["its signature is not a signature blob"]
    count = struct.unpack(">I", blob[8:12])[0]
    for i in range(count):
        slot, off = struct.unpack(">II", blob[12 + 8 * i:20 + 8 * i])
        if slot != 0:
            continue
        cd = blob[off:]
        magic, _, _, flags, hash_off, _, _, n_code, code_limit = struct.unpack(">IIIIIIIII", cd[:36])
        hash_size, hash_type, _, page_log = struct.unpack(">BBBB", cd[36:40])
        if magic != 0xFADE0C02:
            return ["its signature has no code directory"]
        algorithm = {1: hashlib.sha1, 2: hashlib.sha256}.get(hash_type)
        if algorithm is None:
            return [f"its code directory uses hash type {hash_type}"]
        faults = []
        if not flags & CS_ADHOC:
            faults.append("its signature is not ad-hoc")
        page = 1 << page_log
        if code_limit != sig_off or n_code != (code_limit + page - 1) // page:
            faults.append("its signature does not cover the whole binary")
        for p in range(n_code):
            want = cd[hash_off + p * hash_size:hash_off + (p + 1) * hash_size]
            if algorithm(data[p * page:min((p + 1) * page, code_limit)]).digest()[:hash_size] != want:
                faults.append(f"its signature's hash of page {p} does not match")
                break
        return faults
    return ["its signature has no code directory"]


def tbd_exports(path, arch):
    """The names a text stub (.tbd) exports for ARCH on macOS, from each of its documents."""
    names = set()
    for doc in open(path, encoding="utf-8").read().split("--- !tapi-tbd")[1:]:
        for section in re.split(r"^(?=[a-z-]+:)", doc, flags=re.M):
            if not section.startswith(("exports:", "reexports:")):
                continue
            for entry in re.split(r"-\s+targets:", section)[1:]:
                targets = re.match(r"\s*\[(.*?)\]", entry, re.S).group(1)
                if f"{arch}-macos" not in [t.strip() for t in targets.split(",")]:
                    continue
                for m in re.finditer(r"\b(?:symbols|weak-symbols):\s*\[(.*?)\]", entry, re.S):
                    names |= {s.strip().strip("'") for s in m.group(1).split(",") if s.strip()}
    return names


def main():
    argv = sys.argv[1:]
    expected, libsystem = [], None
    while "--expect-fault" in argv:
        i = argv.index("--expect-fault")
        expected.append(argv[i + 1])
        del argv[i:i + 2]
    if "--libsystem" in argv:
        i = argv.index("--libsystem")
        libsystem = argv[i + 1]
        del argv[i:i + 2]
    if len(argv) != 2 or libsystem is None:
        print(__doc__, file=sys.stderr)
        return 2
    bundle, src = argv
    flags = dict(re.findall(r"^([a-z_]+):[ \t]*(.*)$", open(os.path.join(src, "cmake/object-flags.txt")).read(), re.M))
    archs, min_version = flags["mac_architectures"].split(), flags["mac_min_version"]
    sdk = os.path.join(src, "third_party/max-sdk-base")
    includes = os.path.join(sdk, "c74support/max-includes")
    host_list = set(re.findall(r"-U,(_[A-Za-z0-9_]+)", open(os.path.join(includes, "c74_linker_flags.txt")).read()))
    stub = dict(slices(open(os.path.join(includes, "MaxAPI.framework/Versions/A/MaxAPI"), "rb").read()))
    audio_stub = dict(slices(open(os.path.join(sdk, "c74support/msp-includes",
                                               "MaxAudioAPI.framework/Versions/A/MaxAudioAPI"), "rb").read()))

    faults = []
    contents = os.path.join(bundle, "Contents")
    try:
        plist = plistlib.load(open(os.path.join(contents, "Info.plist"), "rb"))
    except (OSError, plistlib.InvalidFileException) as e:
        plist = {}
        faults.append(f"Info.plist: {e}")
    if plist and plist.get("CFBundlePackageType") != "iLaX":
        faults.append("Info.plist: the package type is not the host's plug-in type iLaX")
    pkginfo = os.path.join(contents, "PkgInfo")
    if not os.path.exists(pkginfo) or open(pkginfo, "rb").read() != open(os.path.join(sdk, "script/PkgInfo"), "rb").read():
        faults.append("PkgInfo is not the SDK's")
    binary = os.path.join(contents, "MacOS", plist.get("CFBundleExecutable", os.path.basename(bundle).split(".")[0]))
    data = open(binary, "rb").read() if os.path.exists(binary) else b""
    found = slices(data)
    if sorted(a for a, _ in found) != sorted(archs):
        faults.append(f"{os.path.basename(binary)} holds slices {[a for a, _ in found]}, not {archs}")

    for arch, body in found:
        if arch not in stub:
            continue
        m = MachO(body)
        host = MachO(stub[arch])
        framework = host.install_name()
        audio = MachO(audio_stub[arch]) if arch in audio_stub else None
        audio_framework = audio.install_name() if audio else None
        if m.filetype != MH_BUNDLE:
            faults.append(f"{arch}: not a bundle (file type {m.filetype})")
        if not m.flags & MH_TWOLEVEL or m.flags & MH_FORCE_FLAT:
            faults.append(f"{arch}: not two-level namespace")
        if m.min_macos() != min_version:
            faults.append(f"{arch}: lowest macOS {m.min_macos()}, not {min_version}")
        dylibs = m.dylibs()
        for lib in dylibs:
            if lib not in (framework, audio_framework, LIBSYSTEM):
                faults.append(f"{arch}: loads {lib}")
        if framework not in dylibs:
            faults.append(f"{arch}: does not load the host's framework {framework}")
        system = tbd_exports(libsystem, arch)
        host_exports = host.exports()
        audio_exports = audio.exports() if audio else set()
        for name, ordinal in sorted(m.imports().items()):
            lib = dylibs[ordinal - 1] if 0 < ordinal <= len(dylibs) else None
            if ordinal == DYNAMIC_LOOKUP:
                if name not in host_list:
                    faults.append(f"{arch}: {name} is left to the host but is not a host name")
            elif lib == framework:
                if name not in host_exports:
                    faults.append(f"{arch}: {name} is bound to the host's framework, which does not export it")
            elif lib == audio_framework:
                if name not in audio_exports:
                    faults.append(f"{arch}: {name} is bound to the host's audio framework, which does not export it")
            elif lib == LIBSYSTEM:
                if name in host_exports or name in audio_exports:
                    faults.append(f"{arch}: host name {name} is bound to libSystem")
                elif name not in system:
                    faults.append(f"{arch}: {name} is bound to libSystem, which does not export it")
            else:
                faults.append(f"{arch}: {name} is bound to {lib or f'library ordinal {ordinal}'}")
        if m.debug_entries():
            faults.append(f"{arch}: carries {m.debug_entries()} debugging entries naming the build's files")
        exports = sorted(m.exports())
        if exports != ["_ext_main"]:
            faults.append(f"{arch}: exports {', '.join(exports) or 'nothing'}")
        sig = m.signature()
        if sig is None:
            faults.append(f"{arch}: has no code signature")
        else:
            faults.extend(f"{arch}: {f}" for f in signature_faults(body, *sig))

    if expected:
        missing = [e for e in expected if not any(e in f for f in faults)]
        for f in faults:
            print(f"found: {f}")
        for e in missing:
            print(f"FAIL: check_macho: the fault '{e}' was not found")
        return 1 if missing else 0
    for f in faults:
        print(f"FAIL: {bundle}: {f}")
    if faults:
        return 1
    print(f"{bundle}: {'+'.join(a for a, _ in found)} bundle for macOS {min_version}, exports _ext_main "
          f"only, loads the host's frameworks and libSystem only, every slice signed ad hoc")
    return 0


if __name__ == "__main__":
    sys.exit(main())
