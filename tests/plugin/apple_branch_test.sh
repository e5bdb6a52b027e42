#!/usr/bin/env bash
# CMakeLists.txt's Apple branch (a Mac with Xcode), built here with stand-ins for a Mac's clang
# driver (tests/plugin/xcode_standin.py, over the tools of scripts/build-mac.sh) and codesign
# (which records how it is called), makes the bundle that build-mac.sh makes: it passes the
# same check, is signed ad hoc after the build, and has the same Info.plist, PkgInfo,
# architectures, lowest macOS, libraries, imports and exports.
# usage: apple_branch_test.sh DIR SOURCE_DIR   (DIR: a finished `scripts/build-mac.sh DIR`)
set -euo pipefail
dir=$(realpath "$1")
src=$(realpath "$2")
source "$dir/obj/toolchain.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/sdk"
cat >"$work/bin/codesign" <<'EOF'
#!/bin/sh
echo "$*" >>"$CODESIGN_LOG"
EOF
chmod +x "$work/bin/codesign"
export QURVEL_ZIG=$zig QURVEL_LD64=$ld64 QURVEL_LIPO=$lipo QURVEL_LIBSYSTEM=$libsystem
export CODESIGN_LOG="$work/codesign.log" PATH="$work/bin:$PATH"
cc="$src/tests/plugin/xcode_standin.py"
# No build type: the one a Mac user gets without asking must make the bundle a user installs.
cmake -S "$src" -B "$work/build" -DCMAKE_SYSTEM_NAME=Darwin -DCMAKE_C_COMPILER="$cc" \
  -DCMAKE_CXX_COMPILER="$cc" -DCMAKE_TRY_COMPILE_TARGET_TYPE=STATIC_LIBRARY \
  -DCMAKE_OSX_SYSROOT="$work/sdk" >"$work/configure.log" ||
  { cat "$work/configure.log"; exit 1; }
cmake --build "$work/build" -j"${JOBS:-2}" >"$work/build.log" || { cat "$work/build.log"; exit 1; }
bundle="$work/build/externals/qurvel.mxo"
python3 "$src/tests/plugin/check_macho.py" "$bundle" "$src" --libsystem "$libsystem"
grep -qxF -- "-s - -f --deep $bundle" "$CODESIGN_LOG" ||
  { echo "FAIL: the bundle is not signed ad hoc after the build: $(cat "$CODESIGN_LOG" 2>/dev/null)"; exit 1; }
python3 - "$bundle" "$dir/externals/qurvel.mxo" "$src/tests/plugin" <<'EOF'
import os, sys
sys.path.insert(0, sys.argv[3])
import check_macho as c

def described(bundle):
    contents = os.path.join(bundle, "Contents")
    slices = {}
    for arch, body in c.slices(open(os.path.join(contents, "MacOS", "qurvel"), "rb").read()):
        m = c.MachO(body)
        slices[arch] = (m.filetype, m.min_macos(), m.dylibs(), sorted(m.imports().items()), sorted(m.exports()))
    return {"Info.plist": open(os.path.join(contents, "Info.plist"), "rb").read(),
            "PkgInfo": open(os.path.join(contents, "PkgInfo"), "rb").read(), "slices": slices}

cmake, script = described(sys.argv[1]), described(sys.argv[2])
differ = [k for k in cmake if cmake[k] != script[k]]
for k in differ:
    print(f"FAIL: the Apple branch's {k} is not build-mac.sh's:\n  {cmake[k]}\n  {script[k]}")
if differ:
    sys.exit(1)
print("PASS: the Apple branch makes the bundle build-mac.sh makes")
EOF
