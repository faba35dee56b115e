#!/usr/bin/env python3
"""Draws the pictures of the pack and shop catalogues:

  assets/Images/Packs/Pack_<name>.png     level pack tiles (AllUILevels spriteUi)
  assets/Images/Shop/Skin_<name>.png      drop shapes in the shop (AllDropShapeTypes skinUISprite)
  assets/Images/Shop/Ground_<name>.png    backgrounds in the shop (DataBackgroundTypes shopUISprite)

The shop's pictures are 256 x 256: a skin shows four drops of its shape in the game's first
colours; a ground shows a square of the very picture the playfield shows (ground_backgrounds.py)
with a few drops on it.

  python3 -m tools.pictures.catalogue_pictures [names...]
"""

import math
import os
import random
import sys

from tools.art import png
from tools.pictures import drop_shape_sprites
from tools.pictures import ground_backgrounds
from tools.art.raster import Image, circle, hex_colour, mix, polygon, radial, rounded_box, solid

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
DROP_COLOURS = ["#F25F5C", "#FFD23F", "#3BCEAC", "#7B5EA7", "#3D7DD8", "#F78FB3"]

# Pack tiles: gradient top and bottom, and a seed that also sets how many blobs the tile shows
# (more in later packs, as their levels have more colours).
PACKS = {"FIRST": ("#24305E", "#374785", 1), "SECOND": ("#3D1E4F", "#5E3A7A", 2),
         "THIRD": ("#0F4C5C", "#1F7A8C", 3), "FOURTH": ("#1B4332", "#2D6A4F", 4),
         "FIVE": ("#5A189A", "#7B2CBF", 5), "SIX": ("#03045E", "#0077B6", 6),
         "SEVEN": ("#6A040F", "#9D0208", 7), "EIGHT": ("#283618", "#606C38", 8),
         "NINE": ("#3C096C", "#10002B", 9), "TEN": ("#7F5539", "#B08968", 10)}
# The first colour set's drops.
SHOP_DROPS = ["#FF5A5F", "#FFB400", "#2EC4B6", "#3D7DD8"]
SKINS = {"Round": None, "Gem": drop_shape_sprites.gem, "Star": drop_shape_sprites.star,
         "Heart": drop_shape_sprites.heart, "Cube": drop_shape_sprites.cube, "Flower": drop_shape_sprites.flower,
         "Diamond": drop_shape_sprites.diamond, "Clover": drop_shape_sprites.clover,
         "Droplet": drop_shape_sprites.droplet}
# Which part of the one-screen picture the shop's square shows: 0 its top, 1 its bottom.
GROUND_CROP = {"Classic": 0.5, "Dawn": 1.0, "Meadow": 1.0, "Night": 0.0, "Ocean": 0.25, "Sunset": 1.0,
               "Forest": 1.0, "Candy": 0.5, "Aurora": 0.0}
# Under "Classic" (mostly transparent) the shop shows the first level's ground colours.
CLASSIC_UNDER = ("#1B2A49", "#0B1020")
SHOP_SIZE = 256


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
    # As in the pack's levels: from two colours in the first pack to six in the last.
    colours = 2 + (seed - 1) * 4 // 9
    blobs = [(rng.uniform(48, w - 48), rng.uniform(40, h - 40), DROP_COLOURS[k % colours]) for k in range(colours + 1 + seed // 3)]
    for _ in range(90):
        bx, by, colour = rng.choice(blobs)
        a, d = rng.uniform(0, 2 * math.pi), abs(rng.gauss(0, 16))
        x = min(max(bx + d * math.cos(a), 16), w - 16)
        y = min(max(by + d * math.sin(a), 16), h - 16)
        canvas.fill_circle(x, y, 6, png.hex_colour(colour))
    return canvas


def shop_drop(img, kind, cx, cy, r, colour):
    """One drop of a skin, shaded like the game's drops: lit from the top left."""
    base = hex_colour(colour)
    dark = mix(base, (0.1, 0.05, 0.25, 1), 0.3)
    if SKINS[kind] is None:
        shape = circle(cx, cy, r)
    else:
        # The sprite shapes are in -1..1 with y up.
        shape = polygon([(cx + x * r, cy - y * r) for x, y in SKINS[kind](1.0)])
    box = (cx - r - 2, cy - r - 2, cx + r + 2, cy + r + 2)
    img.layer(lambda x, y: shape(x, y - 6), solid((0.12, 0.08, 0.3, 0.2)), bbox=(box[0], box[1], box[2], box[3] + 12), blur=8)
    img.layer(shape, radial(mix(base, (1, 1, 1, 1), 0.12), dark, cx - r * 0.35, cy - r * 0.35, r * 1.7), bbox=box)
    img.layer(circle(cx - r * 0.32, cy - r * 0.36, r * 0.24), solid((1, 1, 1, 0.6)), bbox=box, blur=r * 0.22)


def skin_tile(kind):
    size = SHOP_SIZE
    img = Image(size, size)
    c = size / 2
    img.layer(circle(c, c, 118), radial(hex_colour("#F5F3FF"), hex_colour("#E4DEFF"), c, c - 30, 150))
    for (x, y), colour in zip(((84, 86), (172, 86), (84, 174), (172, 174)), SHOP_DROPS):
        shop_drop(img, kind, x, y, 40, colour)
    return img


def ground_tile(name):
    size = SHOP_SIZE
    scale = size / ground_backgrounds.WIDTH
    scene = ground_backgrounds.paint(name, scale)
    img = Image(size, size)
    if name == "Classic":
        top, bottom = (hex_colour(h) for h in CLASSIC_UNDER)
        img.layer(lambda x, y: -1, lambda x, y: mix(top, bottom, y / size))
    # The picture's square, laid over what is there.
    y0 = int(round((scene.height - size) * GROUND_CROP[name]))
    for y in range(size):
        for x in range(size):
            i, j = (y * size + x) * 4, ((y + y0) * scene.width + x) * 4
            a = scene.px[j + 3]
            for k in range(4):
                img.px[i + k] = scene.px[j + k] + img.px[i + k] * (1 - a)
    for (x, y), colour in zip(((98, 120), (136, 104), (160, 140), (120, 152)), SHOP_DROPS):
        img.layer(circle(x, y, 17), solid((0, 0, 0, 0.25)), blur=8, bbox=(x - 30, y - 26, x + 30, y + 34))
        shop_drop(img, "Round", x, y, 16, colour)
    img.erase(lambda x, y: -rounded_box(0, 0, size, size, 30)(x, y))
    return img


def main():
    wanted = set(sys.argv[1:])
    out = []
    for name in PACKS:
        if not wanted or name in wanted:
            out.append((f"assets/Images/Packs/Pack_{name}.png", pack_tile(name)))
    for kind in SKINS:
        if not wanted or kind in wanted:
            out.append((f"assets/Images/Shop/Skin_{kind}.png", skin_tile(kind)))
    for name in ground_backgrounds.GROUNDS:
        if not wanted or name in wanted:
            out.append((f"assets/Images/Shop/Ground_{name}.png", ground_tile(name)))
    for path, canvas in out:
        full = os.path.join(ROOT, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        canvas.save(full)
        print(path)


if __name__ == "__main__":
    main()
