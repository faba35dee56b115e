#!/usr/bin/env python3
"""Draws the game's interface art into assets/Images/UI/:

  panels and buttons  white, shaded bases that the templates tint (nine-sliced)
  icons               white glyphs on transparent, 128 x 128
  stars, coin, logo   in their own colours

  python3 -m tools.ui_art.make_ui_art

Everything is drawn from code here (raster.py), so the pictures are the same on every run.
Sliced sprites get a "<name>.sprite.json" sidecar with their nine-slice border."""

import json
import math
import os
import random

from tools.art.raster import (Image, arc, circle, hex_colour, mix, offset, polygon, polyline, radial, ring,
                              rounded_box, segment, solid, star_points, subtract, union, vertical)

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(ROOT, "assets", "Images", "UI")

WHITE = (1.0, 1.0, 1.0, 1.0)
SHADOW = hex_colour("#1E1B4B", 0.28)
# The drop colours of the logo and the decorations (the game's first colour set).
DROPS = ["#FF6F61", "#FFC93C", "#34D399", "#38BDF8", "#A78BFA"]


def save(image, name, border=None):
    image.save(os.path.join(OUT, name + ".png"))
    sidecar = os.path.join(OUT, name + ".sprite.json")
    if border:
        with open(sidecar, "w") as f:
            json.dump({"pixelsPerUnit": 100, "border": list(border)}, f)
            f.write("\n")
    elif os.path.exists(sidecar):
        os.remove(sidecar)


# --- bases --------------------------------------------------------------------------------

def button_base():
    """A rounded button face over a darker lip; white, so the template's colour tints it."""
    w, h, lip, r = 160, 176, 16, 48
    img = Image(w, h)
    img.layer(rounded_box(0, lip, w, h, r), solid(hex_colour("#B4B8C8")))
    img.layer(rounded_box(0, 0, w, h - lip, r), vertical(WHITE, hex_colour("#E6E8F0"), 0, h - lip))
    # A soft shine along the top edge.
    img.layer(rounded_box(14, 8, w - 14, 40, 16), solid((1, 1, 1, 0.35)), blur=10)
    save(img, "ButtonBase", (56, 72, 56, 56))


def circle_base():
    size, lip = 192, 12
    img = Image(size, size + lip)
    c = size / 2
    img.layer(circle(c, c + lip, c - 2), solid(hex_colour("#B4B8C8")))
    img.layer(circle(c, c, c - 2), vertical(WHITE, hex_colour("#E6E8F0"), 0, size))
    img.layer(rounded_box(44, 18, size - 44, 52, 17), solid((1, 1, 1, 0.35)), blur=12)
    save(img, "CircleBase")


def panel():
    """A white card with a soft shadow below it; the shadow lives in the sprite's margin."""
    w = h = 224
    m, r = 24, 56
    img = Image(w, h)
    img.layer(rounded_box(m, m + 10, w - m, h - m + 10, r), solid(SHADOW), blur=28)
    img.layer(rounded_box(m, m, w - m, h - m, r), solid(WHITE))
    save(img, "Panel", (88, 88, 88, 88))


def card():
    """A flat rounded card for rows and badges inside panels (tinted)."""
    size, r = 128, 36
    img = Image(size, size)
    img.layer(rounded_box(0, 0, size, size, r), solid(WHITE))
    save(img, "Card", (44, 44, 44, 44))


def pill():
    """A flat pill for progress tracks and fills (tinted), shaded top to bottom."""
    w, h = 96, 64
    img = Image(w, h)
    img.layer(rounded_box(0, 0, w, h, h / 2), vertical(WHITE, hex_colour("#DADDE8"), 0, h))
    img.layer(rounded_box(10, 6, w - 10, 22, 8), solid((1, 1, 1, 0.45)), blur=6)
    save(img, "Pill", (32, 32, 32, 32))


def soft_circle():
    """A round glow (decorations, light behind stars), white with a soft edge."""
    size = 256
    img = Image(size, size)
    img.layer(circle(size / 2, size / 2, size / 2 - 40), solid(WHITE), blur=64)
    save(img, "Glow")


def disc():
    size = 256
    img = Image(size, size)
    img.layer(circle(size / 2, size / 2, size / 2 - 2), solid(WHITE))
    save(img, "Disc")


