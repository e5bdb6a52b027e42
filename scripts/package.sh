#!/usr/bin/env bash
# package.sh [--build DIR] [--out DIR] [--no-build]
#
# Builds qurvel and assembles the package a Max user drops into the host's Packages folder:
#   OUT/qurvel/                 the package (OUT defaults to dist/)
#     package-info.json         name, version, author, description, host version, platforms
#     externals/                qurvel.mxl_x86_64 from the build folder's externals/, and qurvel.mxe64
#                               when the Windows cross build (build-windows/externals/) made it
#     help/qurvel.maxhelp       `qurvel help-patcher`
#     docs/refpages/qurvel.maxref.xml   `qurvel refpage`
#     examples/NAME.maxpat      each examples/NAME.qs played, saved as the patcher it leaves
#     License.md ReadMe.md
#   OUT/qurvel-VERSION.zip      the same folder, zipped
# VERSION is the project's, from CMakeLists.txt. The path of the zip is printed last.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
out="$root/dist"
do_build=1
while [ $# -gt 0 ]; do
    case "$1" in
        --build) build=$(cd "$2" && pwd); shift 2 ;;
        --out) mkdir -p "$2"; out=$(cd "$2" && pwd); shift 2 ;;
        --no-build) do_build=0; shift ;;
        *) echo "usage: $0 [--build DIR] [--out DIR] [--no-build]" >&2; exit 2 ;;
    esac
done

version=$(sed -n 's/^project(qurvel VERSION \([0-9][0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
[ -n "$version" ] || { echo "package: no project(qurvel VERSION x.y.z) in CMakeLists.txt" >&2; exit 1; }

if [ "$do_build" = 1 ]; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$build" -j"${JOBS:-2}" --target qurvel
fi
qurvel="$build/qurvel"
[ -x "$qurvel" ] || { echo "package: no qurvel program in $build" >&2; exit 1; }

pkg="$out/qurvel"
rm -rf "$pkg" "$out/qurvel-$version.zip"
mkdir -p "$pkg/externals" "$pkg/help" "$pkg/docs/refpages" "$pkg/examples"

platforms=()
# The plug-in a user installs: the one that calls the C library itself, not the counted copy
# beside the program.
if [ -f "$build/externals/qurvel.mxl_x86_64" ]; then
    cp "$build/externals/qurvel.mxl_x86_64" "$pkg/externals/"
    platforms+=("linux-x86_64")
else
    echo "package: $build/externals/qurvel.mxl_x86_64 is not built" >&2
    exit 1
fi
windows="$root/build-windows/externals/qurvel.mxe64"
if [ -f "$windows" ]; then
    cp "$windows" "$pkg/externals/"
    platforms+=("windows-x64")
fi

"$qurvel" help-patcher >"$pkg/help/qurvel.maxhelp"
"$qurvel" refpage >"$pkg/docs/refpages/qurvel.maxref.xml"

# An example is a script; the patcher it leaves when it ends is its patcher. Each plays in a
# folder of its own, since scripts write the pictures and files they name.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for script in "$root"/examples/*.qs; do
    name=$(basename "$script" .qs)
    mkdir -p "$tmp/$name"
    { cat "$script"; printf '\nsave %s\n' "$tmp/$name.json"; } >"$tmp/$name/play.qs"
    (cd "$tmp/$name" && "$qurvel" run play.qs >/dev/null 2>&1) || true
    [ -s "$tmp/$name.json" ] || { echo "package: $name.qs left no patcher" >&2; exit 1; }
    python3 - "$tmp/$name.json" "$pkg/examples/$name.maxpat" <<'PY'
import json, sys
saved = json.load(open(sys.argv[1]))["patcher"]
boxes = saved.get("boxes", [])
if not boxes:
    sys.exit(0)    # the script ended with no box: nothing to open
right = max([b["box"]["patching_rect"][0] + b["box"]["patching_rect"][2] for b in boxes] + [200])
bottom = max([b["box"]["patching_rect"][1] + b["box"]["patching_rect"][3] for b in boxes] + [100])
patcher = {"fileversion": 1,
           "appversion": {"major": 8, "minor": 0, "revision": 0, "architecture": "x64", "modernui": 1},
           "classnamespace": "box", "rect": [100.0, 100.0, right + 20.0, bottom + 20.0]}
patcher.update(saved)
json.dump({"patcher": patcher}, open(sys.argv[2], "w"), indent=1)
PY
done

{
    echo "# License"
    echo
    cat "$root/LICENSE.md"
    sdk="$root/third_party/max-sdk-base/LICENSE.md"
    if [ -f "$sdk" ]; then
        echo
        echo "## The Max SDK"
        echo
        echo "The plug-ins are built with header files of the Max SDK, under this notice:"
        echo
        cat "$sdk"
    fi
} >"$pkg/License.md"

{
    echo "# qurvel $version"
    echo
    echo "A user-interface object for Max: a box that draws, edits and evaluates breakpoint"
    echo "functions of lines and curves."
    echo
    echo "## Install"
    echo
    echo "Copy this folder, qurvel, into the Packages folder of Max (Documents/Max 8/Packages"
    echo "or Documents/Max 9/Packages) and restart Max. Type qurvel into an object box, or open"
    echo "help/qurvel.maxhelp; Alt-click (Option-click) a qurvel box for its help."
    echo
    echo "## Contents"
    echo
    echo "- externals/: the object for each platform built (${platforms[*]:-none})"
    echo "- help/qurvel.maxhelp: the help patcher"
    echo "- docs/refpages/qurvel.maxref.xml: the reference page for the documentation browser"
    echo "- examples/: patchers made from the project's examples"
    echo "- License.md"
} >"$pkg/ReadMe.md"

python3 - "$pkg/package-info.json" "$version" "${platforms[@]}" <<'PY'
import json, sys
path, version, platforms = sys.argv[1], sys.argv[2], sys.argv[3:]
info = {
    "name": "qurvel",
    "version": version,
    "author": "qurvel",
    "description": "A box that draws, edits and evaluates breakpoint functions of lines and curves.",
    "max_version_min": "8.0",
    "platforms": platforms,
    "tags": ["ui", "breakpoint", "function", "curve", "envelope"],
    "homepatcher": "qurvel.maxhelp",
}
json.dump(info, open(path, "w"), indent=2)
open(path, "a").write("\n")
PY

(cd "$out" && python3 -m zipfile -c "qurvel-$version.zip" qurvel)
echo "$out/qurvel-$version.zip"
