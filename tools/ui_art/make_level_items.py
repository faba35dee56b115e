#!/usr/bin/env python3
"""Writes the templates of the level selection's list items (assets/Prefabs/UI/):

  LevelPack      one pack's tile on the level-pack page (AllUILevels levelPackTemplate)
  LevelButton    one level's button in the levels popup (AllLevels levelUITemplate)

  python3 tools/ui_art/make_level_items.py

They use the pieces, palette and type scale of make_screens.py and the art of
make_menu_art.py."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_screens import (CORAL, INK, INK_SOFT, SLATE, TITLE, UI, component, image, label, obj,  # noqa: E402
                          rect, write)

VEIL = "#1E293B99"


def star_pill(name, pos, current, total, colour="#EDE9FE", width=250):
    """A rounded pill with a gold star and "<current>/<total>"."""
    return obj(name, rect(size=(width, 96), pos=pos), image("Card", colour, sliced=True), children=[
        obj("Star", rect((0, 0.5), size=(72, 72), pos=(48, 2)), image("StarGold")),
        label(current, "0", 46, rect((0, 0.5), size=(90, 80), pos=(132, 0)), INK, align="MiddleRight"),
        label(total, "/0", 38, rect((0, 0.5), size=(90, 80), pos=(222, -2)), INK_SOFT, bold=False, align="MiddleLeft"),
    ])


def level_pack():
    w, h = 940, 640
    picture_w, picture_h = 860, 430
    picture_y = h / 2 - 40 - picture_h / 2
    # The bar under the picture, above the frame's lip.
    bar_y = -h / 2 + 30 + 70
    children = [
        obj("Picture", rect(size=(picture_w, picture_h), pos=(0, picture_y)), image(color="#FFFFFF")),
        label("TxtTitle", "FIRST", 44, rect((0, 0.5), size=(500, 100), pos=(40 + 250, bar_y)), TITLE, align="MiddleLeft",
              term="Packs/FIRST"),
        obj("Opened", rect(size=(w, h)), children=[
            star_pill("PackStars", (206, bar_y), "TxtStarsPackCount", "TxtStarsMaxPackCount"),
            obj("Go", rect(size=(96, 102), pos=(382, bar_y + 4)), image("CircleBase", CORAL), children=[
                obj("Icon", rect(size=(52, 52), pos=(3, 5)), image("IconPlay"))]),
        ]),
        obj("Locked", rect(size=(w, h)), active=False, children=[
            # The picture's sprite keeps a thin transparent margin: the shade stays inside it.
            obj("Veil", rect(size=(picture_w - 14, picture_h - 14), pos=(0, picture_y)), image("Veil", VEIL, sliced=True),
                children=[
                    obj("Badge", rect(size=(140, 140), pos=(0, 104)), image("Disc", "#FFFFFFE6"), children=[
                        obj("Icon", rect(size=(84, 84)), image("IconLock", SLATE))]),
                    label("Caption", "LOCKED", 46, rect(size=(700, 64), pos=(0, 2)), term="LevelPacks/Locked"),
                    label("Needed", "Stars needed", 32, rect(size=(700, 44), pos=(0, -58)), "#FFFFFFD9", bold=False,
                          term="LevelPacks/StarsNeeded"),
                    star_pill("UnlockStars", (0, -130), "TxtStarsUnlockCurrent", "TxtStarsUnlockNeeded", "#FFFFFFF2"),
                ]),
            obj("Lock", rect(size=(96, 102), pos=(382, bar_y + 4)), image("CircleBase", SLATE), children=[
                obj("Icon", rect(size=(52, 52), pos=(0, 5)), image("IconLock"))]),
        ]),
    ]
    holder = component("LevelPackComponent", "info", {
        "txtLevelPackTitle": ["TxtTitle"], "imgLevelPackBackground": "Picture", "objLocked": "Locked",
        "objOpened": "Opened", "txtStarsUnlockNeeded": "Locked/Veil/UnlockStars/TxtStarsUnlockNeeded",
        "txtStarsUnlockCurrent": "Locked/Veil/UnlockStars/TxtStarsUnlockCurrent", "btnLevelPack": ".",
        "txtStarsMaxPackCount": "Opened/PackStars/TxtStarsMaxPackCount",
        "txtStarsPackCount": "Opened/PackStars/TxtStarsPackCount", "imgBackGround": ".",
        "sprLocked": UI + "PackFrameLocked", "sprDefault": UI + "PackFrame"})
    write("LevelPack", {"name": "LevelPack", "components": [
        rect(size=(w, h)), image("PackFrame", sliced=True, raycast=True), {"type": "Button"}, holder],
        "children": children})


def level_button():
    w, h = 280, 330
    picture = 204
    picture_y = h / 2 - 22 - picture / 2
    children = [
        obj("Picture", rect(size=(picture, picture), pos=(0, picture_y)), image(color="#FFFFFF")),
        obj("Locked", rect(size=(picture, picture), pos=(0, picture_y)), image("Card", VEIL, sliced=True), children=[
            obj("Badge", rect(size=(110, 110)), image("Disc", "#FFFFFFE6"), children=[
                obj("Icon", rect(size=(66, 66)), image("IconLock", SLATE))])]),
        obj("Number", rect(size=(92, 92), pos=(-w / 2 + 44, h / 2 - 40)), image("Disc", CORAL), children=[
            label("TxtLevelNum", "1", 46, rect(size=(92, 70), pos=(0, 1)))]),
    ]
    stars = []
    for i in range(3):
        x = (i - 1) * 66
        y = -h / 2 + 62 + (8 if i == 1 else 0)
        stars.append(obj("Star%d" % i, rect(size=(64, 64), pos=(x, y)), image("StarEmpty")))
    children += stars
    holder = component("LevelComponent", "info", {
        "sprStarDefault": UI + "StarEmpty", "sprStarWin": UI + "StarGold",
        "imgStars": ["Star%d" % i for i in range(3)], "objLocked": "Locked", "txtLevelNum": "Number/TxtLevelNum",
        "selfButton": ".", "imgLevelView": "Picture", "imgLockedUnlocked": ".",
        "sprLockedLevel": UI + "LevelTileLocked", "sprUnlockedLevel": UI + "LevelTile"})
    write("LevelButton", {"name": "LevelButton", "components": [
        rect(size=(w, h)), image("LevelTile", sliced=True, raycast=True), {"type": "Button"}, holder],
        "children": children})


def main():
    level_pack()
    level_button()


if __name__ == "__main__":
    main()
