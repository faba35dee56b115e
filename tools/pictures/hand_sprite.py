#!/usr/bin/env python3
"""Draws the hint hand: a white pointing hand with a dark outline, a soft shadow and a teal
cuff, its index finger pointing right (+x). The sprite's pivot is the fingertip, so the hand's
position is the point it touches and its local right axis is the direction it points.

  assets/Images/Hint/Hand.png          the picture (256 x 192)
  assets/Images/Hint/Hand.sprite.json  pivot at the fingertip, 80 pixels per world unit

  python3 -m tools.pictures.hand_sprite
"""

import json
import math
import os

from tools.art import png

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
WIDTH, HEIGHT = 256, 192
PIXELS_PER_UNIT = 80
OUTLINE = 5.0
SHADOW_OFFSET = (7.0, 9.0)

INK = png.hex_colour("#1B1F3B")
SKIN_TOP = png.hex_colour("#FFFFFF")
SKIN_BOTTOM = png.hex_colour("#DCE1EE")
CREASE = png.hex_colour("#8E95B2")
CUFF = png.hex_colour("#3BCEAC")
CUFF_DARK = png.hex_colour("#2A9C82")

# Rounded rectangles (x0, y0, x1, y1, radius) in pixels, y down.
INDEX = (112, 70, 250, 104, 17)
FIST = (34, 58, 158, 172, 32)
FOLDED = [(100, 102, 170, 128, 13), (100, 126, 166, 150, 12), (96, 148, 156, 172, 12)]
THUMB = (64, 44, 150, 78, 17)
CUFF_BOX = (7, 66, 48, 168, 10)
FINGERTIP = (250, 87)


def rounded_box(px, py, box):
    """Signed distance from (px, py) to a rounded rectangle: negative inside."""
    x0, y0, x1, y1, r = box
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    bx, by = (x1 - x0) / 2 - r, (y1 - y0) / 2 - r
    qx, qy = abs(px - cx) - bx, abs(py - cy) - by
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - r


def hand(px, py):
    parts = [INDEX, FIST, THUMB] + FOLDED
    return min(rounded_box(px, py, b) for b in parts)


def coverage(distance):
    """Anti-aliased coverage of a pixel centre at signed distance `distance` from an edge."""
    return max(0.0, min(1.0, 0.5 - distance))


def main():
    canvas = png.Canvas(WIDTH, HEIGHT)
    for y in range(HEIGHT):
        for x in range(WIDTH):
            px, py = x + 0.5, y + 0.5
            d_hand = hand(px, py)
            d_cuff = rounded_box(px, py, CUFF_BOX)
            d_all = min(d_hand, d_cuff)
            # Soft shadow, below and right of the hand.
            d_shadow = min(hand(px - SHADOW_OFFSET[0], py - SHADOW_OFFSET[1]),
                           rounded_box(px - SHADOW_OFFSET[0], py - SHADOW_OFFSET[1], CUFF_BOX)) - OUTLINE
            if d_shadow < 6:
                canvas.blend(x, y, (10, 12, 30, 90), max(0.0, min(1.0, (6 - d_shadow) / 8)))
            # Outline.
            canvas.blend(x, y, INK, coverage(d_all - OUTLINE))
            # The hand: white, shaded towards the bottom, with creases between the fingers.
            if d_hand < 1:
                skin = png.mix(SKIN_TOP, SKIN_BOTTOM, max(0.0, min(1.0, (py - 50) / 120)))
                canvas.blend(x, y, skin, coverage(d_hand))
                crease = min(abs(rounded_box(px, py, b)) for b in FOLDED + [THUMB])
                if d_hand < -2 and crease < 1.6:
                    canvas.blend(x, y, CREASE, 1.6 - crease)
                nail = rounded_box(px, py, (226, 76, 244, 94, 7))
                if nail < 1:
                    canvas.blend(x, y, png.hex_colour("#F3D6DC"), coverage(nail) * 0.9)
            # The cuff, with a darker band.
            if d_cuff < 1:
                band = CUFF_DARK if px > 36 else CUFF
                canvas.blend(x, y, band, coverage(d_cuff))
    out = os.path.join(ROOT, "assets", "Images", "Hint")
    os.makedirs(out, exist_ok=True)
    canvas.save(os.path.join(out, "Hand.png"))
    pivot = [round(FINGERTIP[0] / WIDTH, 4), round(1 - FINGERTIP[1] / HEIGHT, 4)]
    with open(os.path.join(out, "Hand.sprite.json"), "w") as f:
        json.dump({"pivot": pivot, "pixelsPerUnit": PIXELS_PER_UNIT}, f)
        f.write("\n")


if __name__ == "__main__":
    main()
