#!/usr/bin/env python3
"""A stand-in for a Mac's clang driver, so that CMakeLists.txt's Apple branch can be built here.

It understands what CMake passes when it builds the plug-in for the Mac: with -c it compiles
with Zig's clang once for each -arch and joins the objects with llvm-lipo; otherwise it links
each -arch with ld64.lld (-Wl, flags passed on, -mmacosx-version-min as the platform version,
libSystem added as a Mac's driver adds it) and joins the slices. The tools come from the
environment: QURVEL_ZIG, QURVEL_LD64, QURVEL_LIPO, QURVEL_LIBSYSTEM.
"""
import os
import subprocess
import sys
import tempfile

TARGETS = {"x86_64": "x86_64-macos", "arm64": "aarch64-macos"}


def split(argv):
    """(architectures, lowest macOS, the other arguments) of a driver command line."""
    archs, minimum, rest, i = [], None, [], 0
    while i < len(argv):
        a = argv[i]
        if a == "-arch":
            archs.append(argv[i + 1])
            i += 2
            continue
        if a == "-isysroot":
            i += 2
            continue
        if a.startswith("-mmacosx-version-min="):
            minimum = a.split("=", 1)[1]
        else:
            rest.append(a)
        i += 1
    return archs or ["arm64"], minimum or "11.0", rest


def output(args):
    i = args.index("-o")
    return args[i + 1], args[:i] + args[i + 2:]


def run(cmd):
    done = subprocess.run(cmd)
    if done.returncode:
        sys.exit(done.returncode)


def compile_objects(archs, minimum, args, tmp):
    out, args = output(args)
    parts = []
    for arch in archs:
        part = os.path.join(tmp, f"{arch}.o")
        language = "cc" if any(a.endswith(".c") for a in args) else "c++"
        run([os.environ["QURVEL_ZIG"], language, "-target", f"{TARGETS[arch]}.{minimum}"] + args + ["-o", part])
        parts.append(part)
    run([os.environ["QURVEL_LIPO"], "-create"] + parts + ["-output", out])


def link(archs, minimum, args, tmp):
    out, args = output(args)
    flags = []
    for a in args:
        if a.startswith("-Wl,"):
            flags += a[4:].split(",")
        elif a in ("-bundle", "-dylib", "-dynamiclib"):
            flags.append("-dylib" if a == "-dynamiclib" else a)
        elif a.startswith("-") and not a.startswith(("-L", "-l", "-F", "-framework")):
            continue  # compiler flags that CMake repeats on the link line
        else:
            flags.append(a)
    slices = []
    for arch in archs:
        part = os.path.join(tmp, arch, os.path.basename(out))
        os.makedirs(os.path.dirname(part))
        run([os.environ["QURVEL_LD64"], "-arch", arch, "-platform_version", "macos", minimum, minimum]
            + flags + [os.environ["QURVEL_LIBSYSTEM"], "-o", part])
        slices.append(part)
    run([os.environ["QURVEL_LIPO"], "-create"] + slices + ["-output", out])


def main():
    archs, minimum, args = split(sys.argv[1:])
    with tempfile.TemporaryDirectory() as tmp:
        (compile_objects if "-c" in args else link)(archs, minimum, args, tmp)
    return 0


if __name__ == "__main__":
    sys.exit(main())
