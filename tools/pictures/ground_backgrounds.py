#!/usr/bin/env python3
"""Draws the playfield backgrounds ("grounds") of the shop and writes their templates:

  assets/Images/Grounds/Ground_<name>.png     the picture behind the drops, one screen tall
  assets/Prefabs/Backgrounds/Ground_<name>.json   the template the playfield shows it with

Each template is one sprite over the playfield's own ground (sorting order -9, in front of the
level's ground colours at -10, behind the drops). "Classic" is mostly transparent: it keeps
the colours every level brings and only adds a soft vignette and a few lights. The others are
whole scenes, kept calm in the middle of the screen where the drops are, so that every drop
colour stays easy to tell apart.

  python3 -m tools.pictures.ground_backgrounds

catalogue_pictures.py draws the shop's pictures of the grounds from paint() below.
"""

import json
import math
import os
import random
import sys

from tools.art.raster import Image, circle, clamp, hex_colour, mix, polygon, rounded_box, segment, solid

HERE = os.path.dirname(os.path.abspath(__file__))

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
# One screen of the playfield: the camera shows 24.75 x 44 world units.
WIDTH, HEIGHT = 540, 960
PIXELS_PER_UNIT = 21
SORTING_ORDER = -9

# In catalogue order (ids 0 to 8).
GROUNDS = ["Classic", "Dawn", "Meadow", "Night", "Ocean", "Sunset", "Forest", "Candy", "Aurora"]


def stops(*pairs):
    """A vertical gradient through (position 0..1, colour) stops, for an image `h` tall."""
    cols = [(p, hex_colour(c) if isinstance(c, str) else c) for p, c in pairs]

    def paint_at(h):
        def paint(x, y):
            t = clamp(y / h)
            for (p0, c0), (p1, c1) in zip(cols, cols[1:]):
                if t <= p1:
                    return mix(c0, c1, (t - p0) / (p1 - p0) if p1 > p0 else 0)
            return cols[-1][1]
        return paint
    return paint_at


def everywhere(x, y):
    return -1.0


def glow(img, k, cx, cy, r, colour, alpha, blur=None):
    """A soft round light."""
    b = blur if blur is not None else r
    img.layer(circle(cx * k, cy * k, r * k), solid(hex_colour(colour, alpha)), blur=b * k,
              bbox=((cx - r - b) * k, (cy - r - b) * k, (cx + r + b) * k, (cy + r + b) * k))


def sky_stars(img, k, rng, count, y_max, colour="#FFFFFF", big=0.12):
    for _ in range(count):
        x, y = rng.uniform(0, WIDTH), rng.uniform(0, y_max) ** 1.0
        r = rng.uniform(0.7, 1.7)
        a = rng.uniform(0.35, 0.95)
        img.layer(circle(x * k, y * k, r * k), solid(hex_colour(colour, a)),
                  bbox=((x - 4) * k, (y - 4) * k, (x + 4) * k, (y + 4) * k))
        if rng.random() < big:
            glow(img, k, x, y, 3, colour, 0.25, blur=8)


def vignette(img, k, strength):
    cx, cy = WIDTH / 2 * k, HEIGHT / 2 * k
    reach = math.hypot(cx, cy)

    def paint(x, y):
        d = math.hypot((x - cx) * 1.25, y - cy) / reach
        return (0.02, 0.02, 0.08, strength * clamp((d - 0.45) / 0.6) ** 1.6)
    img.layer(everywhere, paint)


def classic(img, k, rng):
    # Only lights over the level's own colours.
    vignette(img, k, 0.55)
    for x, y, r, a in ((90, 150, 90, 0.07), (470, 260, 60, 0.06), (60, 700, 70, 0.05), (480, 820, 110, 0.06),
                       (300, 60, 50, 0.05)):
        glow(img, k, x, y, r, "#FFFFFF", a, blur=r)


