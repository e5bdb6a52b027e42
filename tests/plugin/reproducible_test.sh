#!/usr/bin/env bash
# The Windows plug-in is the same bytes however often, and wherever, the tree is built: built
# again in a folder of another name, it must equal the one of a finished
# `scripts/build-windows.sh DIR`.
# usage: reproducible_test.sh DIR SOURCE_DIR
set -euo pipefail
dir=$(realpath "$1")
src=$(realpath "$2")
again="$dir-built-again"
rm -rf "$again"
trap 'rm -rf "$again"' EXIT
"$src/scripts/build-windows.sh" "$again" >/dev/null
first="$dir/externals/qurvel.mxe64"
second="$again/externals/qurvel.mxe64"
if ! cmp -s "$first" "$second"; then
    echo "FAIL: two builds of the Windows plug-in differ: $(cmp "$first" "$second" | head -1)"
    exit 1
fi
echo "PASS: the Windows plug-in built twice is the same $(stat -c %s "$first") bytes"
