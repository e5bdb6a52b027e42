#!/usr/bin/env python3
"""Draws what a qurvel~ script recorded beside the curves it played: the pictures of the boxes
(PNG files a script's `paint` wrote), stacked, and the waveform of the samples (a `.txt`
recording, one sample a line) to their right, as high as they are, each pixel column the
lowest to the highest sample it covers.

usage: signal_picture.py OUT.png SAMPLES.txt CURVE.png [CURVE.png...]
"""
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests"))
from run_cases import read_png  # noqa: E402

WAVE_W = 640
BACKGROUND = (0.97, 0.97, 0.97)
INK = (0.2, 0.3, 0.55)
AXIS = (0.7, 0.7, 0.7)


def rgb_rows(path):
    width, height, channels, rows = read_png(path)
    out = []
    for row in rows:
        line = []
        for x in range(width):
            px = row[x * channels:(x + 1) * channels]
            alpha = px[3] / 255.0 if channels == 4 else 1.0
            line.append(tuple(int(round(c * alpha + 255 * BACKGROUND[i] * (1 - alpha)))
                              for i, c in enumerate(px[:3])))
        out.append(line)
    return width, height, out


def waveform(samples, width, height):
    bg = tuple(int(255 * c) for c in BACKGROUND)
    ink = tuple(int(255 * c) for c in INK)
    axis = tuple(int(255 * c) for c in AXIS)
    rows = [[bg] * width for _ in range(height)]
    top, bottom = 8, height - 8
    mid = (top + bottom) // 2
    for x in range(width):
        rows[mid][x] = axis
    n = len(samples)
    for x in range(width):
        part = samples[x * n // width:max(x * n // width + 1, (x + 1) * n // width)]
        if not part:
            continue
        lo, hi = min(part), max(part)
        y0 = int(round(mid - hi * (mid - top)))
        y1 = int(round(mid - lo * (mid - top)))
        for y in range(max(top, y0), min(bottom, y1) + 1):
            rows[y][x] = ink
    return rows


def write_png(path, rows):
    height, width = len(rows), len(rows[0])
    raw = b"".join(b"\x00" + bytes(v for px in row for v in px) for row in rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def main(argv):
    if len(argv) < 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    out, samples_path, curves = argv[0], argv[1], argv[2:]
    with open(samples_path) as f:
        samples = [float(v) for v in f.read().split()]
    bg = tuple(int(255 * c) for c in BACKGROUND)
    left = []
    left_w = 0
    for path in curves:
        w, h, rows = rgb_rows(path)
        left_w = max(left_w, w)
        left += rows
    left = [row + [bg] * (left_w - len(row)) for row in left]
    wave = waveform(samples, WAVE_W, len(left))
    write_png(out, [a + [bg] * 8 + b for a, b in zip(left, wave)])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