def dawn(img, k, rng):
    img.layer(everywhere, stops((0, "#2B1B4B"), (0.55, "#7A3466"), (1, "#D9705E"))(HEIGHT * k))
    glow(img, k, 270, 1010, 260, "#FFB58A", 0.45, blur=220)
    for x, y, w, h, a in ((40, 180, 230, 34, 0.10), (330, 120, 190, 28, 0.08), (280, 300, 260, 40, 0.07),
                          (-40, 420, 220, 30, 0.06), (380, 520, 200, 26, 0.05)):
        img.layer(rounded_box(x * k, y * k, (x + w) * k, (y + h) * k, h / 2 * k), solid(hex_colour("#FFD9C7", a)),
                  blur=30 * k)
    sky_stars(img, k, rng, 40, 260, big=0.05)
    vignette(img, k, 0.35)


def meadow(img, k, rng):
    img.layer(everywhere, stops((0, "#0E2A2A"), (0.6, "#15422F"), (1, "#1E5A34"))(HEIGHT * k))
    glow(img, k, 455, 290, 28, "#F3F7D2", 0.9, blur=5)
    glow(img, k, 455, 290, 70, "#F3F7D2", 0.16, blur=70)
    # Rolling hills along the bottom, far ones lighter.
    for base, colour, amp, phase in ((820, "#23693F", 34, 0.4), (870, "#1B5534", 28, 2.1), (920, "#143F27", 22, 4.0)):
        pts = [(x, base - amp * math.sin(x / 90 + phase) - amp * 0.5 * math.sin(x / 37 + phase * 2))
               for x in range(-20, WIDTH + 40, 20)]
        pts += [(WIDTH + 20, HEIGHT + 20), (-20, HEIGHT + 20)]
        img.layer(polygon([(x * k, y * k) for x, y in pts]), solid(hex_colour(colour)), bbox=(0, (base - 80) * k, WIDTH * k, HEIGHT * k))
    for _ in range(70):
        x = rng.uniform(0, WIDTH)
        y = rng.uniform(900, 965)
        h = rng.uniform(16, 40)
        lean = rng.uniform(-10, 10)
        img.layer(segment(x * k, y * k, (x + lean) * k, (y - h) * k, 1.6 * k), solid(hex_colour("#2C7A46", 0.9)),
                  bbox=((x - 14) * k, (y - h - 4) * k, (x + 14) * k, (y + 4) * k))
    for _ in range(26):
        x, y = rng.uniform(10, WIDTH - 10), rng.uniform(560, 900)
        if 120 < x < 420 and y < 760:
            continue
        glow(img, k, x, y, 2.2, "#F6F27A", 0.9, blur=1)
        glow(img, k, x, y, 6, "#F6F27A", 0.25, blur=10)
    sky_stars(img, k, rng, 60, 420, big=0.05)
    vignette(img, k, 0.35)


def night(img, k, rng):
    img.layer(everywhere, stops((0, "#070B1E"), (0.6, "#141B46"), (1, "#272C6E"))(HEIGHT * k))
    glow(img, k, 140, 520, 180, "#6B5BD6", 0.12, blur=160)
    glow(img, k, 430, 820, 200, "#3D7DD8", 0.10, blur=180)
    sky_stars(img, k, rng, 230, HEIGHT, big=0.15)
    # A crescent moon, beside the top bar and the star timers rather than under them.
    img.layer(circle(458 * k, 292 * k, 30 * k), solid(hex_colour("#F8F3D6")), bbox=(420 * k, 254 * k, 496 * k, 330 * k))
    img.layer(circle(472 * k, 282 * k, 27 * k), solid(hex_colour("#0E1433")), bbox=(436 * k, 246 * k, 508 * k, 318 * k))
    glow(img, k, 458, 292, 50, "#F8F3D6", 0.12, blur=50)
    vignette(img, k, 0.3)