def background():
    """A tall soft gradient the pages stretch over the screen (tinted per page if wanted)."""
    w, h = 8, 256
    img = Image(w, h)
    img.layer(lambda x, y: -1, vertical(hex_colour("#7DD3FC"), hex_colour("#C4B5FD"), 0, h))
    save(img, "Background")
    img = Image(w, h)
    img.layer(lambda x, y: -1, vertical(hex_colour("#6D5BF0"), hex_colour("#A855F7"), 0, h))
    save(img, "BackgroundSplash")


# --- icons (white, 128 x 128) -------------------------------------------------------------

def icon(name, sdf):
    img = Image(128, 128)
    img.layer(sdf, solid(WHITE))
    save(img, "Icon" + name)


def gear():
    teeth = []
    for k in range(8):
        a = k * math.pi / 4
        cx, cy = 64 + 40 * math.cos(a), 64 + 40 * math.sin(a)
        ca, sa = math.cos(a), math.sin(a)
        hw, hh = 11, 9
        pts = [(cx + ca * dx - sa * dy, cy + sa * dx + ca * dy) for dx, dy in ((-hh, -hw), (hh, -hw), (hh, hw), (-hh, hw))]
        teeth.append(offset(polygon(pts), 3))
    return subtract(union(circle(64, 64, 38), *teeth), circle(64, 64, 16))


def restart():
    head = offset(polygon([(88, 14), (110, 40), (80, 48)]), 3)
    return union(arc(64, 66, 36, 14, -60, 300), head)


def bulb():
    glass = circle(64, 50, 32)
    neck = rounded_box(46, 70, 82, 92, 6)
    return union(subtract(union(glass, neck), circle(64, 50, 18)),
                 rounded_box(48, 96, 80, 106, 5), rounded_box(52, 110, 76, 118, 4),
                 circle(64, 50, 9))


def plus():
    return union(segment(64, 26, 64, 102, 9), segment(26, 64, 102, 64, 9))


def home():
    roof = offset(polygon([(64, 14), (114, 60), (14, 60)]), 4)
    body = rounded_box(28, 52, 100, 112, 8)
    return subtract(union(roof, body), rounded_box(52, 78, 76, 112, 5))


def grid():
    cells = []
    for i in range(3):
        for j in range(3):
            x, y = 18 + j * 33, 18 + i * 33
            cells.append(rounded_box(x, y, x + 26, y + 26, 7))
    return union(*cells)


def bag():
    body = rounded_box(20, 44, 108, 114, 16)
    handle = arc(64, 44, 22, 10, 180, 180)
    return union(subtract(body, circle(46, 62, 6), circle(82, 62, 6)), handle)


def play():
    return offset(polygon([(40, 22), (104, 64), (40, 106)]), 6)


def close():
    return union(segment(32, 32, 96, 96, 10), segment(96, 32, 32, 96, 10))


def check():
    return polyline([(26, 66), (52, 92), (102, 36)], 10)


def music():
    return union(circle(38, 94, 16), circle(92, 82, 16), segment(52, 92, 52, 28, 6),
                 segment(106, 80, 106, 16, 6), offset(polygon([(52, 22), (106, 10), (106, 32), (52, 44)]), 2))


def speaker():
    cone = offset(polygon([(18, 48), (40, 48), (66, 22), (66, 106), (40, 80), (18, 80)]), 4)
    return union(cone, arc(70, 64, 22, 9, -50, 100), arc(70, 64, 40, 9, -50, 100))


def vibrate():
    phone = subtract(rounded_box(40, 16, 88, 112, 10), rounded_box(48, 28, 80, 96, 3))
    waves = [polyline([(24, 40), (14, 52), (24, 64), (14, 76), (24, 88)], 4),
             polyline([(104, 40), (114, 52), (104, 64), (114, 76), (104, 88)], 4)]
    return union(phone, circle(64, 104, 4), *waves)


def symbols():
    # A triangle, a circle and a square: the colour symbols' switch.
    return union(polygon([(34, 18), (58, 60), (10, 60)]), circle(94, 40, 21), rounded_box(43, 72, 85, 114, 5))


def lock():
    body = subtract(rounded_box(22, 54, 106, 116, 14), circle(64, 80, 9), rounded_box(60, 82, 68, 100, 3))
    return union(body, arc(64, 54, 26, 12, 180, 180), segment(38, 54, 38, 58, 6), segment(90, 54, 90, 58, 6))


