#!/usr/bin/env bash
# edit_window_test.sh QURVEL [SCREENSHOT.png]
#
# Drives `qurvel edit` in a private Xvfb server with xdotool as a person would: clicks add three
# points to a new box, a drag moves the middle one, a message typed into the entry adds a
# fourth, Ctrl+S saves. Then the saved file must hold exactly those points, `qurvel run` must
# read them back with `load`, and the window opened again on the file must show them. A typed
# message that changes what would be saved marks the window changed, and closing it then asks;
# a file in a folder that does not exist is warned about at once, and Ctrl+S says why it
# cannot save and offers another file. The window's picture is written to SCREENSHOT.png
# (default: ./edit-window.png); the editor runs in its own folder on a relative file name, so
# that no path of this machine shows in it.
# Last, the help patcher opens and a click on one of its message boxes plays it; its picture
# goes to $help_shot when that is set, and that of the unlocked patcher to $unlocked_shot.
#
# Only a machine without an Xvfb binary skips (exit 0, a SKIP line); anything else missing
# is a failure.
set -uo pipefail

qurvel=$(realpath "${1:?usage: edit_window_test.sh QURVEL [SCREENSHOT.png]}")
shot=$(realpath -m "${2:-$PWD/edit-window.png}")

if ! command -v Xvfb >/dev/null 2>&1; then
    echo "SKIP: edit_window: no Xvfb binary, so no X server to open the window in"
    exit 0
fi

tmp=$(mktemp -d)
xvfb_pid=""
edit_pid=""

stop_editor() {
    if [ -n "$edit_pid" ]; then
        kill "$edit_pid" 2>/dev/null
        wait "$edit_pid" 2>/dev/null
        edit_pid=""
    fi
}
cleanup() {
    stop_editor
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
    fi
    rm -rf "$tmp"
}
trap cleanup EXIT

fail() {
    echo "FAIL: edit_window: $*"
    if [ -s "$tmp/edit.out" ]; then
        echo "--- qurvel edit said:"
        cat "$tmp/edit.out"
    fi
    exit 1
}

for tool in xdotool import convert python3; do
    command -v "$tool" >/dev/null 2>&1 || fail "$tool is missing (scripts/setup.sh gui installs it)"
done

. "$(dirname "$0")/xvfb.sh"
start_xvfb "$tmp" 2>"$tmp/xvfb.err" || fail "Xvfb did not start: $(cat "$tmp/xvfb.err")"

# Geometry of the new box: patching_rect 10 10 512 212 at the canvas's (and window's) top-left,
# so the plot is 500 x 200 pixels from window pixel (16, 16), showing X 0..1000, Y -1..1.
px() { python3 -c "print(round(16 + $1 / 1000 * 500))"; }
py() { python3 -c "print(round(16 + (1 - ($1 + 1) / 2) * 200))"; }

# Opens FILE, a name relative to the test's folder, which is the editor's working folder.
start_editor() {
    (cd "$tmp" && exec "$qurvel" edit "$1") >"$tmp/edit.out" 2>&1 &
    edit_pid=$!
    wid=$(timeout 60 xdotool search --sync --onlyvisible --name '^qurvel edit' | head -n 1)
    [ -n "$wid" ] || fail "no window titled 'qurvel edit' appeared"
}

# Runs COMMAND... every 0.2 s until it succeeds, for at most a minute (a busy machine may take
# long, a working window answers at once); false when it never did. Every wait of the test is
# one of these: it waits for what it reads, never for a time.
retry() {  # COMMAND...
    for _ in $(seq 300); do
        "$@" && return 0
        sleep 0.2
    done
    return 1
}

# Waits until the main window's title is TITLE; fails with WHAT.
title_is() { got=$(xdotool getwindowname "$wid" 2>/dev/null); [ "$got" = "$1" ]; }
wait_title() {  # TITLE WHAT
    got=""
    retry title_is "$1" || fail "$2: title '$got', expected '$1'"
}

# Waits for a dialog titled TITLE, focuses it and prints its window id; fails with WHAT.
dialog() {  # TITLE WHAT
    local did
    did=$(timeout 60 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1)
    [ -n "$did" ] || fail "$2: no dialog '$1'"
    xdotool windowfocus --sync "$did" || fail "$2: could not focus the dialog '$1'"
    echo "$did"
}

# True when no dialog titled TITLE is shown.
no_dialog() { ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }

