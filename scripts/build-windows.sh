#!/usr/bin/env bash
# Cross-builds the Windows plug-in qurvel.mxe64 from the object's sources against the SDK's
# x64/MaxAPI.lib with Debian's mingw-w64 (installed when missing), checks what it exports and
# imports, and prints its path last. scripts/test-windows.sh plays it under Wine.
# usage: scripts/build-windows.sh [BUILD_DIR]   (default: build-windows)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build-windows}
scripts/setup.sh windows
# A folder configured with the compilers of another thread model is configured afresh (the
# stand-in host needs the POSIX one for its threads).
if [ -f "$out/CMakeCache.txt" ] && ! grep -q "^CMAKE_CXX_COMPILER:.*-posix$" "$out/CMakeCache.txt"; then
  rm -rf "$out/CMakeCache.txt" "$out/CMakeFiles"
fi
cmake -S . -B "$out" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$out" -j"${JOBS:-2}" --target qurvel_plugin >/dev/null
plugin="$out/externals/qurvel.mxe64"
version=$(sed -n 's/^project(qurvel VERSION \([0-9][0-9.]*\).*/\1/p' CMakeLists.txt)
python3 tests/plugin/check_pe.py "$plugin" --version "$version" >&2
echo "$(cd "$(dirname "$plugin")" && pwd)/$(basename "$plugin")"
