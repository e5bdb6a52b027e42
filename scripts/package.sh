#!/usr/bin/env bash
# package.sh [--out DIR] [--no-build] [--linux DIR] [--windows DIR] [--mac DIR]
#
# Builds the plug-in for Linux, Windows and the Mac (installing what is missing) and assembles
# the package a Max user drops into the host's Packages folder:
#   OUT/qurvel/                 the package (OUT defaults to dist/)
#     package-info.json         package-info.json.in filled (scripts/package_info.py): name,
#                               version, author, description, tags, the host and OS versions
#     externals/                qurvel.mxl_x86_64 (Linux), qurvel.mxe64 (Windows), qurvel.mxo (Mac)
#     init/qurvel-objectmappings.txt   maps qurvel~ to the qurvel library, which holds both
#     help/qurvel.maxhelp       `qurvel help-patcher`; help/qurvel~.maxhelp, kept
#     docs/refpages/qurvel.maxref.xml   `qurvel refpage`; qurvel~.maxref.xml, kept
#     examples/NAME.maxpat      `qurvel example-patcher examples/NAME.qs`, as kept beside it
#     License.md ReadMe.md
#     icon.png                  the package manager's picture, painted by the object
#                               (scripts/icon.qs played by the qurvel program)
#   OUT/qurvel-VERSION.zip      the same folder, zipped with its links and run bits
#   OUT/pd/qurvel/              the same object for Pure Data on Linux: qurvel.pd_linux (the
#                               Linux build's pd/), qurvel-help.pd, License.md, ReadMe.md
#   OUT/qurvel-pd-VERSION-linux-x86_64.zip   that folder, zipped
# Each plug-in has a build folder of its own: --linux (default build-release, a Release build
# with the qurvel program, which makes the help, reference and examples), --windows (default
# build-windows, scripts/build-windows.sh) and --mac (default build-mac, scripts/build-mac.sh).
# With --no-build the folders are taken as they are. A plug-in that could not be built, or is
# not in its folder, fails the package, named. VERSION is the project's, from CMakeLists.txt.
# The path of the zip is printed last.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
linux="$root/build-release"
windows="$root/build-windows"
mac="$root/build-mac"
out="$root/dist"
do_build=1
folder() { realpath -m "$1"; }
while [ $# -gt 0 ]; do
    case "$1" in
        --linux|--build) linux=$(folder "$2"); shift 2 ;;
        --windows) windows=$(folder "$2"); shift 2 ;;
        --mac) mac=$(folder "$2"); shift 2 ;;
        --out) out=$(folder "$2"); mkdir -p "$out"; shift 2 ;;
        --no-build) do_build=0; shift ;;
        *) echo "usage: $0 [--out DIR] [--no-build] [--linux DIR] [--windows DIR] [--mac DIR]" >&2; exit 2 ;;
    esac
done

