#!/usr/bin/env python3
"""Draws the colour symbols shown at the centre of every blob when "Colour symbols" is on: one
white shape per colour index, with a dark rim so it reads on every colour and every skin.
Index 0 circle, 1 triangle, 2 square, 3 diamond, 4 star, 5 cross, 6 hexagon, 7 crescent.

Standard library only; run from the repository's root:

    python3 -m tools.make_symbol_sprites     # writes assets/Images/Symbols/Symbol_<i>.png
"""
import math
import os

from tools.art.png import encode_png

SIZE = 96
ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
OUT = os.path.join(ROOT, "assets", "Images", "Symbols")


def polygon_distance(u, v, points):
    """Signed distance to a convex or star polygon (negative inside), by the winding rule."""
    d = float("inf")
    inside = False
    n = len(points)
    for i in range(n):
        ax, ay = points[i]
        bx, by = points[(i + 1) % n]
        ex, ey = bx - ax, by - ay
        wx, wy = u - ax, v - ay
        t = max(0.0, min(1.0, (wx * ex + wy * ey) / (ex * ex + ey * ey)))
        dx, dy = wx - ex * t, wy - ey * t
        d = min(d, math.hypot(dx, dy))
        if (ay > v) != (by > v) and u < ax + (v - ay) * ex / ey:
            inside = not inside
    return -d if inside else d


def regular(count, radius, start):
    return [(radius * math.cos(start + 2 * math.pi * k / count), radius * math.sin(start + 2 * math.pi * k / count))
            for k in range(count)]


def star_points():
    pts = []
    for k in range(10):
        r = 0.78 if k % 2 == 0 else 0.34
        a = math.pi / 2 + math.pi * k / 5
        pts.append((r * math.cos(a), r * math.sin(a)))
    return pts


def cross_points(arm=0.22, reach=0.74):
    # A plus turned by 45 degrees (an X), as a twelve-sided outline.
    plus = [(-arm, reach), (arm, reach), (arm, arm), (reach, arm), (reach, -arm), (arm, -arm), (arm, -reach),
            (-arm, -reach), (-arm, -arm), (-reach, -arm), (-reach, arm), (-arm, arm)]
    c = s = math.sqrt(0.5)
    return [(x * c - y * s, x * s + y * c) for x, y in plus]


def crescent(u, v):
    return max(math.hypot(u, v) - 0.72, -(math.hypot(u - 0.36, v - 0.12) - 0.56))


SHAPES = [
    lambda u, v: math.hypot(u, v) - 0.66,
    lambda u, v: polygon_distance(u, v, regular(3, 0.8, math.pi / 2)),
    lambda u, v: max(abs(u), abs(v)) - 0.58,
    lambda u, v: (abs(u) + abs(v) - 0.8) / math.sqrt(2),
    lambda u, v: polygon_distance(u, v, star_points()),
    lambda u, v: polygon_distance(u, v, cross_points()),
    lambda u, v: polygon_distance(u, v, regular(6, 0.72, 0)),
    crescent,
]

RIM = 0.13  # the dark rim's width, in sprite half-sizes
SOFT = 2.0 / SIZE


def smooth(edge, d):
    """1 inside `edge`, 0 outside, with a one-pixel soft border."""
    return min(1.0, max(0.0, 0.5 - (d - edge) / SOFT))


def pixel(shape, x, y):
    u = (x + 0.5) / SIZE * 2 - 1
    v = 1 - (y + 0.5) / SIZE * 2
    d = shape(u, v)
    fill = smooth(0.0, d)
    rim = smooth(RIM, d)
    # White over a dark rim: alpha from the rim, colour from the fill.
    alpha = max(fill, rim * 0.7)
    if alpha <= 0:
        return (255, 255, 255, 0)
    level = fill / alpha
    g = int(round(24 + (255 - 24) * min(1.0, level)))
    return (g, g, g, int(round(255 * alpha)))


def main():
    os.makedirs(OUT, exist_ok=True)
    for index, shape in enumerate(SHAPES):
        rows = [[pixel(shape, x, y) for x in range(SIZE)] for y in range(SIZE)]
        with open(os.path.join(OUT, "Symbol_%d.png" % index), "wb") as f:
            f.write(encode_png(SIZE, SIZE, rows))


if __name__ == "__main__":
    main()
