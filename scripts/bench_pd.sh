#!/usr/bin/env bash
# bench_pd.sh [PD_EXTERNAL_DIR] [ROUNDS]   (defaults: build/pd, 3)
#
# What the mouse over a box costs Pd's own thread (the one that also runs the audio), in Pd
# with its GUI in a private Xvfb server, driven with xdotool, against a Pd array of as many
# points in a graph of the same size:
# - a patch with a qurvel box of 10,000 points (a sine of three periods, every segment
#   straight) and, below it, an array of 10,000 points showing the same sine, each 500 x 250;
# - 200 motions 10 ms apart along the middle of each, left to right, in run mode: the path
#   crosses the line, so some motions land on a point (and redraw) and most do not;
# - at canvas zoom 1 and 2 (the picture four times as many pixels);
# - the processor time of Pd's main thread while the motions run (the kernel's nanoseconds
#   on a processor), and the same for as long with the pointer resting, for Pd's idle.
# Each figure is the median of ROUNDS rounds. Prints one line per zoom with the ratio.
set -uo pipefail

ext_dir=${1:-build/pd}
rounds=${2:-3}
for tool in Xvfb xdotool xwininfo python3 pd; do
    command -v "$tool" >/dev/null 2>&1 || { echo "bench_pd: $tool is missing (scripts/setup.sh gui)" >&2; exit 1; }
done
[ -f "$ext_dir/qurvel.pd_linux" ] || { echo "bench_pd: no $ext_dir/qurvel.pd_linux (build qurvel_pd)" >&2; exit 1; }
ext_dir=$(cd "$ext_dir" && pwd)

tmp=$(mktemp -d)
xvfb_pid=""
pd_pid=""
cleanup() {
    [ -n "$pd_pid" ] && kill "$pd_pid" 2>/dev/null && wait "$pd_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT

# The box at canvas (20, 20), the graph at (20, 300), each 500 x 250; zoomed, the canvas is
# 1100 x 1150.
W=500 H=250 BX=20 BY=20 GX=20 GY=300
python3 - "$tmp/bench.pd" "$W" "$H" "$BX" "$BY" "$GX" "$GY" <<'EOF'
import math, sys
path, w, h, bx, by, gx, gy = sys.argv[1], *map(int, sys.argv[2:])
n = 10000
ys = [0.8 * math.sin(2 * math.pi * 3 * i / (n - 1)) for i in range(n)]
points = " ".join("%.6g %.6g" % (1000.0 * i / (n - 1), y) for i, y in enumerate(ys))
with open(path, "w") as f:
    f.write("#N canvas 0 0 1200 1200 12;\n")
    f.write("#X obj %d %d qurvel @size %d %d @add l 0 %s;\n" % (bx, by, w, h, points))
    f.write("#N canvas 0 0 450 300 (subpatch) 0;\n")
    f.write("#X array bench_array %d float 1;\n" % n)
    f.write("#A 0 %s;\n" % " ".join("%.6g" % y for y in ys))
    f.write("#X coords 0 1 %d -1 %d %d 1 0 0;\n" % (n - 1, w, h))
    f.write("#X restore %d %d graph;\n" % (gx, gy))
EOF

. "$(dirname "$0")/../tests/gui/xvfb.sh"
start_xvfb "$tmp" 1600x1400 || { echo "bench_pd: Xvfb did not start" >&2; exit 1; }

pd -noprefs -nosound -nomidi -stderr -path "$ext_dir" -open "$tmp/bench.pd" >"$tmp/pd.log" 2>&1 &
pd_pid=$!
wid=$(timeout 30 xdotool search --sync --onlyvisible --name 'bench.pd' | head -n 1)
[ -n "$wid" ] || { echo "bench_pd: Pd's window did not appear" >&2; cat "$tmp/pd.log" >&2; exit 1; }
sleep 2
grep -q "qurvel" "$tmp/pd.log" && grep -qi "couldn't create" "$tmp/pd.log" && {
    echo "bench_pd: the box was not made" >&2; cat "$tmp/pd.log" >&2; exit 1; }

# Pd's main thread: the process's first task.
cpu_ns() { awk '{print $1}' "/proc/$pd_pid/task/$pd_pid/schedstat"; }
# The canvas's offset in its window, where Tk puts the menu bar above it: the tallest child.
read -r ox oy < <(xwininfo -id "$wid" -children | python3 -c "
import re, sys
kids = [tuple(map(int, m.groups())) for m in
        re.finditer(r'(\d+)x(\d+)\+(-?\d+)\+(-?\d+)\s', sys.stdin.read().split('children:', 1)[-1])]
w, h, x, y = max(kids, key=lambda k: k[1]) if kids else (0, 0, 0, 0)
print(x, y)")

motions() {  # X Y ZOOM: 200 motions across the middle of a W x H rectangle at canvas (X, Y)
    local x0=$(($1 * $3)) ym=$((($2 + H / 2) * $3)) w=$((W * $3)) moves="" i
    for i in $(seq 0 199); do
        moves="$moves mousemove --window $wid $((ox + x0 + 4 + i * (w - 8) / 199)) $((oy + ym + (i % 7) - 3)) sleep 0.01"
    done
    # shellcheck disable=SC2086
    xdotool $moves
}
# The processor time of Pd's thread, seconds, while the command runs and Pd finishes what it
# was sent (half a second of rest after it, counted too).
seconds_while() {
    local n0 n1
    xdotool mousemove --window "$wid" 700 10
    sleep 0.5
    n0=$(cpu_ns)
    "$@"
    sleep 0.5
    n1=$(cpu_ns)
    python3 -c "print('%.4f' % (($n1 - $n0) / 1e9))"
}
rest() { sleep 2.5; }
median() { python3 -c "import statistics, sys; print('%.4f' % statistics.median(map(float, sys.argv[1:])))" "$@"; }

measure() {  # ZOOM
    local box=() graph=() idle=() r
    for r in $(seq "$rounds"); do
        box+=("$(seconds_while motions "$BX" "$BY" "$1")")
        graph+=("$(seconds_while motions "$GX" "$GY" "$1")")
        idle+=("$(seconds_while rest)")
    done
    local b g i
    b=$(median "${box[@]}")
    g=$(median "${graph[@]}")
    i=$(median "${idle[@]}")
    python3 - "$1" "$b" "$g" "$i" "${box[*]}" "${graph[*]}" <<'EOF'
import sys
zoom, b, g, i = sys.argv[1], float(sys.argv[2]), float(sys.argv[3]), float(sys.argv[4])
print("zoom %s: 200 motions over the qurvel box %.3f s of Pd's thread, over the array %.3f s,"
      " ratio %.2f; Pd idle for as long %.3f s; net of idle %.3f vs %.3f s, ratio %.2f"
      " (rounds: box %s, array %s)"
      % (zoom, b, g, b / g if g else float("inf"), i, b - i, g - i,
         (b - i) / (g - i) if g > i else float("inf"), sys.argv[5], sys.argv[6]))
EOF
}

measure 1
xdotool windowfocus --sync "$wid" 2>/dev/null
xdotool key --window "$wid" ctrl+plus
sleep 2
measure 2
