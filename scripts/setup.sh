#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the tools need, when they are missing.
# Usage: scripts/setup.sh [base|gui|fuzz|windows|mac|all]   (default: base)
set -euo pipefail
want=${1:-base}
base_pkgs="cmake g++ make pkg-config python3 libgtest-dev libgmock-dev libbenchmark-dev libcairo2-dev
 nlohmann-json3-dev fonts-liberation fontconfig puredata-core puredata-dev"
gui_pkgs="libgtk-3-dev xvfb xdotool x11-apps x11-utils imagemagick puredata-gui"
fuzz_pkgs="clang libclang-rt-14-dev"
# The Windows cross build, and Wine to play it.
windows_pkgs="g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine64"
# The Mac cross build: the linker and lipo, and npm, with which scripts/build-mac.sh installs
# Zig, unless the machine's Node.js already brings it.
mac_pkgs="lld llvm"
command -v npm >/dev/null || mac_pkgs="$mac_pkgs npm"
case "$want" in
  base) pkgs=$base_pkgs ;;
  gui) pkgs="$base_pkgs $gui_pkgs" ;;
  fuzz) pkgs="$base_pkgs $fuzz_pkgs" ;;
  windows) pkgs="$base_pkgs $windows_pkgs" ;;
  mac) pkgs="$base_pkgs $mac_pkgs" ;;
  all) pkgs="$base_pkgs $gui_pkgs $fuzz_pkgs $windows_pkgs $mac_pkgs" ;;
  *) echo "usage: $0 [base|gui|fuzz|windows|mac|all]" >&2; exit 2 ;;
esac
missing=()
for p in $pkgs; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq || true
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
