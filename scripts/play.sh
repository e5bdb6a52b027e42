#!/usr/bin/env bash
# Builds qurvel and plays a patch script with `qurvel run` (default: examples/basic.qs).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh base
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j2 --target qurvel >/dev/null
exec build/qurvel run "${1:-examples/basic.qs}"