# Waits until the editor has ended; fails with WHAT.
editor_gone() { ! kill -0 "$edit_pid" 2>/dev/null; }
wait_ended() {  # WHAT
    retry editor_gone || fail "$1"
    wait "$edit_pid"
    edit_pid=""
}

# Waits until the editor has printed a line matching the regular expression PATTERN; fails
# with WHAT.
wait_match() {  # PATTERN WHAT
    retry grep -q "$1" "$tmp/edit.out" || fail "$2: no line matching '$1'"
}

# Waits until the editor has printed the line LINE; fails with WHAT.
wait_line() {  # LINE WHAT
    retry grep -qxF "$1" "$tmp/edit.out" || fail "$2: no line '$1'"
}

# Types TEXT into the message entry and sends it with Return. The entry keeps the keyboard
# focus (the canvas takes none), so no click is needed, which could land on a grown box.
type_message() {
    xdotool windowfocus --sync "$wid" key ctrl+a || fail "xdotool could not focus the window"
    xdotool type --delay 30 "$1" || fail "xdotool could not type"
    xdotool key Return
}

# Moves the pointer to window pixel (X, Y) and clicks the left button.
click() {
    xdotool mousemove --window "$wid" "$1" "$2" click 1 || fail "xdotool could not click at $1 $2"
}

# The colour of window pixel (X, Y) in a screenshot, as "R G B" in 0..255.
pixel() {
    convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- |
        sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' |
        python3 -c 'import sys; h = sys.stdin.read().strip(); print(int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16))'
}

# True when every channel of "R G B" lies within 12 of the grey level G (0..1).
grey_near() {
    python3 -c "import sys; c = [int(v) for v in '$1'.split()]; sys.exit(0 if len(c) == 3 and all(abs(v - $2 * 255) <= 12 for v in c) else 1)"
}

# Takes screenshots of the window until the box has been painted (its background is the
# box's grey inside the plot margin), at most ten seconds.
painted() { import -window "$wid" "$1" 2>/dev/null && grey_near "$(pixel "$1" 13 200)" 0.88; }
shoot_painted() {
    retry painted "$1" || fail "the window never showed the box"
}

patch="$tmp/fresh.json"

# --- a person draws ------------------------------------------------------------------------
start_editor fresh.json

# A click on empty space adds a point and selects it; with a point selected, a click on empty
# space only ends the selection, so each later point takes one click elsewhere, then its own.
elsewhere_x=$(px 50) elsewhere_y=$(py -0.9)
click "$(px 100)" "$(py 0.5)"
click "$elsewhere_x" "$elsewhere_y"
click "$(px 400)" "$(py -0.5)"
click "$elsewhere_x" "$elsewhere_y"
click "$(px 700)" "$(py 0.25)"

# Drag the point at (400, -0.5) to (500, 0) in a few steps.
xdotool mousemove --window "$wid" "$(px 400)" "$(py -0.5)" mousedown 1 \
    mousemove --window "$wid" "$(px 430)" "$(py -0.3)" \
    mousemove --window "$wid" "$(px 470)" "$(py -0.1)" \
    mousemove --window "$wid" "$(px 500)" "$(py 0)" mouseup 1 || fail "xdotool could not drag"

# A control-press on the point at (700, 0.25) and a drag to the left pull out its incoming
# control point b0, here to (600, 0.75).
xdotool mousemove --window "$wid" "$(px 700)" "$(py 0.25)" keydown ctrl mousedown 1 keyup ctrl \
    mousemove --window "$wid" "$(px 660)" "$(py 0.5)" \
    mousemove --window "$wid" "$(px 600)" "$(py 0.75)" mouseup 1 ||
    fail "xdotool could not control-drag"

# Type a message into the entry under the boxes, send it with Return, save with Ctrl+S.
xdotool windowfocus --sync "$wid" || fail "xdotool could not focus the window"
xdotool mousemove --window "$wid" 300 252 click 1
xdotool type --delay 30 'add 900 0.5' || fail "xdotool could not type"
xdotool key Return ctrl+s || fail "xdotool could not press keys"

# Waits (at most ten seconds: the file is written once per Ctrl+S) until the saved patcher is
# the one box A whose "add" list holds line 0 with the points WANT, a JSON list of [x, y] or
# [x, y, "b0", bx, by, ...], and whose patching_rect is RECT (default 10 10 512 212); fails
# with WHAT otherwise.
cat >"$tmp/check_saved.py" <<'EOF'
import json, sys
try:
    boxes = json.load(open(sys.argv[1]))["patcher"]["boxes"]
