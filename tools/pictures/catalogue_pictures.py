#!/usr/bin/env python3
"""Draws the pictures of the pack and shop catalogues:

  assets/Images/Packs/Pack_<name>.png     level pack tiles (AllUILevels spriteUi)
  assets/Images/Shop/Skin_<name>.png      drop shapes in the shop (AllDropShapeTypes skinUISprite)
  assets/Images/Shop/Ground_<name>.png    backgrounds in the shop (DataBackgroundTypes shopUISprite)

  python3 tools/pictures/catalogue_pictures.py
"""

import math
import os
import random

import png

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
DROP_COLOURS = ["#F25F5C", "#FFD23F", "#3BCEAC", "#7B5EA7"]

PACKS = {"FIRST": ("#24305E", "#374785", 1), "SECOND": ("#3D1E4F", "#5E3A7A", 2)}
# Top and bottom colours, as the background templates Prefabs/Backgrounds/Ground_<name> paint them.
GROUNDS = {"Night": ("#243B55", "#141E30"), "Dawn": ("#FF9A8B", "#FF6A88"), "Meadow": ("#A8E063", "#56AB2F")}
SKINS = ["Round", "Gem", "Star"]


def gradient(top, bottom, height):
    a, b = png.hex_colour(top), png.hex_colour(bottom)
    return lambda x, y: png.mix(a, b, y / height)


def shape_points(kind, cx, cy, r):
    if kind == "Gem":
        return [(cx + r * math.cos(math.pi / 6 + k * math.pi / 3), cy + r * math.sin(math.pi / 6 + k * math.pi / 3))
                for k in range(6)]
    if kind == "Star":
        pts = []
        for k in range(10):
            rr = r if k % 2 == 0 else r * 0.5
            a = -math.pi / 2 + k * math.pi / 5
            pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
        return pts
    return None


def draw_drop(canvas, kind, cx, cy, r, colour):
    points = shape_points(kind, cx, cy, r)
    if points is None:
        canvas.fill_circle(cx, cy, r, colour)
    else:
        canvas.fill_polygon(points, colour)
    # A soft highlight makes the drops read as liquid.
    canvas.fill_circle(cx - r * 0.3, cy - r * 0.3, r * 0.22, (255, 255, 255, 90))


def pack_tile(name):
    top, bottom, seed = PACKS[name]
    w, h = 256, 128
    canvas = png.Canvas(w, h)
    canvas.fill_rounded_rect(2, 2, w - 2, h - 2, 20, gradient(top, bottom, h))
    rng = random.Random(seed)
    blobs = [(rng.uniform(48, w - 48), rng.uniform(40, h - 40), DROP_COLOURS[k % 4]) for k in range(3 + seed)]
    for _ in range(90):
        bx, by, colour = rng.choice(blobs)
        a, d = rng.uniform(0, 2 * math.pi), abs(rng.gauss(0, 16))
        x = min(max(bx + d * math.cos(a), 16), w - 16)
        y = min(max(by + d * math.sin(a), 16), h - 16)
        canvas.fill_circle(x, y, 6, png.hex_colour(colour))
    return canvas


def skin_tile(kind):
    size = 128
    canvas = png.Canvas(size, size)
    canvas.fill_rounded_rect(2, 2, size - 2, size - 2, 18, gradient("#F4F4F8", "#D9DCE8", size))
    spots = [(44, 44, 0), (84, 44, 1), (44, 84, 2), (84, 84, 3)]
    for x, y, c in spots:
        draw_drop(canvas, kind, x, y, 17, png.hex_colour(DROP_COLOURS[c]))
    return canvas


def ground_tile(name):
    size = 128
    canvas = png.Canvas(size, size)
    top, bottom = GROUNDS[name]
    canvas.fill_rounded_rect(2, 2, size - 2, size - 2, 18, gradient(top, bottom, size))
    for k, (x, y) in enumerate([(40, 64), (64, 52), (88, 70), (60, 84)]):
        canvas.fill_circle(x, y, 10, png.hex_colour(DROP_COLOURS[k], 220))
    return canvas


def main():
    out = []
    for name in PACKS:
        out.append((f"assets/Images/Packs/Pack_{name}.png", pack_tile(name)))
    for kind in SKINS:
        out.append((f"assets/Images/Shop/Skin_{kind}.png", skin_tile(kind)))
    for name in GROUNDS:
        out.append((f"assets/Images/Shop/Ground_{name}.png", ground_tile(name)))
    for path, canvas in out:
        full = os.path.join(ROOT, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        canvas.save(full)
        print(path)


if __name__ == "__main__":
    main()
