#!/usr/bin/env bash
# Builds qurvel and plays a patch script with `qurvel run` (default: examples/basic.qs of this
# repository). The script, and the files it names, are found from the folder you run this in.
# Only the script's output goes to standard output, so that it can be compared with an
# expectation even on the first run; installing and building say what they do on standard
# error, the build with its progress.
set -euo pipefail
if [ $# -gt 1 ]; then
  echo "usage: scripts/play.sh [SCRIPT.qs]" >&2
  exit 2
fi
repo=$(cd "$(dirname "$0")/.." && pwd)
script=${1:-$repo/examples/basic.qs}
"$repo/scripts/setup.sh" base >&2
if [ ! -f "$repo/build/CMakeCache.txt" ]; then
  echo "play.sh: configuring the build in $repo/build" >&2
  cmake -S "$repo" -B "$repo/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >&2
fi
echo "play.sh: building qurvel in $repo/build (the first build takes a minute or so)" >&2
cmake --build "$repo/build" -j2 --target qurvel >&2
exec "$repo/build/qurvel" run "$script"