except (OSError, ValueError, KeyError, TypeError) as e:
    sys.exit(f"no readable patcher: {e!r}")
if len(boxes) != 1 or boxes[0]["box"].get("id") != "A" or boxes[0]["box"].get("maxclass") != "qurvel":
    sys.exit(f"not the one box A: {boxes}")
want = ["l", 0] + [v for p in json.loads(sys.argv[2]) for v in p]
got = boxes[0]["box"].get("add")
rect = json.loads(sys.argv[3]) if len(sys.argv) > 3 else [10, 10, 512, 212]
if boxes[0]["box"].get("patching_rect") != rect:
    sys.exit(f"patching_rect {boxes[0]['box'].get('patching_rect')}, expected {rect}")
def same(g, w, i):
    if isinstance(w, str) or i == 1:          # symbols, and the line index (a long)
        return g == w and type(g) is type(w)
    return isinstance(g, float) and abs(g - w) <= 1e-9 * max(1, abs(w))
if not (isinstance(got, list) and len(got) == len(want) and
        all(same(g, w, i) for i, (g, w) in enumerate(zip(got, want)))):
    sys.exit(f"saved add {got}, expected {want}")
EOF
saved_as() { why=$(python3 "$tmp/check_saved.py" "$patch" "$1" ${2:+"$2"} 2>&1); }
wait_saved() {  # WANT WHAT [RECT]
    why=""
    retry saved_as "$1" "${3:-}" || fail "$2: $why"
}

# Values by hand: window pixel (X, Y) is box pixel (X - 10, Y - 10), and the plot of 500 x 200
# pixels from box pixel (6, 6) shows X 0..1000 rightwards and Y 1..-1 downwards.
drawn='[[100, 0.5], [500, 0], [700, 0.25, "b0", 600, 0.75], [900, 0.5]]'
wait_saved "$drawn" "Ctrl+S did not save the drawn points"

# Ctrl+Z takes the typed point back, Ctrl+Shift+Z brings it again; each state is saved.
xdotool key ctrl+z ctrl+s
wait_saved '[[100, 0.5], [500, 0], [700, 0.25, "b0", 600, 0.75]]' "Ctrl+Z did not undo the add"
xdotool key ctrl+shift+z ctrl+s
wait_saved "$drawn" "Ctrl+Shift+Z did not redo the add"

# A number typed into the entry is answered on outlet 0, and the console (which the program
# also writes to its standard output) shows it in the player's line form: on the straight
# segment from (100, 0.5) to (500, 0), X 250 gives 0.5 - 0.5 * 150 / 400.
xdotool mousemove --window "$wid" 300 252 click 1 key ctrl+a
xdotool type --delay 30 'float 250'
xdotool key Return
wait_line 'A out0: float 0.3125' "the console did not show it"
# Numbers show as the host's console shows them, six decimals at most: X 330 gives the double
# next to 0.2125, which `qurvel run` prints in 17 digits.
type_message 'float 330'
wait_line 'A out0: float 0.2125' "the console did not show 0.2125 as the host's console does"
grep -q '0\.2125000' "$tmp/edit.out" && fail "the console showed a number in 17 digits"

# Keys go to the box clicked last: a click selects the point at (500, 0), Right nudges it one
# pixel (2 in X) and is saved; Ctrl+Z, which the box leaves to the window, takes the nudge
# back; Escape ends the selection.
click "$(px 500)" "$(py 0)"
xdotool key Right ctrl+s
wait_saved '[[100, 0.5], [502, 0], [700, 0.25, "b0", 600, 0.75], [900, 0.5]]' \
    "Right did not nudge the selected point"
xdotool key ctrl+z ctrl+s Escape
wait_saved "$drawn" "Ctrl+Z did not take the nudge back"

# The picture for the documentation: the read line at 250, and the pointer over the first
# point shows the legend.
xdotool mousemove --window "$wid" "$(px 100)" "$(py 0.5)"
mkdir -p "$(dirname "$shot")"
shoot_painted "$shot"
stop_editor

# --- the file reads back -------------------------------------------------------------------
printf 'load %s\npoints A\n' "$patch" | "$qurvel" run >"$tmp/run.out" 2>&1 ||
    fail "qurvel run could not load the saved file: $(cat "$tmp/run.out")"