version=$(sed -n 's/^project(qurvel VERSION \([0-9][0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
[ -n "$version" ] || { echo "package: no project(qurvel VERSION x.y.z) in CMakeLists.txt" >&2; exit 1; }

if [ "$do_build" = 1 ]; then
    # The Linux build's packages; the Windows and Mac scripts install their own.
    "$root/scripts/setup.sh" base >&2
    { cmake -S "$root" -B "$linux" -DCMAKE_BUILD_TYPE=Release >/dev/null &&
      cmake --build "$linux" -j"${JOBS:-2}" --target qurvel qurvel_pd >&2; } ||
        { echo "package: the Linux plug-in could not be built in $linux" >&2; exit 1; }
    "$root/scripts/build-windows.sh" "$windows" >/dev/null ||
        { echo "package: the Windows plug-in could not be built (scripts/build-windows.sh $windows)" >&2; exit 1; }
    "$root/scripts/build-mac.sh" "$mac" >/dev/null ||
        { echo "package: the Mac plug-in could not be built (scripts/build-mac.sh $mac)" >&2; exit 1; }
fi
qurvel="$linux/qurvel"
[ -x "$qurvel" ] || { echo "package: no qurvel program in $linux" >&2; exit 1; }
# The plug-ins a user installs: the Linux one that calls the C library itself, not the counted
# copy beside the program.
plugins=("Linux:$linux/externals/qurvel.mxl_x86_64" "Windows:$windows/externals/qurvel.mxe64"
         "Mac:$mac/externals/qurvel.mxo")
pd_external="$linux/pd/qurvel.pd_linux"
pd_loader="$linux/pd/qurvel~.pd_linux"
[ -e "$pd_external" ] || { echo "package: the Pd external is not built: no $pd_external (Pd's headers: scripts/setup.sh)" >&2; exit 1; }
for plugin in "${plugins[@]}"; do
    [ -e "${plugin#*:}" ] || { echo "package: the ${plugin%%:*} plug-in is not built: no ${plugin#*:}" >&2; exit 1; }
done

pkg="$out/qurvel"
pd_zip="qurvel-pd-$version-linux-x86_64.zip"
rm -rf "$pkg" "$out/qurvel-$version.zip" "$out/pd" "$out/$pd_zip"
mkdir -p "$pkg/externals" "$pkg/help" "$pkg/docs/refpages" "$pkg/examples" "$pkg/init"

# Copied with the bundle's folder, its links and its run bits.
for plugin in "${plugins[@]}"; do
    cp -RP -p "${plugin#*:}" "$pkg/externals/"
done

"$qurvel" help-patcher >"$pkg/help/qurvel.maxhelp"
"$qurvel" refpage >"$pkg/docs/refpages/qurvel.maxref.xml"
# qurvel~ lives in qurvel's library (it reads the same registry of names): the host finds it
# by the mapping of the package's init folder.
cp "$root/init/qurvel-objectmappings.txt" "$pkg/init/"
cp "$root/help/qurvel~.maxhelp" "$pkg/help/"
cp "$root/docs/refpages/qurvel~.maxref.xml" "$pkg/docs/refpages/"

# An example is a script; its patcher, made from the script by `qurvel example-patcher`, is
# the one kept beside it.
for script in "$root"/examples/*.qs; do
    name=$(basename "$script" .qs)
    "$qurvel" example-patcher "$script" >"$pkg/examples/$name.maxpat"
done

# The project's licence without its line on the SDK's folder, which the package does not hold:
# the SDK's notice itself follows.
{
    echo "# License"
    echo
    sed '/^The host.s SDK in third_party\//d' "$root/LICENSE.md" | sed -e :a -e '/^\n*$/{$d;N;ba' -e '}'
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

icon_work=$(mktemp -d)
(cd "$icon_work" && "$qurvel" run "$root/scripts/icon.qs" >/dev/null) ||
    { rm -rf "$icon_work"; echo "package: the icon could not be painted (scripts/icon.qs)" >&2; exit 1; }
cp "$icon_work/icon.png" "$pkg/icon.png"
rm -rf "$icon_work"

# The Pd external, in the folder Pd users keep an external in, named after its class.
pd_pkg="$out/pd/qurvel"
mkdir -p "$pd_pkg"
cp -p "$pd_external" "$pd_loader" "$pd_pkg/"
cp "$root/hosts/pd/qurvel-help.pd" "$root/hosts/pd/qurvel~-help.pd" "$pd_pkg/"
cp "$pkg/License.md" "$pd_pkg/"
{
    echo "# qurvel $version for Pure Data"
    echo
    echo "A box that draws, edits and evaluates breakpoint functions of lines and curves: several"
    echo "lines per box, mouse editing with symmetry modes, fixed points, undo, sharing by name."
    echo "Built with Pd 0.53's headers, for Pd on Linux, x86_64."
    echo
    echo "## Install"
    echo
    echo "Copy this folder, qurvel, into ~/.local/lib/pd/extra, which Pd searches for externals"
    echo "(or into any folder, and add that folder in File > Preferences > Path):"
    echo
    echo "    mkdir -p ~/.local/lib/pd/extra"
    echo "    cp -r qurvel ~/.local/lib/pd/extra/"
    echo
    echo "Then type qurvel into an object box; right click on it and choose Help for"
    echo "qurvel-help.pd, which shows every message, attribute and mouse gesture."
    echo
    echo "qurvel~ plays the functions of qurvel boxes at audio rate (a transfer curve, or an"
    echo "envelope with sustain, loop and release); its help is qurvel~-help.pd. Pd finds it as"
    echo "[qurvel~] once this folder is on Pd's path (File > Preferences > Path, or -path), or as"
    echo "[qurvel/qurvel~] without that; a [qurvel] box made first also makes it known."
    echo
    echo "The external needs the cairo library (Debian and Ubuntu: apt install libcairo2)."
} >"$pd_pkg/ReadMe.md"

mac_min=$(sed -n 's/^mac_min_version:[[:space:]]*//p' "$root/cmake/object-flags.txt")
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
    echo "help/qurvel.maxhelp; Alt-click (Option-click) a qurvel box for its help. qurvel~, the"
    echo "signal object that plays the functions at audio rate, is in the same plug-in (the"
    echo "package's init folder maps its name to it); its help is help/qurvel~.maxhelp."
    echo
    echo "### On a Mac: after downloading"
    echo
    echo "externals/qurvel.mxo runs on Intel and Apple silicon Macs, macOS $mac_min or later. Its"
    echo "program, Contents/MacOS/qurvel, holds one slice for each kind of Mac (x86_64 and arm64),"
    echo "and each slice is signed ad hoc: sealed against change, but not by an identified"
    echo "developer. So macOS keeps it from loading while it carries the quarantine mark that a"
    echo "browser puts on every file it downloads: Max then says it cannot load qurvel, or macOS"
    echo "says the developer cannot be verified. After copying the folder into Packages, take the"
    echo "mark off the package in Terminal (once), for the Max you copied it to:"
    echo
    echo '    xattr -dr com.apple.quarantine ~/Documents/Max\ 8/Packages/qurvel    # Max 8'
    echo '    xattr -dr com.apple.quarantine ~/Documents/Max\ 9/Packages/qurvel    # Max 9'
    echo
    echo "and restart Max. A package that no browser downloaded has no mark."
    echo
    echo "### On Windows"
    echo
    echo "externals/qurvel.mxe64 is the 64-bit plug-in; there is nothing else to do."
    echo
    echo "## Contents"
    echo
    echo "- externals/: the object for each platform: qurvel.mxo (Mac), qurvel.mxe64 (Windows),"
    echo "  qurvel.mxl_x86_64 (Linux, for hosts of the SDK's Linux form)"
    echo "- init/qurvel-objectmappings.txt: qurvel~ is found in the qurvel plug-in"
    echo "- help/qurvel.maxhelp, help/qurvel~.maxhelp: the help patchers"
    echo "- docs/refpages/qurvel.maxref.xml, qurvel~.maxref.xml: the reference pages for the"
    echo "  documentation browser"
    echo "- examples/: patchers made from the project's examples"
    echo "- License.md"
    echo "- icon.png: the package's picture"
} >"$pkg/ReadMe.md"

