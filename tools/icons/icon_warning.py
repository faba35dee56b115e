#!/usr/bin/env python3
"""Draws the notification bar's icon, assets/Images/icon_warning.png: an amber warning
triangle with rounded corners and a dark exclamation mark, anti-aliased by 4x4 supersampling.

    python3 -m tools.icons.icon_warning [output.png]
"""

import math
import os
import sys

from tools.art.png import write_png

SIZE = 128
SAMPLES = 4
AMBER_TOP = (255, 196, 58)
AMBER_BOTTOM = (242, 142, 28)
OUTLINE = (120, 62, 8)
MARK = (52, 34, 20)


def inside_triangle(x, y, inset):
    """Whether (x, y) lies in the rounded triangle shrunk by `inset` pixels."""
    top, left, right = (64.0, 10.0), (8.0, 116.0), (120.0, 116.0)
    corners = [top, left, right]
    for i in range(3):
        ax, ay = corners[i]
        bx, by = corners[(i + 1) % 3]
        nx, ny = by - ay, ax - bx
        length = math.hypot(nx, ny)
        cx, cy = 64.0, 80.0
        side = ((cx - ax) * nx + (cy - ay) * ny) / length
        distance = ((x - ax) * nx + (y - ay) * ny) / length
        if side < 0:
            distance = -distance
        if distance < inset:
            return False
    return True


def mark_at(x, y):
    """The exclamation mark: a tapered bar and a round dot."""
    if 42 <= y <= 86:
        half = 7.5 - (y - 42) * 0.06
        if abs(x - 64) <= half:
            return True
    return math.hypot(x - 64, y - 100) <= 8


def pixel(px, py):
    total = [0.0, 0.0, 0.0, 0.0]
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            x = px + (sx + 0.5) / SAMPLES
            y = py + (sy + 0.5) / SAMPLES
            if not inside_triangle(x, y, 0):
                continue
            if mark_at(x, y):
                colour = MARK
            elif not inside_triangle(x, y, 5):
                colour = OUTLINE
            else:
                t = (y - 10) / 106
                colour = tuple(round(a + (b - a) * t) for a, b in zip(AMBER_TOP, AMBER_BOTTOM))
            for i in range(3):
                total[i] += colour[i]
            total[3] += 255
    count = SAMPLES * SAMPLES
    alpha = total[3] / count
    if alpha == 0:
        return (0, 0, 0, 0)
    covered = total[3] / 255
    return tuple(round(total[i] / covered) for i in range(3)) + (round(alpha),)


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "assets", "Images", "icon_warning.png")
    rows = [[pixel(x, y) for x in range(SIZE)] for y in range(SIZE)]
    write_png(out, SIZE, SIZE, rows)
    print(out)


if __name__ == "__main__":
    main()
