#!/usr/bin/env bash
# The box in Pd's own window, under a private X server: drawn, clicked, selected and moved in
# edit mode, zoomed and saved (tests/pd/gui_drive.py drives it with xdotool).
# usage: gui_test.sh PD PD_EXTERNAL_DIR [PICTURE.png]
set -u
pd=$1
ext_dir=$2
picture=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
if ! command -v Xvfb >/dev/null 2>&1 || ! [ -d /usr/lib/puredata/tcl ]; then
    echo "SKIP: pd_gui: no Xvfb or no Pd GUI (scripts/setup.sh gui installs them)"
    exit 0
fi
tmp=$(mktemp -d)
xvfb_pid=""
cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
    fi
    rm -rf "$tmp"
}
trap cleanup EXIT
. "$here/../gui/xvfb.sh"
start_xvfb "$tmp" || { echo "FAIL: pd_gui: no X server"; exit 1; }
python3 "$here/gui_drive.py" "$pd" "$ext_dir" "$tmp" "$picture"
