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
# - the pointer moving over empty space of that box for about 3 s: the processor time the
#   program took, in cores (1.0 is one core busy all the time).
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

start_editor() {  # [TIMING]
    QURVEL_EDIT_TIMING=${1:-1} "$qurvel" edit "$tmp/big.json" >"$tmp/edit.out" 2>"$tmp/edit.err" &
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
cpu_ticks() { awk '{print $14 + $15}' "/proc/$edit_pid/stat"; }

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

# Hovering over empty space: the band above the lines (Y 0.9 to 0.98).
start_editor
xdotool mousemove --window "$wid" 200 30
sleep 0.3
ticks0=$(cpu_ticks)
t0=$(date +%s.%N)
moves=""
for i in $(seq 300); do
    moves="$moves mousemove --window $wid $((200 + (i % 50) * 8)) $((24 + i % 6)) sleep 0.01"
done
# shellcheck disable=SC2086
xdotool $moves
ticks1=$(cpu_ticks)
t1=$(date +%s.%N)
stop_editor
hover=$(grep '^timing:' "$tmp/edit.err" | tail -n 1)
cores=$(python3 -c "print('%.2f' % (($ticks1 - $ticks0) / $(getconf CLK_TCK) / ($t1 - $t0)))")

echo "drag on the 10k box, the motion each frame shows: ${drag_shown#timing: }"
echo "drag on the 10k box, every motion: ${drag_every#timing: }"
echo "hover over empty space: $cores cores (${hover#timing: })"
