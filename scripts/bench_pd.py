#!/usr/bin/env python3
"""bench_pd.py [PD] [PD_EXTERNAL_DIR]   (defaults: pd on the PATH, build/pd)

Times 10^6 numbers through the qurvel box in the real Pd, headless, beside Pd's own [tabread]
on a table of the same span: a loop of [until] counts 0 .. 999,999, [* 0.001] makes each count
a number X of 0 .. 999.999 (most of them floats with no short decimal form), and X goes into
the object under test; [realtime] takes the wall-clock time of the whole loop. The loop alone
(nothing after [* 0.001]) is timed too, so that each object's own cost is its time less the
loop's. Each is played in a Pd of its own, RUNS times; the best run counts. The box holds a
line of four straight segments over the default domain (0 .. 1000).

Prints one line per object (the best and the median time in ms, its own cost) and the ratios
of the box to [tabread]: of the whole times, and of the own costs.
"""
import os
import re
import statistics
import subprocess
import sys
import tempfile

RUNS = int(os.environ.get("RUNS", "7"))
COUNT = 1000000
OBJECTS = [
    ("loop alone", None),
    ("tabread", "tabread bench-table"),
    ("qurvel", "qurvel @add l 0 0 -1 250 0.5 500 -0.25 750 0.8 1000 1"),
]


def patch(obj):
    lines = [
        "#N canvas 0 0 800 600 12;",
        "#X obj 10 10 loadbang;",                # 0
        "#X obj 10 40 t b b b;",                 # 1
        "#X obj 10 200 realtime;",               # 2
        "#X obj 10 230 print elapsed;",          # 3
        "#X msg 100 70 %d;" % COUNT,             # 4
        "#X obj 100 100 until;",                 # 5
        "#X obj 100 130 f;",                     # 6
        "#X obj 140 130 + 1;",                   # 7
        "#X obj 100 160 * 0.001;",               # 8
        "#X obj 300 10 table bench-table 1001;",  # 9
        "#X msg 10 260 \\; pd quit;",            # 10
        "#X obj 100 300 %s;" % (obj or "f"),     # 11: the object under test (or a stand-in)
        "#X connect 0 0 1 0;",
        "#X connect 1 2 2 0;",
        "#X connect 1 1 4 0;",
        "#X connect 1 0 2 1;",
        "#X connect 2 0 3 0;",
        "#X connect 2 0 10 0;",
        "#X connect 4 0 5 0;",
        "#X connect 5 0 6 0;",
        "#X connect 6 0 7 0;",
        "#X connect 7 0 6 1;",
        "#X connect 6 0 8 0;",
    ]
    if obj:
        lines.append("#X connect 8 0 11 0;")
    return "\n".join(lines) + "\n"


def play(pd, ext_dir, obj, tmp):
    path = os.path.join(tmp, "bench.pd")
    with open(path, "w") as f:
        f.write(patch(obj))
    run = subprocess.run([pd, "-nogui", "-batch", "-noprefs", "-nosound", "-path", ext_dir,
                          "-open", path], capture_output=True, text=True, timeout=600)
    m = re.search(r"^elapsed: ([0-9.e+-]+)$", run.stderr, re.M)
    if not m or "couldn't create" in run.stderr:
        sys.exit("bench_pd: %s did not play:\n%s" % (obj, run.stderr[-2000:]))
    return float(m.group(1))


def main():
    pd = sys.argv[1] if len(sys.argv) > 1 else "pd"
    ext_dir = os.path.abspath(sys.argv[2] if len(sys.argv) > 2 else "build/pd")
    times = {}
    with tempfile.TemporaryDirectory() as tmp:
        for name, obj in OBJECTS:
            times[name] = [play(pd, ext_dir, obj, tmp) for _ in range(RUNS)]
    loop = min(times["loop alone"])
    print("10^6 numbers in Pd, best (median) of %d runs:" % RUNS)
    for name, _ in OBJECTS:
        best = min(times[name])
        own = "" if name == "loop alone" else ", own cost %.1f ms" % (best - loop)
        print("  %-10s %7.1f ms (%.1f)%s" % (name, best, statistics.median(times[name]), own))
    q, t = min(times["qurvel"]), min(times["tabread"])
    print("ratio qurvel / tabread: %.2f of the whole times, %.2f of the own costs"
          % (q / t, (q - loop) / max(t - loop, 1e-9)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
