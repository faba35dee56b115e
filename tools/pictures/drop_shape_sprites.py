#!/usr/bin/env python3
"""Draws the drop sprites of the shop's non-round drop shapes: white shapes (the drop's
colour tints them) with a soft dome shade and a highlight at the top left, like the round
drop's sprite (tools/make_drop_sprite.py).

  assets/Images/Drops/DropGem.png    a hexagonal gem
  assets/Images/Drops/DropStar.png   a five-pointed star

  python3 tools/pictures/drop_shape_sprites.py
"""

import math
import os

import png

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
    for name, points in (("DropGem", gem(0.94)), ("DropStar", star(0.98))):
        path = os.path.join(ROOT, "assets", "Images", "Drops", name + ".png")
        draw(points).save(path)
        print(os.path.relpath(path, ROOT))


if __name__ == "__main__":
    main()