python3 - "$tmp/run.out" "$drawn" <<'EOF' || fail "load brought back other points: $(cat "$tmp/run.out")"
import json, sys
lines = [l for l in open(sys.argv[1]).read().splitlines() if l.startswith("A line 0 ")]
assert len(lines) == 1, lines
head, groups = lines[0].split(": ", 1)
assert head == "A line 0 [4]", head
got = [g.split() for g in groups.split(" | ")]
want = json.loads(sys.argv[2])
assert len(got) == len(want) and all(len(g) == len(w) for g, w in zip(got, want)), got
for g, w in zip(got, want):
    for a, b in zip(g, w):
        assert a == b if isinstance(b, str) else abs(float(a) - b) <= 1e-9, (g, w)
EOF

# Opened again in the window, the points are drawn where they were: with the pointer away
# from the box each one is a filled circle in the point colour (.32 grey). The pointer goes
# away first, so that the new window never sees it over a point.
xdotool mousemove 1000 760
start_editor fresh.json
title=$(xdotool getwindowname "$wid")
[ "$title" = "qurvel edit - fresh.json" ] || fail "a file just opened is not unchanged: title '$title'"
shoot_painted "$tmp/reopened.png"
for xy in "100 0.5" "500 0" "700 0.25" "900 0.5"; do
    set -- $xy
    c=$(pixel "$tmp/reopened.png" "$(px "$1")" "$(py "$2")")
    grey_near "$c" 0.32 || fail "reopened window shows no point at ($1, $2): pixel $c"
done

# A plain right-click on a point puts both its control points onto it (the host's right-button
# bit reached the box) and selects it; a click elsewhere ends the selection. The patcher is
# locked: the plot's lower-right corner, the point (1000, -1) that ends an envelope, is the
# plot's and a click there adds it.
xdotool mousemove --window "$wid" "$(px 100)" "$(py 0.5)" click 3 || fail "xdotool could not right-click"
click "$elsewhere_x" "$elsewhere_y"
click "$(px 1000)" "$(py -1)"
xdotool key ctrl+s
saved='[[100, 0.5, "b0", 100, 0.5, "b1", 100, 0.5], [500, 0], [700, 0.25, "b0", 600, 0.75], [900, 0.5], [1000, -1]]'
wait_saved "$saved" "the right-click or the click in the plot's corner did not reach the box"
wait_title "qurvel edit - fresh.json" "Ctrl+S did not mark the window unchanged"

# Ctrl+E unlocks: a drag on the box's lower-right corner makes it 50 pixels wider and higher,
# a drag inside it moves it 20 pixels right and 30 down, and neither reaches the plot (the
# points stay as they were). Ctrl+E locks again.
xdotool key ctrl+e
wait_match '^edit: unlocked' "Ctrl+E did not unlock the patcher"
# The picture of an unlocked patcher: its grid, and the grip of the box under the pointer.
xdotool mousemove --window "$wid" 300 150
unlocked_grid() {
    import -window "$wid" "${unlocked_shot:-$tmp/unlocked.png}" 2>/dev/null &&
        grey_near "$(pixel "${unlocked_shot:-$tmp/unlocked.png}" 15 5)" 0.87
}
retry unlocked_grid || fail "the unlocked patcher shows no grid"
xdotool mousemove --window "$wid" 518 218 mousedown 1 mousemove --window "$wid" 540 240 \
    mousemove --window "$wid" 568 268 mouseup 1 || fail "xdotool could not drag the corner"
xdotool mousemove --window "$wid" 300 100 mousedown 1 mousemove --window "$wid" 310 115 \
    mousemove --window "$wid" 320 130 mouseup 1 || fail "xdotool could not drag the box"
xdotool key ctrl+e
wait_match '^edit: locked' "Ctrl+E did not lock the patcher again"
xdotool key ctrl+s
wait_saved "$saved" "unlocked, the drags did not move and resize the box, or reached its plot" \
    '[30.0, 40.0, 562.0, 262.0]'
wait_title "qurvel edit - fresh.json" "Ctrl+S did not mark the window unchanged"

