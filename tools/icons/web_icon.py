#!/usr/bin/env python3
"""Draws the browser build's app icon, web/page/icon.png (512 x 512): a pool of colour drops
on the game's night blue, three blobs of colour meeting in a circle, as the home screen shows
it. Standard library only; the same bytes on every run.

    python3 -m tools.icons.web_icon [output.png]
"""

import math
import os
import sys

from tools.art import png

SIZE = 512
BACKGROUND = (27, 31, 58, 255)
RIM = (60, 66, 110, 255)
BLOBS = [((232, 72, 96), 0.0), ((60, 180, 230), 2.0944), ((250, 200, 60), 4.1888)]


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "web", "page", "icon.png")
    canvas = png.Canvas(SIZE, SIZE)
    canvas.fill_rounded_rect(0, 0, SIZE, SIZE, 96, lambda x, y: BACKGROUND)
    centre = SIZE / 2
    canvas.fill_circle(centre, centre, 196, RIM)
    canvas.fill_circle(centre, centre, 184, BACKGROUND)
    # Each blob is drops packed round its centre; the drops of a blob overlap into one shape.
    for colour, angle in BLOBS:
        bx = centre + math.cos(angle - math.pi / 2) * 78
        by = centre + math.sin(angle - math.pi / 2) * 78
        for ring, count in ((0, 1), (34, 6), (66, 12)):
            for k in range(count):
                a = angle + k * 2 * math.pi / count
                x = bx + math.cos(a) * ring
                y = by + math.sin(a) * ring
                if math.hypot(x - centre, y - centre) < 150:
                    canvas.fill_circle(x, y, 22, colour + (255,))
        canvas.fill_circle(bx - 14, by - 16, 9, (255, 255, 255, 110))
    canvas.save(out)


if __name__ == "__main__":
    main()
