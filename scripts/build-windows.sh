#!/usr/bin/env bash
# Cross-builds the Windows plug-in qurvel.mxe64 from the object's sources against the SDK's
# x64/MaxAPI.lib with Debian's mingw-w64 (installed when missing), checks what it exports and
# imports, and prints its path last. It is built and checked here, not run: no host here.
# usage: scripts/build-windows.sh [BUILD_DIR]   (default: build-windows)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build-windows}
if ! command -v x86_64-w64-mingw32-g++ >/dev/null; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq || true
  $sudo apt-get install -y -qq --no-install-recommends g++-mingw-w64-x86-64-posix \
    binutils-mingw-w64-x86-64
fi
cmake -S . -B "$out" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$out" -j"${JOBS:-2}" --target qurvel_plugin >/dev/null
plugin="$out/externals/qurvel.mxe64"
python3 tests/plugin/check_pe.py "$plugin" >&2
echo "$(cd "$(dirname "$plugin")" && pwd)/$(basename "$plugin")"
