#!/usr/bin/env python3
"""Draws the soft round drop sprite: a white disc (the sprite colour tints it) with a soft
rim, a gentle shade towards the bottom right and a highlight at the top left.

Standard library only; run from the repository's root:

    python3 -m tools.make_drop_sprite [out.png] [size]
"""
import math
import sys

from tools.art.png import encode_png


def smoothstep(e0, e1, x):
    t = min(max((x - e0) / (e1 - e0), 0.0), 1.0)
    return t * t * (3 - 2 * t)


def pixel(x, y, size):
    # Centre of the pixel in -1..1, y up.
    u = (x + 0.5) / size * 2 - 1
    v = 1 - (y + 0.5) / size * 2
    r = math.hypot(u, v)
    alpha = 1.0 - smoothstep(0.86, 0.98, r)
    if alpha <= 0:
        return (255, 255, 255, 0)
    # Dome shading: brighter towards the light at the top left.
    nz = math.sqrt(max(0.0, 1 - min(r, 1.0) ** 2))
    light = (-0.45, 0.55, 0.70)
    norm = math.sqrt(sum(c * c for c in light))
    diffuse = (u * light[0] + v * light[1] + nz * light[2]) / norm
    shade = 0.72 + 0.28 * max(diffuse, 0.0)
    # A soft specular spot.
    hx, hy = u + 0.35, v - 0.38
    spot = math.exp(-(hx * hx + hy * hy) / 0.035)
    level = min(1.0, shade + 0.5 * spot)
    g = int(round(255 * level))
    return (g, g, g, int(round(255 * alpha)))


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "assets/Images/Drops/DropSoft.png"
    size = int(sys.argv[2]) if len(sys.argv) > 2 else 128
    rows = [[pixel(x, y, size) for x in range(size)] for y in range(size)]
    with open(out, "wb") as f:
        f.write(encode_png(size, size, rows))


if __name__ == "__main__":
    main()