# --- typed changes are not lost ------------------------------------------------------------
# A number changes nothing that is saved: the window stays unchanged. `clear` tells the host
# nothing, yet the points are gone from the file's point of view: the window is changed, and
# Ctrl+Q asks first. Cancel keeps the window; closing without saving leaves the file as it was.
type_message 'float 250'
wait_line '> qurvel: float 250' "the typed number was not echoed with its box's class"
wait_match '^A out0: float 0\.312' "the typed number was not answered"
title=$(xdotool getwindowname "$wid")
[ "$title" = "qurvel edit - fresh.json" ] || fail "a typed number marked the window changed: title '$title'"
type_message 'clear'
wait_title "qurvel edit - fresh.json *" "a typed clear did not mark the window changed"
xdotool key ctrl+q
dialog "qurvel edit - unsaved changes" "Ctrl+Q after a typed clear did not ask" >/dev/null
xdotool key Escape
retry no_dialog "qurvel edit - unsaved changes" || fail "Escape did not take the question away"
# The window still answers what is typed into it after the question went.
type_message 'float 500'
wait_line '> qurvel: float 500' "cancelling the question closed the window"
xdotool windowfocus --sync "$wid"
xdotool key ctrl+q
dialog "qurvel edit - unsaved changes" "the second Ctrl+Q did not ask" >/dev/null
xdotool key alt+w
wait_ended "closing without saving did not end the editor"
wait_saved "$saved" "closing without saving changed the file" '[30.0, 40.0, 562.0, 262.0]'

# --- a file in a folder that does not exist ------------------------------------------------
# The window warns when it opens; Ctrl+S says why it cannot save (the system's reason) and
# offers another file, which it saves to (the chooser starts in the working folder with the
# file's own name).
rm -f "$tmp/p.json"
start_editor nodir/p.json
wait_line "edit: nodir/p.json cannot be saved: the folder nodir: No such file or directory; Ctrl+S offers another file" \
    "opening a file in a missing folder did not warn"
click "$(px 300)" "$(py 0.5)"
wait_title "qurvel edit - p.json *" "the click did not mark the window changed"
xdotool key ctrl+s
dialog "qurvel edit - cannot save" "Ctrl+S into a missing folder showed no reason" >/dev/null
wait_line "edit: cannot save nodir/p.json: No such file or directory" "the console did not say why"
xdotool key alt+a
dialog "Save patcher" "Save As offered no file chooser" >/dev/null
patch="$tmp/p.json"
# Return takes the name offered once the chooser is ready for it; until the file is there it
# is pressed again while the chooser is still shown.
chosen() {
    no_dialog "Save patcher" || xdotool key Return
    saved_as '[[300, 0.5]]' '[10.0, 10.0, 512.0, 212.0]'
}
why=""
retry chosen || fail "Save As did not save to the chosen file: $why"
wait_title "qurvel edit - p.json" "saved elsewhere, the window is not unchanged"
stop_editor

# --- tabs and scrolling ---------------------------------------------------------------------
# A patcher with two subpatchers shown on tabs: each tab shows its own patcher's boxes from the
# canvas's corner, below the tab bar; the second one is taller than the window and scrolls.
# Their qurvel boxes are red, so that a picture tells where they are drawn.
cat >"$tmp/tabs.json" <<'EOF'
{"patcher": {"boxes": [
 {"box": {"id": "obj-1", "maxclass": "comment", "text": "Two tabs", "patching_rect": [10, 10, 150, 20]}},
 {"box": {"id": "obj-2", "maxclass": "newobj", "text": "p first", "patching_rect": [10, 40, 60, 22],
   "patcher": {"showontab": 1, "boxes": [
     {"box": {"id": "obj-1", "maxclass": "qurvel", "patching_rect": [10, 10, 212, 112],
              "bgcolor": [1.0, 0.0, 0.0, 1.0]}}], "lines": []}}},
 {"box": {"id": "obj-3", "maxclass": "newobj", "text": "p second", "patching_rect": [80, 40, 70, 22],
   "patcher": {"showontab": 1, "boxes": [
     {"box": {"id": "obj-1", "maxclass": "message", "text": "500", "patching_rect": [40, 1000, 40, 22]}},
     {"box": {"id": "obj-2", "maxclass": "qurvel", "patching_rect": [40, 1100, 212, 112],
              "bgcolor": [1.0, 0.0, 0.0, 1.0]}}],
    "lines": [{"patchline": {"source": ["obj-1", 0], "destination": ["obj-2", 0]}}]}}}
], "lines": []}}
EOF
# The red part of a picture of the window: "X Y W H" of the box drawn red inside its border
# (which is not red), nothing when none is shown.
cat >"$tmp/red_box.py" <<'EOF'
import subprocess, sys
w, h = (int(v) for v in subprocess.run(["identify", "-format", "%w %h", sys.argv[1]],
                                        capture_output=True, text=True, check=True).stdout.split())
