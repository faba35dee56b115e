#!/usr/bin/env python3
"""Draws the drop sprites of the shop's non-round drop shapes: white shapes (the drop's
colour tints them) with a soft dome shade and a highlight at the top left, like the round
drop's sprite (tools/make_drop_sprite.py).

  assets/Images/Drops/DropGem.png      a hexagonal gem
  assets/Images/Drops/DropStar.png     a five-pointed star
  assets/Images/Drops/DropHeart.png    a heart
  assets/Images/Drops/DropCube.png     a rounded square
  assets/Images/Drops/DropFlower.png   a five-petal flower
  assets/Images/Drops/DropDiamond.png  a rhombus
  assets/Images/Drops/DropClover.png   a four-leaf clover
  assets/Images/Drops/DropDroplet.png  a falling droplet, point up

  python3 -m tools.pictures.drop_shape_sprites
"""

import math
import os
import sys

from tools.art import png

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SIZE = 128
SAMPLES = 4


def gem(radius):
    return [(radius * math.cos(math.pi / 6 + k * math.pi / 3), radius * math.sin(math.pi / 6 + k * math.pi / 3))
            for k in range(6)]


def star(radius):
    points = []
    for k in range(10):
        r = radius if k % 2 == 0 else radius * 0.48
        a = math.pi / 2 + k * math.pi / 5
        points.append((r * math.cos(a), r * math.sin(a)))
    return points


def heart(radius):
    points = []
    for k in range(120):
        t = 2 * math.pi * k / 120
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        points.append((x / 17 * radius, (y + 2.5) / 17 * radius))
    return points


def cube(radius):
    # A superellipse: a square with soft corners.
    points = []
    for k in range(160):
        t = 2 * math.pi * k / 160
        c, s = math.cos(t), math.sin(t)
        points.append((radius * 0.86 * math.copysign(abs(c) ** 0.5, c), radius * 0.86 * math.copysign(abs(s) ** 0.5, s)))
    return points


def polar(radius, r_of):
    return [(radius * r_of(2 * math.pi * k / 240) * math.cos(2 * math.pi * k / 240),
             radius * r_of(2 * math.pi * k / 240) * math.sin(2 * math.pi * k / 240)) for k in range(240)]


def flower(radius):
    return polar(radius, lambda t: 0.6 + 0.38 * abs(math.cos(2.5 * (t - math.pi / 2))) ** 0.7)


def clover(radius):
    return polar(radius, lambda t: 0.5 + 0.48 * abs(math.cos(2 * t - math.pi / 2)) ** 0.6)


def diamond(radius):
    return [(0, radius), (radius * 0.74, 0), (0, -radius), (-radius * 0.74, 0)]


def droplet(radius):
    # A round body with a point on top, the point's sides tangent to the body.
    cy, r, tip = -0.28 * radius, 0.66 * radius, 0.97 * radius
    gamma = math.acos(r / (tip - cy))
    start, end = math.pi / 2 + gamma, math.pi / 2 - gamma + 2 * math.pi
    points = [(0, tip)]
    for k in range(121):
        a = start + (end - start) * k / 120
        points.append((r * math.cos(a), cy + r * math.sin(a)))
    return points


def inside(points, x, y):
    result = False
    for i in range(len(points)):
        x0, y0 = points[i]
        x1, y1 = points[(i + 1) % len(points)]
        if (y0 > y) != (y1 > y) and x < (x1 - x0) * (y - y0) / (y1 - y0) + x0:
            result = not result
    return result


def draw(points):
    canvas = png.Canvas(SIZE, SIZE)
    for py in range(SIZE):
        for px in range(SIZE):
            hits = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    u = (px + (sx + 0.5) / SAMPLES) / SIZE * 2 - 1
                    v = 1 - (py + (sy + 0.5) / SAMPLES) / SIZE * 2
                    hits += inside(points, u, v)
            if not hits:
                continue
            u = (px + 0.5) / SIZE * 2 - 1
            v = 1 - (py + 0.5) / SIZE * 2
            r = min(math.hypot(u, v) / 0.95, 1.0)
            shade = 0.74 + 0.26 * max(0.0, (-0.45 * u + 0.55 * v + 0.7 * math.sqrt(1 - r * r)) / 1.0)
            spot = math.exp(-((u + 0.3) ** 2 + (v - 0.32) ** 2) / 0.03)
            g = round(255 * min(1.0, shade + 0.45 * spot))
            canvas.pixels[py * SIZE + px] = [g, g, g, round(255 * hits / (SAMPLES * SAMPLES))]
    return canvas


def main():
    shapes = (("DropGem", gem(0.94)), ("DropStar", star(0.98)), ("DropHeart", heart(0.96)), ("DropCube", cube(0.98)),
              ("DropFlower", flower(0.98)), ("DropDiamond", diamond(0.98)), ("DropClover", clover(0.98)),
              ("DropDroplet", droplet(0.98)))
    for name, points in shapes if len(sys.argv) < 2 else [s for s in shapes if s[0] in sys.argv[1:]]:
        path = os.path.join(ROOT, "assets", "Images", "Drops", name + ".png")
        draw(points).save(path)
        print(os.path.relpath(path, ROOT))


if __name__ == "__main__":
    main()