def star_icon():
    return offset(polygon(star_points(64, 68, 54, 24)), 4)


def noads():
    tv = subtract(rounded_box(16, 34, 112, 98, 12), rounded_box(28, 46, 100, 86, 5))
    slash = segment(20, 110, 108, 18, 8)
    return union(tv, segment(44, 112, 84, 112, 5), slash)


def clock():
    return union(ring(64, 66, 42, 12), segment(64, 66, 64, 40, 6), segment(64, 66, 84, 76, 6),
                 rounded_box(54, 10, 74, 22, 4))


def shield():
    pts = [(64, 12), (106, 28)]
    for k in range(1, 12):
        t = k / 12
        pts.append((106 - 42 * t ** 1.6, 28 + 88 * t))
    pts.append((64, 118))
    for k in range(11, 0, -1):
        t = k / 12
        pts.append((22 + 42 * t ** 1.6, 28 + 88 * t))
    pts.append((22, 28))
    return subtract(offset(polygon(pts), 2), polyline([(46, 64), (60, 80), (86, 50)], 6))


def heart():
    return offset(union(circle(44, 48, 26), circle(84, 48, 26), polygon([(20, 58), (108, 58), (64, 106)])), 2)


def back():
    return union(segment(30, 64, 100, 64, 9), segment(30, 64, 60, 34, 9), segment(30, 64, 60, 94, 9))


def footsteps():
    """The moves counter's mark: a curved swipe with an arrow."""
    return union(arc(64, 96, 50, 12, 200, 110), offset(polygon([(96, 28), (116, 58), (84, 62)]), 3))


ICONS = {"Settings": gear, "Restart": restart, "Hint": bulb, "Plus": plus, "Home": home, "Levels": grid,
         "Shop": bag, "Play": play, "Close": close, "Check": check, "Music": music, "Sound": speaker,
         "Vibration": vibrate, "Lock": lock, "Star": star_icon, "NoAds": noads, "Clock": clock,
         "Privacy": shield, "Heart": heart, "Back": back, "Swipe": footsteps}


# --- coloured pictures ----------------------------------------------------------------------

def star(name, face_top, face_bottom, edge):
    size = 192
    img = Image(size, size)
    shape = offset(polygon(star_points(96, 104, 84, 38)), 8)
    img.layer(offset(shape, 2), solid(hex_colour("#1E1B4B", 0.22)), blur=14)
    img.layer(shape, solid(hex_colour(edge)))
    img.layer(offset(shape, -9), vertical(hex_colour(face_top), hex_colour(face_bottom), 20, 180))
    img.layer(offset(polygon(star_points(88, 84, 34, 15)), 3), solid((1, 1, 1, 0.38)), blur=8)
    save(img, name)


def star_light():
    size = 320
    c = size / 2
    img = Image(size, size)
    rays = []
    for k in range(12):
        a = k * math.pi / 6
        a1, a2 = a - 0.11, a + 0.11
        rays.append(polygon([(c, c), (c + 170 * math.cos(a1), c + 170 * math.sin(a1)),
                             (c + 170 * math.cos(a2), c + 170 * math.sin(a2))]))
    img.layer(union(*rays), radial((1, 0.93, 0.55, 0.75), (1, 0.85, 0.3, 0.0), c, c, c), soft=2)
    img.layer(circle(c, c, 60), solid((1, 0.96, 0.7, 0.55)), blur=60)
    save(img, "StarLight")


def sparkle():
    """A four-pointed glint with a soft halo, white so that a burst's particles tint it."""
    size = 64
    c = size / 2
    img = Image(size, size)
    img.layer(circle(c, c, 14), solid((1, 1, 1, 0.45)), blur=14)
    img.layer(offset(polygon(star_points(c, c, 30, 6, points=4, rotation_deg=-90)), 1), solid(WHITE), soft=1.5)
    save(img, "Sparkle")


def coin():
    size = 128
    img = Image(size, size)
    img.layer(circle(64, 68, 56), solid(hex_colour("#C27803")))
    img.layer(circle(64, 62, 56), vertical(hex_colour("#FFE27A"), hex_colour("#F5A623"), 6, 118))
    img.layer(ring(64, 62, 42, 6), solid(hex_colour("#E08E0B", 0.8)))
    img.layer(offset(polygon(star_points(64, 64, 26, 11)), 2), solid(hex_colour("#FFF3C4")))
    img.layer(rounded_box(36, 16, 80, 30, 7), solid((1, 1, 1, 0.45)), blur=8)
    save(img, "Coin")