raw = subprocess.run(["convert", sys.argv[1], "-depth", "8", "rgb:-"], capture_output=True,
                     check=True).stdout
xs, ys = [], []
for y in range(h):
    row = raw[3 * w * y:3 * w * (y + 1)]
    for x in range(w):
        if row[3 * x] == 255 and row[3 * x + 1] == 0 and row[3 * x + 2] == 0:
            xs.append(x)
            ys.append(y)
if xs:
    print(min(xs) - 1, min(ys) - 1, max(xs) - min(xs) + 3, max(ys) - min(ys) + 3)
EOF
# True when the window shows the whole red box (212 x 112); red_x, red_y are then the window
# pixel of its corner.
red_shown() {
    import -window "$wid" "$tmp/tabs.png" 2>/dev/null || return 1
    read -r red_x red_y red_w red_h < <(python3 "$tmp/red_box.py" "$tmp/tabs.png"; echo)
    [ "${red_w:-0}" -eq 212 ] && [ "${red_h:-0}" -eq 112 ]
}
wait_red() {  # WHAT
    retry red_shown || fail "$1: red box ${red_x:-none} ${red_y:-} ${red_w:-} ${red_h:-}"
}
# Turns the mouse wheel down once over the canvas, then looks for the whole red box.
scrolled_to_red() { xdotool mousemove --window "$wid" 150 150 click 5; red_shown; }

xdotool mousemove 1000 760
start_editor tabs.json
wait_line "edit: tab tabs" "the window did not show its first tab"
# The window fits the screen of 1024 x 768 though a tab is 1222 pixels high: the console at
# its bottom stays in view.
eval "$(xdotool getwindowgeometry --shell "$wid")"
[ $((Y + HEIGHT)) -le 768 ] && [ $((X + WIDTH)) -le 1024 ] ||
    fail "the window is larger than the screen: $WIDTH x $HEIGHT at $X $Y"
xdotool windowfocus --sync "$wid" key ctrl+Next
wait_line "edit: tab first" "Ctrl+PageDown did not show the next tab"
wait_red "the tab 'first' did not show its box"
# the canvas's corner in the window, under the tab bar
tab_dx=$((red_x - 10)) tab_dy=$((red_y - 10))
canvas_dy=$tab_dy
[ "$tab_dx" -eq 0 ] && [ "$tab_dy" -gt 0 ] || fail "the tab's canvas is not under the tab bar: corner $tab_dx $tab_dy"
# A click in its plot at (500, 0.5) adds a point there: box pixel (106, 31) of 212 x 112.
click $((red_x + 106)) $((red_y + 31))
wait_line "obj-2/obj-1 out3: bang" "a click in the first tab's box did not reach it"
# Ctrl+PageUp goes back to the top patcher, where a double click on the box "p second" opens
# its patcher's tab.
xdotool key ctrl+Prior
retry test "$(grep -c '^edit: tab tabs$' "$tmp/edit.out")" -eq 2 || fail "Ctrl+PageUp did not show the first tab again"
xdotool mousemove --window "$wid" $((80 + 35 + tab_dx)) $((40 + 11 + tab_dy)) click --repeat 2 1
wait_line "edit: tab second" "a double click on the box 'p second' did not show its tab"
wait_line "edit: tab second is larger than the window: scroll to see all of it" \
    "the window did not say that the tab 'second' scrolls"
import -window "$wid" "$tmp/tabs.png" 2>/dev/null
[ -z "$(python3 "$tmp/red_box.py" "$tmp/tabs.png")" ] ||
    fail "the box at y 1100 was in view before the canvas scrolled"
retry scrolled_to_red || fail "the mouse wheel did not scroll to the box at y 1100"
# A click at (500, -0.5) in the scrolled box adds a point; a click on the message box 100
# pixels above it reads it.
click $((red_x + 106)) $((red_y + 81))
wait_line "obj-3/obj-2 out3: bang" "a click in the scrolled box did not reach it"
click $((red_x + 20)) $((red_y - 89))
wait_line "obj-3/obj-2 out0: float -0.5" "a click on the scrolled message box did not play it"
xdotool key ctrl+s
cat >"$tmp/tabs_saved.py" <<'EOF'
import json, sys
top = json.load(open(sys.argv[1]))["patcher"]["boxes"]
sub = {b["box"]["id"]: b["box"]["patcher"]["boxes"] for b in top if "patcher" in b["box"]}
add = lambda owner, id: next(b["box"] for b in sub[owner] if b["box"]["id"] == id).get("add")
assert add("obj-2", "obj-1") == ["l", 0, 500.0, 0.5], add("obj-2", "obj-1")
assert add("obj-3", "obj-2") == ["l", 0, 500.0, -0.5], add("obj-3", "obj-2")
EOF
retry python3 "$tmp/tabs_saved.py" "$tmp/tabs.json" 2>/dev/null ||
    fail "the points added in the tabs were not saved in their subpatchers: $(python3 "$tmp/tabs_saved.py" "$tmp/tabs.json" 2>&1 | tail -1)"
