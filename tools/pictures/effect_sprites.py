#!/usr/bin/env python3
"""Draws the playfield's effect sprites, white so that colours tint them:

  assets/Images/Effects/Glow.png       a soft round glow (additive particles of the painter
                                       line and of a recoloured drop's pop)
  assets/Images/Effects/Spark.png      a small four-pointed sparkle
  assets/Images/Effects/Butterfly.png  the butterfly's wing beat: 8 frames of 128 x 128 in a
                                       4 x 2 sheet, seen from above, head up, wings opening
                                       and closing once over the 8 frames

Deterministic, standard library only.

    python3 -m tools.pictures.effect_sprites
"""

import math
import os

from tools.art import png

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(ROOT, "assets", "Images", "Effects")


def glow(size=64):
    canvas = png.Canvas(size, size)
    for y in range(size):
        for x in range(size):
            u = (x + 0.5) / size * 2 - 1
            v = (y + 0.5) / size * 2 - 1
            r2 = u * u + v * v
            # A bright core in a wide soft halo, reaching zero at the edge.
            a = 0.55 * math.exp(-r2 / 0.05) + 0.45 * math.exp(-r2 / 0.25)
            a *= max(0.0, 1 - r2) ** 2
            canvas.pixels[y * size + x] = [255, 255, 255, round(255 * min(1.0, a))]
    return canvas


def spark(size=64):
    canvas = png.Canvas(size, size)
    for y in range(size):
        for x in range(size):
            u = (x + 0.5) / size * 2 - 1
            v = (y + 0.5) / size * 2 - 1
            r2 = u * u + v * v
            core = math.exp(-r2 / 0.02)
            rays = math.exp(-(u * u) / 0.002) * math.exp(-(v * v) / 0.35) + math.exp(-(v * v) / 0.002) * math.exp(-(u * u) / 0.35)
            a = min(1.0, core + 0.8 * rays) * max(0.0, 1 - r2)
            canvas.pixels[y * size + x] = [255, 255, 255, round(255 * a)]
    return canvas


def ellipse(u, v, cx, cy, rx, ry, degrees):
    """Normalised radius of (u, v) in a turned ellipse: below 1 inside."""
    a = math.radians(degrees)
    du, dv = u - cx, v - cy
    x = du * math.cos(a) + dv * math.sin(a)
    y = -du * math.sin(a) + dv * math.cos(a)
    return math.hypot(x / rx, y / ry)


def butterfly_sample(u, v, opening):
    """Grey level and coverage (0 or 1) of one sample; u right, v up, both -1..1."""
    # The body and the head, dark.
    if ellipse(u, v, 0, -0.05, 0.075, 0.52, 0) < 1 or math.hypot(u, v - 0.52) < 0.1:
        return 0.28, 1
    # Antennae: two thin curves from the head.
    for side in (-1, 1):
        for t in range(12):
            s = t / 11
            ax, ay = side * (0.05 + 0.22 * s), 0.6 + 0.32 * s - 0.06 * s * s
            if math.hypot(u - ax, v - ay) < 0.022 + (0.03 if t == 11 else 0):
                return 0.3, 1
    # The wings: squashed towards the body as they close.
    if opening <= 0:
        return 0, 0
    x = abs(u) / opening
    if x < 0.05:
        return 0, 0
    fore = ellipse(x, v, 0.48, 0.22, 0.46, 0.36, 28)
    hind = ellipse(x, v, 0.34, -0.36, 0.3, 0.34, -15)
    rho = min(fore, hind)
    if rho >= 1:
        return 0, 0
    grey = 0.78 + 0.22 * min(1.0, x / 0.6)   # lighter outwards
    if rho > 0.8:
        grey = 0.42                          # the dark rim
    for sx, sy, r in ((0.62, 0.34, 0.09), (0.78, 0.12, 0.06), (0.42, -0.4, 0.08)):
        if math.hypot(x - sx, v - sy) < r:
            grey = 1.0                       # pale spots
    return grey, 1


def butterfly_sheet(frame_size=128, columns=4, rows=2, samples=4):
    canvas = png.Canvas(frame_size * columns, frame_size * rows)
    frames = columns * rows
    for f in range(frames):
        opening = 0.15 + 0.85 * (0.5 + 0.5 * math.cos(2 * math.pi * f / frames))
        ox, oy = (f % columns) * frame_size, (f // columns) * frame_size
        for py in range(frame_size):
            for px in range(frame_size):
                grey_sum = cover = 0.0
                for sy in range(samples):
                    for sx in range(samples):
                        u = (px + (sx + 0.5) / samples) / frame_size * 2 - 1
                        v = 1 - (py + (sy + 0.5) / samples) / frame_size * 2
                        g, c = butterfly_sample(u * 1.05, v * 1.05, opening)
                        grey_sum += g * c
                        cover += c
                if cover:
                    g = round(255 * grey_sum / cover)
                    canvas.pixels[(oy + py) * canvas.width + ox + px] = [g, g, g, round(255 * cover / (samples * samples))]
    return canvas


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, canvas in (("Glow", glow()), ("Spark", spark()), ("Butterfly", butterfly_sheet())):
        path = os.path.join(OUT, name + ".png")
        canvas.save(path)
        print(os.path.relpath(path, ROOT))


if __name__ == "__main__":
    main()