def ocean(img, k, rng):
    img.layer(everywhere, stops((0, "#0F5E86"), (0.45, "#0A3D61"), (1, "#041A33"))(HEIGHT * k))
    for x0, w, a in ((60, 70, 0.07), (180, 40, 0.05), (300, 90, 0.06), (440, 50, 0.05)):
        img.layer(polygon([(x0 * k, -10 * k), ((x0 + w) * k, -10 * k), ((x0 + w * 2.6 - 80) * k, 760 * k),
                           ((x0 + w * 1.2 - 120) * k, 760 * k)]),
                  solid(hex_colour("#BDEBFF", a)), blur=26 * k)
    for _ in range(46):
        x, y, r = rng.uniform(0, WIDTH), rng.uniform(60, HEIGHT), rng.uniform(3, 11)
        if 110 < x < 430 and 260 < y < 700:
            continue
        img.layer(lambda px, py, x=x, y=y, r=r: abs(math.hypot(px - x * k, py - y * k) - r * k) - 0.9 * k,
                  solid(hex_colour("#D6F3FF", 0.45)), bbox=((x - r - 3) * k, (y - r - 3) * k, (x + r + 3) * k, (y + r + 3) * k))
        glow(img, k, x - r * 0.35, y - r * 0.35, r * 0.2, "#FFFFFF", 0.5, blur=1)
    vignette(img, k, 0.35)


def sunset(img, k, rng):
    img.layer(everywhere, stops((0, "#1C1845"), (0.45, "#5B2561"), (0.8, "#B5474D"), (1, "#E0763F"))(HEIGHT * k))
    glow(img, k, 270, 900, 110, "#FFC46B", 0.85, blur=10)
    glow(img, k, 270, 900, 240, "#FF9F5A", 0.35, blur=200)
    for base, colour, amp, phase in ((880, "#3A1640", 40, 1.0), (925, "#24102E", 30, 3.0)):
        pts = [(x, base - amp * abs(math.sin(x / 110 + phase))) for x in range(-20, WIDTH + 40, 20)]
        pts += [(WIDTH + 20, HEIGHT + 20), (-20, HEIGHT + 20)]
        img.layer(polygon([(x * k, y * k) for x, y in pts]), solid(hex_colour(colour)), bbox=(0, (base - 60) * k, WIDTH * k, HEIGHT * k))
    sky_stars(img, k, rng, 55, 330, big=0.08)
    vignette(img, k, 0.3)


def forest(img, k, rng):
    img.layer(everywhere, stops((0, "#0B2420"), (0.6, "#12352B"), (1, "#1A4634"))(HEIGHT * k))
    glow(img, k, 270, 300, 260, "#7FD1A8", 0.08, blur=240)

    def pine(cx, base, height, colour):
        w = height * 0.42
        tiers = 4
        for t in range(tiers):
            top = base - height + t * height / (tiers + 1)
            bottom = top + height * 0.42
            half = w * (0.45 + 0.55 * (t + 1) / tiers) / 2
            img.layer(polygon([(cx * k, top * k), ((cx + half) * k, bottom * k), ((cx - half) * k, bottom * k)]),
                      solid(hex_colour(colour)), bbox=((cx - half - 2) * k, (top - 2) * k, (cx + half + 2) * k, (bottom + 2) * k))
        img.layer(rounded_box((cx - 4) * k, (base - 12) * k, (cx + 4) * k, (base + 30) * k, 2 * k), solid(hex_colour(colour)))

    glow(img, k, 88, 292, 26, "#E9FFF4", 0.8, blur=5)
    glow(img, k, 88, 292, 100, "#BFF5DA", 0.12, blur=100)
    for cx, base, h, colour in ((20, 990, 420, "#1B4A3B"), (515, 990, 460, "#1B4A3B"), (95, 1000, 300, "#123629"),
                                (455, 1000, 330, "#123629"), (-10, 1000, 260, "#0A2219"), (560, 1000, 280, "#0A2219"),
                                (190, 1010, 190, "#0A2219"), (360, 1010, 210, "#0A2219")):
        pine(cx, base, h, colour)
    for y, a in ((760, 0.06), (850, 0.05)):
        img.layer(rounded_box(-40 * k, y * k, (WIDTH + 40) * k, (y + 30) * k, 15 * k), solid(hex_colour("#CFF5E1", a)), blur=60 * k)
    vignette(img, k, 0.35)