stop_editor

# --- the help patcher plays --------------------------------------------------------------
# A click on a message box with a number, corded into a qurvel box, plays it in the window as
# `qurvel run` plays it: the window's console shows the player's lines. The help patcher's
# tab that holds the box is shown first.
help="$tmp/help.maxhelp"
cp "$(dirname "$0")/../../help/qurvel.maxhelp" "$help" || fail "no help patcher beside the tests"
cat >"$tmp/help_box.py" <<'EOF'
import json, sys
top = json.load(open(sys.argv[1]))["patcher"]
# The top patcher, then its subpatchers shown on tabs, in the order of their boxes.
tabs = [("", "", top)] + [(b["box"]["id"], b["box"]["text"][2:], b["box"]["patcher"])
                          for b in top["boxes"]
                          if b["box"].get("patcher", {}).get("showontab")]
found = []
for i, (owner, label, patcher) in enumerate(tabs):
    boxes = {b["box"]["id"]: b["box"] for b in patcher["boxes"]}
    for line in patcher.get("lines", []):
        src, dst = line["patchline"]["source"][0], line["patchline"]["destination"][0]
        m, q = boxes.get(src, {}), boxes.get(dst, {})
        if m.get("maxclass") == "message" and q.get("maxclass") == "qurvel":
            try:
                float(m["text"])
            except (KeyError, ValueError):
                continue
            x, y, w, h = m["patching_rect"]
            found.append((y, i, label or "-", (owner + "/" if owner else "") + m["id"],
                          round(x + w / 2), round(y + h / 2), round(x + 2), round(y + 2)))
