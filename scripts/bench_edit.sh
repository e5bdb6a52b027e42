#!/usr/bin/env bash
# bench_edit.sh [QURVEL]   (default: build/qurvel)
#
# Times `qurvel edit` on the large box of the paint benchmarks (800 x 400, 10,000 points on
# the working line, three lines of 1,000) in a private Xvfb server, driven with xdotool:
# - a drag of a point in the middle of the working line, 300 motions about 8 ms apart, twice:
#   the window's own timing (QURVEL_EDIT_TIMING) gives the median and the worst time from a
#   motion to the frame that shows it, counting the motion each frame shows (the last before
#   it, as GDK hands them on), then every motion (QURVEL_EDIT_TIMING=every), those that a
#   later one overtook before the frame included;
# - the processor time the program takes, in cores (1.0 is one core busy all the time), over
#   about 4 s each: idle (the pointer resting on the box), the pointer moving over empty space
#   of the box (300 motions 10 ms apart, none of them onto a point), and the same motions over
#   empty canvas beside the box, where no box sees them; the ratio of the first kind of motion
#   to idle and to the canvas motions. The time is the kernel's count of nanoseconds on a
#   processor, summed over the program's threads.
set -uo pipefail

qurvel=${1:-build/qurvel}
for tool in Xvfb xdotool python3; do
    command -v "$tool" >/dev/null 2>&1 || { echo "bench_edit: $tool is missing (scripts/setup.sh gui)" >&2; exit 1; }
done

tmp=$(mktemp -d)
xvfb_pid=""
edit_pid=""
cleanup() {
    [ -n "$edit_pid" ] && kill "$edit_pid" 2>/dev/null && wait "$edit_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT

# The patch: the box at (10, 10), as bench/bench_paint.cpp fills it.
python3 - "$tmp" <<'EOF'
import math, sys
d = sys.argv[1]
with open(d + "/make.qs", "w") as f:
    f.write("new A qurvel @patching_rect 10 10 800 400 @nlines 4\n")
    for line, n in ((0, 10000), (1, 1000), (2, 1000), (3, 1000)):
        xs = [1000.0 * i / (n - 1) for i in range(n)]
        pts = " ".join("%r %r" % (x, 0.8 * math.sin(x * 0.006 * (line + 1) + line)) for x in xs)
        f.write("A add l %d %s\n" % (line, pts))
    f.write("save %s/big.json\n" % d)
EOF
"$qurvel" run "$tmp/make.qs" >/dev/null || { echo "bench_edit: the patch could not be made" >&2; exit 1; }

. "$(dirname "$0")/../tests/gui/xvfb.sh"
start_xvfb "$tmp" || { echo "bench_edit: Xvfb did not start" >&2; exit 1; }

start_editor() {  # [TIMING], "off" for none
    if [ "${1:-1}" = off ]; then
        "$qurvel" edit "$tmp/big.json" >"$tmp/edit.out" 2>"$tmp/edit.err" &
    else
        QURVEL_EDIT_TIMING=${1:-1} "$qurvel" edit "$tmp/big.json" >"$tmp/edit.out" 2>"$tmp/edit.err" &
    fi
    edit_pid=$!
    wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^qurvel edit' | head -n 1)
    [ -n "$wid" ] || { echo "bench_edit: no window appeared" >&2; cat "$tmp/edit.err" >&2; exit 1; }
    sleep 1
}
stop_editor() {
    kill -TERM "$edit_pid"
    wait "$edit_pid" 2>/dev/null
    edit_pid=""
}
cpu_ns() { cat /proc/"$edit_pid"/task/*/schedstat 2>/dev/null | awk '{ns += $1} END {print ns}'; }

# Window pixel of value (X, Y): plot of 788 x 388 from (16, 16).
read -r gx gy < <(python3 -c "
import math
x = 1000.0 * 5000 / 9999; y = 0.8 * math.sin(x * 0.006)
print(round(16 + x / 1000 * 788), round(16 + (1 - (y + 1) / 2) * 388))")

# The drag, timed as TIMING says.
drag() {  # TIMING
    start_editor "$1"
    moves="mousemove --window $wid $gx $gy mousedown 1"
    for i in $(seq 300); do
        dy=$(( (i % 20) < 10 ? -(i % 10) * 4 : -(10 - i % 10) * 4 ))
        moves="$moves mousemove --window $wid $gx $((gy + dy)) sleep 0.008"
    done
    # shellcheck disable=SC2086
    xdotool $moves mouseup 1
    sleep 0.5
    stop_editor
    grep '^timing:' "$tmp/edit.err" | tail -n 1
}
drag_shown=$(drag 1)
drag_every=$(drag every)

# Where the pointer rests and moves: the band above the lines (Y 0.9 to 0.98) is empty space
# of the box; below the box (window Y 420 and on) is empty canvas.
cores_while() {  # COMMAND...: the cores the program takes while the command runs
    local n0 n1 t0 t1
    n0=$(cpu_ns)
    t0=$(date +%s.%N)
    "$@"
    n1=$(cpu_ns)
    t1=$(date +%s.%N)
    python3 -c "print('%.4f' % (($n1 - $n0) / 1e9 / ($t1 - $t0)))"
}
motions() {  # Y0: 300 motions 10 ms apart along a band 6 pixels high from window Y Y0
    local moves="" i
    for i in $(seq 300); do
        moves="$moves mousemove --window $wid $((200 + (i % 50) * 8)) $(($1 + i % 6)) sleep 0.01"
    done
    # shellcheck disable=SC2086
    xdotool $moves
}
start_editor off
xdotool mousemove --window "$wid" 200 30
sleep 0.5
idle=$(cores_while sleep 4)
hover=$(cores_while motions 24)
canvas_height=$(xdotool getwindowgeometry "$wid" | awk '/Geometry/ {split($2, g, "x"); print g[2]}')
canvas=""
if [ "${canvas_height:-0}" -gt 440 ]; then
    canvas=$(cores_while motions 424)
fi
stop_editor

echo "drag on the 10k box, the motion each frame shows: ${drag_shown#timing: }"
echo "drag on the 10k box, every motion: ${drag_every#timing: }"
python3 - "$idle" "$hover" "$canvas" <<'EOF2'
import sys
idle, hover = float(sys.argv[1]), float(sys.argv[2])
canvas = float(sys.argv[3]) if sys.argv[3] else None
print("idle: %.4f cores" % idle)
print("hover over empty space of the box: %.4f cores, %.1f times idle" % (hover, hover / idle if idle else float("inf")))
if canvas is not None:
    print("the same motions over empty canvas: %.4f cores (hover %.2f times that)" % (canvas, hover / canvas if canvas else float("inf")))
EOF2