def drop(img, cx, cy, r, colour):
    base = hex_colour(colour)
    dark = mix(base, (0.1, 0.05, 0.25, 1), 0.25)
    img.layer(circle(cx, cy, r), radial(base, dark, cx - r * 0.35, cy - r * 0.35, r * 1.6),
              bbox=(cx - r, cy - r, cx + r, cy + r))
    img.layer(circle(cx - r * 0.32, cy - r * 0.36, r * 0.28), solid((1, 1, 1, 0.55)),
              bbox=(cx - r, cy - r, cx + r, cy + r), blur=r * 0.25)


def draw_pool(img, c, cy):
    """The mark: coloured drops packed into a round pool, each colour in its own blob."""
    img.layer(circle(c, cy + 14, 238), solid(hex_colour("#1E1B4B", 0.30)), blur=40)
    img.layer(circle(c, cy, 236), solid(WHITE))
    img.layer(circle(c, cy, 220), radial(hex_colour("#F5F3FF"), hex_colour("#E0E7FF"), c, cy, 220))
    # Five blobs around the middle; drops sit on a jittered hexagonal grid, each taking the
    # colour of the nearest blob, with a thin gap where two colours meet (as in the game).
    rng = random.Random(7)
    centres = [(c + 118 * math.cos(a), cy + 118 * math.sin(a)) for a in
               (math.radians(-90 + 72 * k) for k in range(5))]
    r_drop, step = 20, 44
    for row in range(-6, 7):
        for col in range(-6, 7):
            x = c + col * step + (step / 2 if row % 2 else 0) + rng.uniform(-3, 3)
            y = cy + row * step * 0.866 + rng.uniform(-3, 3)
            if math.hypot(x - c, y - cy) > 206 - r_drop:
                continue
            dist = sorted((math.hypot(x - px, y - py), k) for k, (px, py) in enumerate(centres))
            if dist[1][0] - dist[0][0] < 12:
                continue
            drop(img, x, y, r_drop, DROPS[dist[0][1]])


def logo():
    size = 560
    img = Image(size, size)
    draw_pool(img, size / 2, size / 2)
    save(img, "Logo")


def toggle(name, icon_shape, colour, on):
    """A switch of the settings: the circle button tinted by state, its icon, a slash when off."""
    size, lip = 192, 12
    img = Image(size, size + lip)
    c = size / 2
    face = hex_colour(colour)
    img.layer(circle(c, c + lip, c - 2), solid(mix(face, (0.05, 0.03, 0.2, 1), 0.3)))
    img.layer(circle(c, c, c - 2), vertical(mix(face, WHITE, 0.15), face, 0, size))
    img.layer(rounded_box(44, 18, size - 44, 52, 17), solid((1, 1, 1, 0.3)), blur=12)
    k = 1.1  # the 128-pixel icon, scaled about the button's centre
    glyph = lambda x, y: icon_shape((x - c) / k + 64, (y - c) / k + 64) * k
    img.layer(glyph, solid(WHITE), bbox=(c - 72, c - 72, c + 72, c + 72))
    if not on:
        img.layer(segment(c - 58, c + 58, c + 58, c - 58, 14), solid(face))
        img.layer(segment(c - 58, c + 58, c + 58, c - 58, 7), solid(WHITE))
    save(img, name)


# A geometric wordmark: every letter from strokes on a 100-unit em, 150 units tall.
def letter_strokes(ch, x, w=30):
    h = 150
    s = []
    if ch == "P":
        s += [segment(x, 0, x, h, w / 2), segment(x, 0, x + 40, 0, w / 2), segment(x, 80, x + 40, 80, w / 2),
              arc(x + 40, 40, 40, w, -90, 180)]
        return s, 100
    if ch == "I":
        return [segment(x, 0, x, h, w / 2)], 30
    if ch == "G":
        return [arc(x + 72, 75, 72, w, -30, -300), segment(x + 80, 85, x + 138, 85, w / 2),
                segment(x + 138, 85, x + 138, 120, w / 2)], 160
    if ch == "M":
        return [polyline([(x, h), (x, 0), (x + 60, 95), (x + 120, 0), (x + 120, h)], w / 2)], 140
    if ch == "O":
        return [ring(x + 75, 75, 75 - w / 2 + 15, w)], 160
    if ch == "R":
        s += [segment(x, 0, x, h, w / 2), segment(x, 0, x + 40, 0, w / 2), segment(x, 80, x + 40, 80, w / 2),
              arc(x + 40, 40, 40, w, -90, 180), segment(x + 40, 80, x + 95, h, w / 2)]
        return s, 105
    if ch == "A":
        return [polyline([(x, h), (x + 62, 0), (x + 124, h)], w / 2), segment(x + 30, 100, x + 94, 100, w / 2)], 135
    raise ValueError(ch)


