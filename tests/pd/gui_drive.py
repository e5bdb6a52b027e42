#!/usr/bin/env python3
"""Drives Pd with its GUI on the X server of $DISPLAY (gui_test.sh starts one): the qurvel box
must be drawn (its picture on the canvas), take a click and a control+alt+click (the fix, which
needs the modifiers of the canvas's own mouse message) and the wheel (wheelzoom) in run mode,
be selected and moved in edit mode, follow a zoom, and save what was done.

usage: gui_drive.py PD PD_EXTERNAL_DIR WORK_DIR [PICTURE.png]
"""
import os
import re
import subprocess
import sys
import time

# A build with the sanitizers: their runtime loaded into Pd only (QURVEL_PD_PRELOAD).
PD_ENV = dict(os.environ)
if os.environ.get("QURVEL_PD_PRELOAD"):
    PD_ENV["LD_PRELOAD"] = os.environ["QURVEL_PD_PRELOAD"]

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from run_cases import read_png  # noqa: E402

BG = (224, 224, 224)        # the box's background colour, .88 grey
SELECTED = (0, 0, 255)      # Pd's selection colour
FIXED = (214, 189, 110)     # the box's fix colour, .84 .74 .43
W, H = 300, 150
PATCH = """#N canvas 0 0 1000 700 12;
#X obj 40 40 qurvel @size %d %d @wheelzoom 1;
#X obj 420 20 loadbang;
#X msg 420 50 \\; qurvel-gui add 0 0 300 0.8 b0 200 0.1 700 -0.5 1000 0.6 \\; qurvel-gui float 300;
#X obj 40 6 r qurvel-gui;
#X obj 290 230 print changed;
#X obj 40 230 print value;
#X connect 1 0 2 0;
#X connect 3 0 0 0;
#X connect 0 3 4 0;
#X connect 0 0 5 0;
""" % (W, H)


class Fault(Exception):
    pass


def xdotool(*args):
    subprocess.run(["xdotool"] + [str(a) for a in args], check=True)


def shot(work, name):
    path = os.path.join(work, name)
    subprocess.run(["import", "-window", "root", "-depth", "8", "PNG24:" + path], check=True)
    return read_png(path), path


def near(a, b):
    return all(abs(p - q) <= 3 for p, q in zip(a, b))


def pixel(img, x, y):
    w, h, ch, rows = img
    return tuple(rows[y][x * ch:x * ch + 3])


def find_box(img):
    """The top-left corner of the box's picture: the plot's first row of background (20
    pixels at least), and ten rows lower the left edge of the background, each one pixel in
    from the picture's border. (Pd's inlet covers the top left corner.)"""
    w, h, ch, rows = img
    for y in range(h - 10):
        row = rows[y]
        for x in range(w - 20):
            if all(near(row[(x + i) * ch:(x + i) * ch + 3], BG) for i in range(20)):
                left = x
                while left > 0 and near(pixel(img, left - 1, y + 10), BG):
                    left -= 1
                return left - 1, y - 1
    return None


def run_of(img, x, y, colour):
    """How many pixels of the colour follow (x, y) to the right."""
    n = 0
    while x + n < img[0] and near(pixel(img, x + n, y), colour):
        n += 1
    return n


def wait_for(what, test, seconds=10):
    end = time.time() + seconds
    while time.time() < end:
        result = test()
        if result:
            return result
        time.sleep(0.2)
    raise Fault("waited in vain for " + what)


