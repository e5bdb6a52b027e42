#!/usr/bin/env bash
# The Mac plug-in check's own test: bundles built wrong on purpose, with the objects, tools and
# flags of a finished `scripts/build-mac.sh DIR`, and every fault each holds is found.
# usage: check_macho_test.sh DIR SOURCE_DIR
set -euo pipefail
dir=$1
src=$2
# zig, ld64, lipo, min, link_flags, libsystem: as build-mac.sh used them.
source "$dir/obj/toolchain.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
good="$dir/externals/qurvel.mxo"
check() { python3 "$src/tests/plugin/check_macho.py" "$1" "$src" --libsystem "$libsystem" "${@:2}"; }
bundle() {
  mkdir -p "$work/$1.mxo/Contents/MacOS"
  cp "$good/Contents/Info.plist" "$good/Contents/PkgInfo" "$work/$1.mxo/Contents/"
}

# Linked wrong: a library rather than a bundle, for an older macOS, one slice only, a second
# export, a name left to the host that is not one of the host's, a C++ runtime, no signature,
# and a file compiled with debugging information.
cat >"$work/faulty.cpp" <<'EOF'
extern "C" void not_a_host_name(void);
extern "C" __attribute__((visibility("default"))) void faulty_extra(void) { not_a_host_name(); }
EOF
"$zig" c++ -target "aarch64-macos.$min" -O2 -g -c "$work/faulty.cpp" -o "$work/faulty.o"
"$ld64" -arch arm64 -platform_version macos "$min" "$min" -dylib \
  -install_name /usr/lib/libc++.1.dylib -o "$work/libc++.1.dylib" "$libsystem"
bundle linked_wrong
"$ld64" -arch arm64 "${link_flags[@]}" -dylib -platform_version macos 10.15 "$min" \
  -U _not_a_host_name -exported_symbol _faulty_extra -no_adhoc_codesign "$work/libc++.1.dylib" \
  -o "$work/linked_wrong.mxo/Contents/MacOS/qurvel" "$dir/obj/arm64"/*.o "$work/faulty.o" 2>/dev/null
check "$work/linked_wrong.mxo" \
  --expect-fault "qurvel holds slices ['arm64']" \
  --expect-fault "arm64: not a bundle" \
  --expect-fault "arm64: lowest macOS 10.15, not $min" \
  --expect-fault "arm64: loads /usr/lib/libc++.1.dylib" \
  --expect-fault "arm64: _not_a_host_name is left to the host but is not a host name" \
  --expect-fault "arm64: exports _ext_main, _faulty_extra" \
  --expect-fault "arm64: has no code signature" \
  --expect-fault "debugging entries naming the build's files"

# Touched after linking: a byte of the arm64 slice changed (as a tool that rewrites it without
# signing again would), the x86_64 slice's header made flat namespace; no PkgInfo, and an
# Info.plist of an application.
python3 - "$dir/obj/arm64/qurvel" "$work/arm64" "$dir/obj/x86_64/qurvel" "$work/x86_64" <<'EOF'
import struct, sys
arm64 = bytearray(open(sys.argv[1], "rb").read())
arm64[len(arm64) // 2] ^= 0xFF
open(sys.argv[2], "wb").write(arm64)
x86 = bytearray(open(sys.argv[3], "rb").read())
struct.pack_into("<I", x86, 24, struct.unpack_from("<I", x86, 24)[0] & ~0x80)
open(sys.argv[4], "wb").write(x86)
EOF
bundle touched
"$lipo" -create "$work/x86_64" "$work/arm64" -output "$work/touched.mxo/Contents/MacOS/qurvel"
rm "$work/touched.mxo/Contents/PkgInfo"
sed -i 's/<string>iLaX</<string>APPL</' "$work/touched.mxo/Contents/Info.plist"
check "$work/touched.mxo" \
  --expect-fault "arm64: its signature's hash of page" \
  --expect-fault "x86_64: not two-level namespace" \
  --expect-fault "PkgInfo is not the SDK's" \
  --expect-fault "Info.plist: the package type is not the host's plug-in type"

# The x86_64 slice linked unsigned (ld64.lld's default for it), beside a signed arm64 one.
bundle x86_64_unsigned
"$ld64" -arch x86_64 "${link_flags[@]}" -no_adhoc_codesign -o "$work/x86_64_unsigned" \
  "$dir/obj/x86_64"/*.o
"$lipo" -create "$work/x86_64_unsigned" "$dir/obj/arm64/qurvel" \
  -output "$work/x86_64_unsigned.mxo/Contents/MacOS/qurvel"
check "$work/x86_64_unsigned.mxo" --expect-fault "x86_64: has no code signature"

# Bound to impostors: libraries with the install names of the host's framework and libSystem
# that export names the real ones do not have.
cat >"$work/impostor.cpp" <<'EOF'
extern "C" void not_in_libsystem(void);
extern "C" void not_in_framework(void);
extern "C" __attribute__((visibility("default"))) void ext_main(void *) { not_in_libsystem(); not_in_framework(); }
EOF
cat >"$work/libsystem.cpp" <<'EOF'
extern "C" void not_in_libsystem(void) {}
extern "C" void stub_binder(void) __asm__("dyld_stub_binder");
extern "C" void stub_binder(void) {}
EOF
echo 'extern "C" void not_in_framework(void) {}' >"$work/framework.cpp"
framework_name=$(python3 - "$src" <<'EOF'
import os, sys
sys.path.insert(0, os.path.join(sys.argv[1], "tests/plugin"))
import check_macho as c
stub = os.path.join(sys.argv[1], "third_party/max-sdk-base/c74support/max-includes/MaxAPI.framework/Versions/A/MaxAPI")
print(c.MachO(dict(c.slices(open(stub, "rb").read()))["arm64"]).install_name())
EOF
)
for f in impostor libsystem framework; do
  "$zig" c++ -target "aarch64-macos.$min" -O2 -c "$work/$f.cpp" -o "$work/$f.o"
done
"$ld64" -arch arm64 -platform_version macos "$min" "$min" -dylib -install_name /usr/lib/libSystem.B.dylib \
  -o "$work/libSystem.dylib" "$work/libsystem.o"
"$ld64" -arch arm64 -platform_version macos "$min" "$min" -dylib -install_name "$framework_name" \
  -o "$work/MaxAPI.dylib" "$work/framework.o"
bundle impostors
"$ld64" -arch arm64 -platform_version macos "$min" "$min" -bundle -exported_symbol _ext_main \
  -o "$work/impostors.mxo/Contents/MacOS/qurvel" "$work/impostor.o" "$work/libSystem.dylib" "$work/MaxAPI.dylib"
check "$work/impostors.mxo" \
  --expect-fault "arm64: _not_in_framework is bound to the host's framework, which does not export it" \
  --expect-fault "arm64: _not_in_libsystem is bound to libSystem, which does not export it"

# And the bundle build-mac.sh made passes.
check "$good"