def candy(img, k, rng):
    img.layer(everywhere, stops((0, "#FBD3E9"), (0.5, "#E9D5FF"), (1, "#C7D2FE"))(HEIGHT * k))
    for row in range(0, 20):
        for col in range(0, 10):
            x = col * 60 + (30 if row % 2 else 0)
            y = row * 52
            img.layer(circle(x * k, y * k, 7 * k), solid(hex_colour("#FFFFFF", 0.45)),
                      bbox=((x - 9) * k, (y - 9) * k, (x + 9) * k, (y + 9) * k))
    for x, y, r, c in ((70, 120, 110, "#FFFFFF"), (480, 860, 140, "#FFFFFF"), (500, 260, 80, "#F9A8D4"),
                       (40, 780, 90, "#C4B5FD")):
        glow(img, k, x, y, r, c, 0.35, blur=r)
    vignette(img, k, 0.12)


def aurora(img, k, rng):
    img.layer(everywhere, stops((0, "#030B18"), (0.6, "#07182C"), (1, "#0B2438"))(HEIGHT * k))
    sky_stars(img, k, rng, 170, HEIGHT, big=0.1)
    for base, amp, colour, alpha, width in ((150, 40, "#3DFFB0", 0.30, 26), (210, 55, "#22D3EE", 0.20, 22),
                                            (110, 30, "#B794F6", 0.22, 20)):
        pts = [(x, base + amp * math.sin(x / 110 + base) + 8 * math.sin(x / 47)) for x in range(-30, WIDTH + 60, 15)]
        for i in range(len(pts) - 1):
            (ax, ay), (bx, by) = pts[i], pts[i + 1]
            img.layer(segment(ax * k, ay * k, bx * k, by * k, width * k), solid(hex_colour(colour, alpha)), blur=48 * k,
                      bbox=((min(ax, bx) - 90) * k, (min(ay, by) - 90) * k, (max(ax, bx) + 90) * k, (max(ay, by) + 90) * k))
    for base in (930,):
        pts = [(x, base - 26 * abs(math.sin(x / 70)) - 12 * math.sin(x / 23)) for x in range(-20, WIDTH + 40, 16)]
        pts += [(WIDTH + 20, HEIGHT + 20), (-20, HEIGHT + 20)]
        img.layer(polygon([(x * k, y * k) for x, y in pts]), solid(hex_colour("#020812")), bbox=(0, (base - 60) * k, WIDTH * k, HEIGHT * k))
    vignette(img, k, 0.25)


PAINTERS = {"Classic": classic, "Dawn": dawn, "Meadow": meadow, "Night": night, "Ocean": ocean, "Sunset": sunset,
            "Forest": forest, "Candy": candy, "Aurora": aurora}


def paint(name, scale=1.0):
    """The ground's picture at `scale` of one screen (540 x 960)."""
    img = Image(int(WIDTH * scale), int(HEIGHT * scale))
    PAINTERS[name](img, scale, random.Random(name))
    return img


def template(name):
    return {"name": "Ground_" + name, "position": [0, 0, 4],
            "components": [{"type": "SpriteRenderer", "sprite": "Images/Grounds/Ground_" + name,
                            "sortingOrder": SORTING_ORDER}]}


def main():
    names = sys.argv[1:] or GROUNDS
    for name in names:
        picture = os.path.join(ROOT, "assets", "Images", "Grounds", "Ground_" + name + ".png")
        os.makedirs(os.path.dirname(picture), exist_ok=True)
        paint(name).save(picture)
        with open(picture[:-4] + ".sprite.json", "w") as f:
            json.dump({"pixelsPerUnit": PIXELS_PER_UNIT}, f)
            f.write("\n")
        prefab = os.path.join(ROOT, "assets", "Prefabs", "Backgrounds", "Ground_" + name + ".json")
        with open(prefab, "w") as f:
            json.dump(template(name), f, indent=2)
            f.write("\n")
        print(os.path.relpath(picture, ROOT))


if __name__ == "__main__":
    main()