def main():
    pd, ext_dir, work = sys.argv[1:4]
    picture = sys.argv[4] if len(sys.argv) > 4 else ""
    patch = os.path.join(work, "gui.pd")
    with open(patch, "w") as f:
        f.write(PATCH)
    log_path = os.path.join(work, "pd.log")
    log = open(log_path, "w")
    proc = subprocess.Popen([pd, "-stderr", "-noprefs", "-path", ext_dir, "-open", patch],
                            stdout=log, stderr=log, env=PD_ENV)
    said = lambda: open(log_path).read()
    try:
        # Drawn: the picture of the box, with its line (dark pixels) inside.
        img = wait_for("the box's picture", lambda: (lambda i: i if find_box(i) else None)(
            shot(work, "drawn.png")[0]), 15)
        bx, by = find_box(img)
        dark = sum(1 for y in range(by, by + H) for x in range(bx, bx + W)
                   if sum(pixel(img, x, y)) < 3 * 120)
        if dark < 100:
            raise Fault("the box shows no line: %d dark pixels" % dark)
        if max(run_of(img, bx + 1, y, BG) for y in range(by + 1, by + H - 1)) < W // 4:
            raise Fault("the box's background is not where the box is")
        # Run mode: the mouse over the box shows the legend; a click in empty space adds a
        # point, and the release bangs the fourth outlet.
        xdotool("mousemove", bx + 150, by + 130)
        time.sleep(0.3)
        xdotool("mousemove", bx + 160, by + 135)
        time.sleep(0.3)
        xdotool("click", 1)
        wait_for("the bang of a mouse change", lambda: "changed: bang" in said())
        time.sleep(0.5)
        img, path = shot(work, "clicked.png")
        if picture:
            subprocess.run(["convert", path, "-crop", "620x300+0+0", "+repage", picture],
                           check=True)
        # control+alt+click (the object's control + right press) fixes the point at (300,
        # 0.8): with the mouse gone, it shows in the fix colour. Pd's own click callback
        # cannot tell control from alt: this comes from the canvas's mouse message.
        px, py = bx + 6 + 0.3 * (W - 12), by + 6 + 0.1 * (H - 12)
        xdotool("mousemove", round(px), round(py))
        time.sleep(0.3)
        xdotool("keydown", "ctrl", "keydown", "alt")
        time.sleep(0.2)
        xdotool("click", 1)
        time.sleep(0.2)
        xdotool("keyup", "alt", "keyup", "ctrl")
        time.sleep(0.3)
        xdotool("mousemove", bx + W + 150, by + H + 150)
        time.sleep(0.5)
        img, _ = shot(work, "fixed.png")
        # A fixed point is ringed in the fix colour (antialiased: the nearest of its pixels).
        ring = [pixel(img, round(px) + dx, round(py) + dy)
                for dx in range(-4, 5) for dy in range(-4, 5)]
        if min(sum(abs(p - q) for p, q in zip(c, FIXED)) for c in ring) > 30:
            raise Fault("control+alt+click did not fix the point: %s"
                        % (pixel(img, round(px), round(py)),))
        # The box's photo is handed only the parts that change: with the mouse gone, the
        # legend that named the point (along the top edge, right across) is gone too.
        legend = [(x, y) for y in range(by + 3, by + 16) for x in range(bx + 3, bx + W - 3)
                  if not near(pixel(img, x, y), BG)
                  and abs((x - bx) - (px - bx)) > 6 and abs((y - by) - (py - by)) > 6]
        if legend:
            raise Fault("the legend stayed after the mouse left, at %s: %s"
                        % (legend[0], pixel(img, *legend[0])))
        # The wheel: a notch up over the box zooms its X in around the mouse, and a notch down
        # zooms back out to the picture before.
        def box_pixels(img):
            return [pixel(img, x, y) for y in range(by + 2, by + H - 2, 2)
                    for x in range(bx + 2, bx + W - 2, 2)]
        xdotool("mousemove", bx + W // 4, by + H - 8)
        time.sleep(0.5)
        before = box_pixels(shot(work, "wheel-before.png")[0])
        xdotool("click", 4)
        time.sleep(0.5)
        zoomed_in = box_pixels(shot(work, "wheel-in.png")[0])
        changed = sum(1 for p, q in zip(before, zoomed_in) if not near(p, q))
        if changed < 50:
            raise Fault("a wheel notch up over the box changed %d pixels of its picture" % changed)
        # The photo is handed only the parts that changed: a zoom in and out of the canvas,
        # after which the box is painted and handed whole, shows the same picture.
        xdotool("key", "ctrl+plus")
        time.sleep(1)
        xdotool("key", "ctrl+minus")
        time.sleep(1)
        whole = box_pixels(shot(work, "wheel-in-whole.png")[0])
        apart = sum(1 for p, q in zip(zoomed_in, whole) if not near(p, q))
        if apart > 3:
            raise Fault("the picture made of parts differs from the whole one at %d pixels" % apart)
        xdotool("click", 5)
        time.sleep(0.5)
        back = box_pixels(shot(work, "wheel-out.png")[0])
        still = sum(1 for p, q in zip(before, back) if not near(p, q))
        if still > 5:
            raise Fault("a notch down did not zoom back: %d pixels differ" % still)
        # Edit mode: selected (Pd's blue) and moved with the mouse.
        xdotool("key", "ctrl+e")
        time.sleep(0.3)
        xdotool("mousemove", bx + 10, by + 10)
        xdotool("mousedown", 1)
        for step in range(1, 5):
            xdotool("mousemove", bx + 10 + 10 * step, by + 10 + 5 * step)
            time.sleep(0.1)
        xdotool("mouseup", 1)
        time.sleep(0.5)
        img, _ = shot(work, "moved.png")
        moved = find_box(img)
        if moved != (bx + 40, by + 20):
            raise Fault("the box is at %s after a move of 40, 20 from %s" % (moved, (bx, by)))
        if not near(pixel(img, bx + 40, by + 20 + H // 2), SELECTED):
            raise Fault("the moved box is not drawn selected: %s" % (pixel(img, bx + 40, by + 20 + H // 2),))
        # The whole border takes the selection colour: each edge, beside the inlet and the
        # outlets that Pd draws over the top and bottom ones.
        edges = {"top": [(bx + 40 + W // 2 + d, by + 20 + e) for d in (0, 1) for e in (-1, 0, 1)],
                 "bottom": [(bx + 40 + W // 2 + W // 8 + d, by + 20 + H + e) for d in (0, 1) for e in (-1, 0, 1)],
                 "left": [(bx + 40 + e, by + 20 + H // 3) for e in (-1, 0, 1)],
                 "right": [(bx + 40 + W + e, by + 20 + H // 3) for e in (-1, 0, 1)]}
        for edge, spots in edges.items():
            colours = [pixel(img, x, y) for x, y in spots]
            if not any(near(c, SELECTED) for c in colours):
                raise Fault("the %s edge of the selected box is not in the selection colour: %s"
                            % (edge, colours))
        # Zoom: the picture is drawn twice as large.
        xdotool("key", "ctrl+plus")
        time.sleep(1)
        img, _ = shot(work, "zoomed.png")
        zx, zy = wait_for("the zoomed box", lambda: find_box(shot(work, "zoomed.png")[0]))
        img = read_png(os.path.join(work, "zoomed.png"))
        width = max(run_of(img, zx + 1, y, BG) for y in range(zy + 2, zy + 2 * H - 2)) + 2
        if abs(width - 2 * W) > 8:
            raise Fault("zoomed, the box is %d pixels wide, not about %d" % (width, 2 * W))
        xdotool("key", "ctrl+minus")
        time.sleep(0.5)
        # Saved: the new place and the clicked point.
        xdotool("key", "ctrl+s")
        wait_for("the saved patch", lambda: "@add" in open(patch).read())
        text = open(patch).read()
        line = re.search(r"#X obj (\d+) (\d+) qurvel (.*);", text)
        if not line or (line.group(1), line.group(2)) != ("80", "60"):
            raise Fault("saved as %s" % (line.group(0) if line else text))
        # Four points were added by the patch (one with b0), one by the click.
        saved = line.group(3).split("@add l 0 ", 1)
        if len(saved) != 2 or len(saved[1].split("@")[0].split()) != 13:
            raise Fault("the clicked point was not saved: %s" % line.group(0))
    except (Fault, subprocess.CalledProcessError) as e:
        print("FAIL: pd_gui: %s\n--- Pd said:\n%s" % (e, said()))
        return 1
    finally:
        proc.terminate()
        if proc.wait() not in (0, -15):
            print("FAIL: pd_gui: pd ended with %d\n%s" % (proc.returncode, said()))
            return 1
    print("pd_gui: drawn, clicked, moved, zoomed and saved")
    return 0


if __name__ == "__main__":
    sys.exit(main())