print(*min(found)[1:])
EOF
# Every tab of the help fits the window on a screen of 1024 x 768: none is said to scroll, and
# the window stays on the screen. Ctrl+L hides the console and shows it again.
xdotool mousemove 1000 760
start_editor "$help"
wait_match '^edit: tab help$' "the help patcher's window did not show its first tab"
read -r ntabs last_tab < <(python3 -c '
import json, sys
tabs = [b["box"]["text"][2:] for b in json.load(open(sys.argv[1]))["patcher"]["boxes"]
        if b["box"].get("patcher", {}).get("showontab")]
print(len(tabs), tabs[-1])' "$help")
for _ in $(seq "$ntabs"); do xdotool windowfocus --sync "$wid" key ctrl+Next; done
wait_line "edit: tab $last_tab" "Ctrl+PageDown did not go through the help's tabs"
xdotool key ctrl+Next
retry test "$(grep -c '^edit: tab ' "$tmp/edit.out")" -ge $((ntabs + 2)) || fail "Ctrl+PageDown did not come round to the first tab"
eval "$(xdotool getwindowgeometry --shell "$wid")"
[ $((Y + HEIGHT)) -le 768 ] && [ $((X + WIDTH)) -le 1024 ] ||
    fail "the help's window is larger than the screen: $WIDTH x $HEIGHT at $X $Y"
grep 'larger than the window' "$tmp/edit.out" && fail "a tab of the help does not fit the window"
xdotool key ctrl+l ctrl+Next
retry test "$(grep -c '^edit: tab basic$' "$tmp/edit.out")" -eq 2 || fail "Ctrl+PageDown did not show the tab basic again"
type_message 'getfix'
wait_match '^> qurvel: getfix$' "with the console hidden, the window did not answer"
xdotool key ctrl+l
stop_editor

read -r tab label mid mx my fx fy < <(python3 "$tmp/help_box.py" "$help"; echo)
[ -n "${fy:-}" ] || fail "cannot find a number's message box corded into a qurvel box in the help patcher"
# The player's exact numbers, as the window's console shows them (six decimals at most).
cat >"$tmp/console_form.py" <<'EOF'
import re, sys
def shown(m):
    f = float(m.group(0))
    t = ("%.6f" % f).rstrip("0")
    return "%g" % f if f != 0 and t.lstrip("-") == "0." else t
for line in sys.stdin:
    head, _, rest = line.rstrip("\n").partition(": ")
    print(head + ": " + re.sub(r"-?[0-9]+\.[0-9]*(e[-+]?[0-9]+)?", shown, rest))
EOF
printf 'load %s\nclick %s\n' "$help" "$mid" | "$qurvel" run 2>&1 | grep ' out[0-9]: ' |
    python3 "$tmp/console_form.py" >"$tmp/help.want"
[ -s "$tmp/help.want" ] || fail "qurvel run shows nothing for a click on $mid"
[ "$tab" -gt 0 ] || { tab_dx=0; tab_dy=0; }
xdotool mousemove 1000 760
start_editor "$help"
wait_match '^post: qurvel' "the help patcher's window did not load the object"
for _ in $(seq "$tab"); do xdotool windowfocus --sync "$wid" key ctrl+Next; done
[ "$tab" -eq 0 ] || wait_line "edit: tab $label" "the help patcher did not show its tab $label"
# The message box is drawn (its grey fill inside its border) before it is clicked.
message_shown() {
    import -window "$wid" "$tmp/help.png" 2>/dev/null &&
        grey_near "$(pixel "$tmp/help.png" $((fx + tab_dx)) $((fy + tab_dy)))" 0.86
}
retry message_shown || fail "the help patcher's window never showed the message box $mid"
click $((mx + tab_dx)) $((my + tab_dy))
while read -r want; do
    wait_line "$want" "a click on the message box $mid did not play it as qurvel run does"
done <"$tmp/help.want"
# The click only played the message box: what is typed next goes to the tab's qurvel box, named
# by its class, not to the message box (which would replay its text).
type_message 'getfix'
wait_match '^> qurvel: getfix$' "after a click on a message box, the entry did not send to the qurvel box"
grep -q "^> .*message" "$tmp/edit.out" && fail "the message box took the entry's target"
import -window "$wid" "${help_shot:-$tmp/help.png}" 2>/dev/null || fail "cannot take the help patcher's picture"
stop_editor

# --- qurvel~'s help shows its boxes ------------------------------------------------------
# qurvel~ and the signal boxes have no picture of their own: the window draws each as its
# object box, outlined (grey 0.45) at its left edge, the first tab's qurvel~ box among them.
signal_help="$tmp/qurvel~.maxhelp"
cp "$(dirname "$0")/../../help/qurvel~.maxhelp" "$signal_help" || fail "no help patcher of qurvel~ beside the tests"
read -r first_tab sx sy < <(python3 -c '
import json, sys
boxes = [b["box"] for b in json.load(open(sys.argv[1]))["patcher"]["boxes"]]
tab = next(b for b in boxes if b.get("patcher", {}).get("showontab"))
q = next(b["box"] for b in tab["patcher"]["boxes"]
         if b["box"]["maxclass"] == "newobj" and b["box"]["text"].startswith("qurvel~ "))
x, y, w, h = q["patching_rect"]
print(tab["text"][2:].replace(" ", "_"), round(x), round(y + h / 2))' "$signal_help")
[ -n "${sy:-}" ] || fail "no qurvel~ box on a tab of qurvel~'s help"
start_editor "$signal_help"
wait_match '^edit: tab qurvel~$' "qurvel~'s help did not show its first tab"
xdotool windowfocus --sync "$wid" key ctrl+Next
wait_line "edit: tab ${first_tab//_/ }" "qurvel~'s help did not show its tab ${first_tab//_/ }"
qurvel_signal_shown() {
    import -window "$wid" "$tmp/signal.png" 2>/dev/null &&
        grey_near "$(pixel "$tmp/signal.png" "$sx" $((sy + canvas_dy)))" 0.45
}
retry qurvel_signal_shown ||
    fail "the window did not draw the qurvel~ box of qurvel~'s help: pixel $(pixel "$tmp/signal.png" "$sx" $((sy + canvas_dy)))"
# Its other tabs fit the window too: none is said to scroll.
for _ in 1 2 3; do xdotool windowfocus --sync "$wid" key ctrl+Next; done
retry test "$(grep -c '^edit: tab ' "$tmp/edit.out")" -ge 5 || fail "Ctrl+PageDown did not go round qurvel~'s help"
grep 'larger than the window' "$tmp/edit.out" && fail "a tab of qurvel~'s help does not fit the window"
stop_editor

echo "PASS: edit_window (screenshot: $shot)"