def wordmark_shape():
    """The letters as one shape, and its width (150 units tall, starting at x = 0)."""
    strokes, x = [], 0
    for ch in "PIGMORA":
        parts, width = letter_strokes(ch, x + 20)
        strokes += parts
        x += width + 36
    return union(*strokes), x - 36 + 40  # the last letter's gap off, a 20-unit lead-in each side


def draw_wordmark(img, ox, oy, bbox):
    shape, _ = wordmark_shape()
    placed = lambda px, py: shape(px - ox, py - oy)
    img.layer(lambda px, py: placed(px, py - 12), solid(hex_colour("#3B1B8A", 0.45)), bbox=bbox, blur=10)
    img.layer(placed, vertical(WHITE, hex_colour("#EDE9FE"), oy, oy + 150), bbox=bbox)


def wordmark():
    _, total = wordmark_shape()
    w, h = int(total) + 40, 260
    img = Image(w, h)
    draw_wordmark(img, (w - total) / 2, 44, None)
    save(img, "Wordmark")


def splash_logo():
    """The loading screen's logo: the pool over the wordmark, one picture so that it fades whole."""
    _, total = wordmark_shape()
    w, h = int(total) + 40, 900
    img = Image(w, h)
    draw_pool(img, w / 2, 300)
    ox = (w - total) / 2
    draw_wordmark(img, ox, 640, (0, 600, w, h))
    save(img, "LogoSplash")


def frame(name, face, edge, width):
    """A tile's frame: a rounded face with a coloured edge (nine-sliced)."""
    size, r = 128, 36
    img = Image(size, size)
    img.layer(rounded_box(0, 0, size, size, r), solid(hex_colour(edge)))
    img.layer(rounded_box(width, width, size - width, size - width, r - width), solid(hex_colour(face)))
    save(img, name, (44, 44, 44, 44))


def frame_ring(name, edge, width):
    """Only the edge of a tile's frame, for an overlay that marks a tile without covering it."""
    size, r = 128, 36
    img = Image(size, size)
    img.layer(subtract(rounded_box(0, 0, size, size, r), rounded_box(width, width, size - width, size - width, r - width)),
              solid(hex_colour(edge)))
    save(img, name, (44, 44, 44, 44))


def badge(name, colour, icon_shape):
    size = 96
    img = Image(size, size)
    img.layer(circle(48, 48, 46), solid(hex_colour(colour)))
    k = 0.55
    img.layer(lambda x, y: icon_shape((x - 48) / k + 64, (y - 48) / k + 64) * k, solid(WHITE))
    save(img, name)


def main():
    os.makedirs(OUT, exist_ok=True)
    button_base()
    circle_base()
    panel()
    card()
    pill()
    soft_circle()
    disc()
    background()
    for name, shape in ICONS.items():
        icon(name, shape())
    star("StarGold", "#FFE066", "#FFB020", "#E07B00")
    star("StarEmpty", "#E7E9F3", "#CDD1E1", "#B3B8CC")
    star_light()
    sparkle()
    coin()
    logo()
    wordmark()
    splash_logo()
    frame("FrameDefault", "#FFFFFF", "#C4B5FD", 8)
    frame("FrameLocked", "#EEF0F5", "#CBD5E1", 8)
    frame("FrameUsed", "#ECFDF5", "#34D399", 10)
    frame_ring("FrameRingUsed", "#34D399", 10)
    badge("BadgeOpen", "#34D399", play())
    badge("BadgeLocked", "#94A3B8", lock())
    for name, shape in (("Sound", speaker), ("Music", music), ("Vibro", vibrate), ("Symbols", symbols)):
        toggle("Toggle" + name + "On", shape(), "#34D399", True)
        toggle("Toggle" + name + "Off", shape(), "#94A3B8", False)


if __name__ == "__main__":
    main()