python3 "$root/scripts/package_info.py" json >"$pkg/package-info.json"

# A zip that keeps what the folder holds: each entry with its Unix mode (run bits), links as
# links, folders as entries of their own.
zip_folder() {  # IN_DIR TOP ZIP
    python3 - "$1" "$2" "$3" <<'PY'
import os, stat, sys, zipfile
out, top, name = sys.argv[1:]
name = os.path.abspath(name)
os.chdir(out)
with zipfile.ZipFile(name, "w", zipfile.ZIP_DEFLATED) as z:
    for folder, dirs, files in os.walk(top):
        dirs.sort()
        for entry in [folder] + [os.path.join(folder, f) for f in sorted(files)] + \
                [os.path.join(folder, d) for d in dirs if os.path.islink(os.path.join(folder, d))]:
            st = os.lstat(entry)
            info = zipfile.ZipInfo(entry + ("/" if stat.S_ISDIR(st.st_mode) else ""))
            info.create_system = 3
            info.external_attr = (st.st_mode & 0xFFFF) << 16 | (0x10 if stat.S_ISDIR(st.st_mode) else 0)
            if stat.S_ISLNK(st.st_mode):
                z.writestr(info, os.readlink(entry))
            elif stat.S_ISDIR(st.st_mode):
                z.writestr(info, b"")
            else:
                info.compress_type = zipfile.ZIP_DEFLATED
                with open(entry, "rb") as f:
                    z.writestr(info, f.read())
PY
}
zip_folder "$out" qurvel "$out/qurvel-$version.zip"
zip_folder "$out/pd" qurvel "$out/$pd_zip"
echo "$out/$pd_zip"
echo "$out/qurvel-$version.zip"
