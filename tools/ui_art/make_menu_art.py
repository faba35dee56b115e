#!/usr/bin/env python3
"""Draws the art of the level selection into assets/Images/UI/:

  PackFrame, PackFrameLocked     the frame of a level pack tile, open and locked (nine-sliced)
  LevelTile, LevelTileLocked     the face of a level button, open and locked (nine-sliced)
  Veil                           a rounded shade for a locked pack's picture (tinted, nine-sliced)

  python3 tools/ui_art/make_menu_art.py

The frames are drawn in their own colours (the open and the locked look are two sprites, not
two tints), in the raised style of the interface's buttons: a face over a darker lip."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_ui_art import SHADOW, save  # noqa: E402
from raster import Image, hex_colour, rounded_box, solid, vertical  # noqa: E402


def raised(name, size, radius, lip, face_top, face_bottom, lip_colour, rim, margin=16):
    """A rounded face over a lip, with a soft shadow in the sprite's margin and a thin rim."""
    w, h = size
    img = Image(w, h)
    m = margin
    img.layer(rounded_box(m, m + 8, w - m, h - m + 8, radius), solid(SHADOW), blur=18)
    img.layer(rounded_box(m, m + lip, w - m, h - m, radius), solid(hex_colour(lip_colour)))
    img.layer(rounded_box(m, m, w - m, h - m - lip, radius), solid(hex_colour(rim)))
    img.layer(rounded_box(m + 4, m + 4, w - m - 4, h - m - lip - 4, radius - 4),
              vertical(hex_colour(face_top), hex_colour(face_bottom), m, h - m - lip))
    # A soft shine along the top edge.
    img.layer(rounded_box(m + 18, m + 10, w - m - 18, m + 34, 12), solid((1, 1, 1, 0.5)), blur=10)
    border = radius + m + 8
    save(img, name, (border, border + lip, border, border))


def veil():
    """Rounded as the pack pictures are at the size the tiles show them."""
    size, r = 176, 66
    img = Image(size, size)
    img.layer(rounded_box(0, 0, size, size, r), solid((1, 1, 1, 1)))
    save(img, "Veil", (72, 72, 72, 72))


def main():
    raised("PackFrame", (224, 224), 48, 14, "#FFFFFF", "#F5F3FF", "#A78BFA", "#DDD6FE")
    raised("PackFrameLocked", (224, 224), 48, 14, "#EEF2F7", "#DCE3EC", "#94A3B8", "#CBD5E1")
    raised("LevelTile", (176, 192), 40, 12, "#FFFFFF", "#F5F3FF", "#A78BFA", "#DDD6FE", margin=12)
    raised("LevelTileLocked", (176, 192), 40, 12, "#EEF2F7", "#DCE3EC", "#94A3B8", "#CBD5E1", margin=12)
    veil()


if __name__ == "__main__":
    main()
