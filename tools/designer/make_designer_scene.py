#!/usr/bin/env python3
"""Writes the level designer's editing scene and its small templates (assets/Prefabs/Designer/)
and the hint-point sprite (assets/Images/Designer/HintPoint.png).

  python3 -m tools.designer.make_designer_scene

The scene is laid out at the game's reference resolution, 1080 x 1920: a card of level
controls at the top, the live liquid in the middle, a card of playfield and hint controls at
the bottom. It uses the pieces and the palette of the game's screens (tools/ui_art)."""

import json
import os

from tools.art import png
from tools.ui_art.make_screens import (BOLD, CORAL, INK, INK_SOFT, MINT, SKY, SLATE, SUN, VIOLET, button, full, image,
                                       label, obj, rect)

HERE = os.path.dirname(os.path.abspath(__file__))

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
OUT = os.path.join(ROOT, "assets", "Prefabs", "Designer")
PREFABS = "Prefabs/Designer/"

# The liquid sits between the two cards: its centre is 115 px above the screen's, and an
# orthographic half-height of 13 units shows a level of radius 7 in full.
CAMERA_SIZE = 13
CAMERA_Y = -1.56
POINT_RADIUS = 0.75  # the hint points' spheres, world units
POINT_PPU = 100


def write(name, tree):
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name + ".json"), "w") as f:
        json.dump(tree, f, indent=1)
        f.write("\n")


def small_button(name, caption, size, pos, color, caption_size=30):
    """A rounded button whose caption uses nearly all of its width (the designer's captions are long)."""
    w, h = size
    return obj(name, rect(size=(w, h), pos=pos), image("ButtonBase", color, sliced=True, raycast=True), {"type": "Button"},
               children=[label("Label", caption, caption_size, rect((0, 0), (1, 1), (-14, -14), (0, 6)), wrap=True)])


def hint_point_sprite():
    """A disc of radius 0.75 units: a light fill the scene tints, and a dark rim."""
    size = int(2 * POINT_RADIUS * POINT_PPU)
    c = size / 2
    canvas = png.Canvas(size, size)
    canvas.fill_circle(c, c, c - 1, (20, 24, 33, 255))
    canvas.fill_circle(c, c, c - 7, (255, 255, 255, 150))
    folder = os.path.join(ROOT, "assets", "Images", "Designer")
    os.makedirs(folder, exist_ok=True)
    canvas.save(os.path.join(folder, "HintPoint.png"))


def cursor_sprite():
    """The edit cursor: a drop's size (the round drop's sprite, 128 px at 100 a unit), a light
    fill the paint colour tints and a dark rim, so it reads as where a drop would go, not as one."""
    size = 128
    c = size / 2
    canvas = png.Canvas(size, size)
    canvas.fill_circle(c, c, c - 8, (20, 24, 33, 230))
    canvas.fill_circle(c, c, c - 14, (255, 255, 255, 170))
    canvas.save(os.path.join(ROOT, "assets", "Images", "Designer", "Cursor.png"))


def top_card():
    # The panel sprite carries a 24-unit shadow margin: the card shows 1012 x 282.
    card = rect((0.5, 1), size=(1060, 330), pos=(0, -185))
    row1, row2, row3 = 88, 2, -86
    dropdown = obj("ShapeDropdown", rect(size=(200, 86), pos=(380, row1)),
                   image("ButtonBase", VIOLET, sliced=True, raycast=True),
                   {"type": "Dropdown", "captionText": "Canvas/TopCard/ShapeDropdown/Caption",
                    "list": "Canvas/TopCard/ShapeDropdown/List", "itemTemplate": PREFABS + "DropdownItem",
                    "itemHeight": 80},
                   children=[
                       label("Caption", "0", 40, rect((0, 0), (1, 1), (-70, -10), (-22, 4))),
                       label("Arrow", "\u25be", 36, rect((1, 0.5), size=(50, 70), pos=(-38, 4))),
                       obj("List", rect((0, 0), (1, 0), (0, 250), (0, -6), pivot=(0.5, 1)),
                           image("Card", "#FFFFFF", sliced=True, raycast=True), active=False),
                   ])
    edit = obj("EditPanel", rect((0.5, 0.5), size=(560, 80), pos=(200, row3)), children=[
        label("TxtColorSet", "Color set = 0", 34, rect((0, 0.5), size=(250, 70), pos=(125, 0)), INK, align="MiddleLeft"),
        label("TxtKeys", "1\u20137 set \u00b7 \u2191\u2193 colour", 28, rect((1, 0.5), size=(300, 70), pos=(-150, 0)),
              INK_SOFT, bold=False, align="MiddleRight"),
    ], active=False)
    try_out = label("TryOutHelp", "Try-out: press a drop, release on another", 28,
                    rect((0.5, 0.5), size=(560, 80), pos=(200, row3)), INK_SOFT, bold=False, align="MiddleRight")
    return obj("TopCard", card, image("Panel", "#FFFFFF", sliced=True, raycast=True), children=[
        small_button("BtnPrevLevel", "\u25c0", (86, 86), (-445, row1), SKY, caption_size=34),
        label("TxtLevelToLoad", "Level 0", 42, rect(size=(200, 86), pos=(-300, row1)), INK),
        small_button("BtnNextLevel", "\u25b6", (86, 86), (-155, row1), SKY, caption_size=34),
        small_button("BtnOpenLevel", "OPEN", (170, 86), (-10, row1), CORAL, caption_size=34),
        label("ShapeLabel", "SHAPE", 30, rect(size=(120, 86), pos=(175, row1)), INK_SOFT),
        label("TxtLevelInfo", "", 34, rect(size=(640, 70), pos=(-170, row2)), INK, align="MiddleLeft"),
        obj("Mode", rect(size=(240, 64), pos=(360, row2)), image("Pill", "#1E293B", sliced=True), children=[
            label("TxtMode", "TRY-OUT", 30, full()),
        ]),
        obj("ImgColour", rect(size=(64, 64), pos=(-456, row3)), image("Disc", "#FFFFFF")),
        label("TxtColour", "Colour 0", 34, rect(size=(220, 70), pos=(-300, row3)), INK, align="MiddleLeft"),
        edit,
        try_out,
        dropdown,  # last: its open list draws over the card
    ])


def bottom_card():
    # Shows 1012 x 512 inside the shadow margin.
    card = rect((0.5, 0), size=(1060, 560), pos=(0, 300))
    field_row, hint_row = 142, -14
    field = [("BtnRecalculate", "RECALCULATE", SKY), ("BtnSaveProperties", "SAVE PROPERTIES", MINT),
             ("BtnSaveDrops", "SAVE DROPS", MINT), ("BtnPlusDrop", "+ DROP", VIOLET), ("BtnMinusDrop", "\u2212 DROP", VIOLET)]
    hint = [("BtnCreateHint", "NEW HINT", SUN), ("BtnAddStep", "ADD STEP", SUN), ("BtnDeleteStep", "DELETE STEP", CORAL),
            ("BtnShowHint", "SHOW", SKY), ("BtnStopHint", "STOP", SLATE), ("BtnSaveHint", "SAVE HINT", MINT)]
    children = [
        label("PlayfieldTitle", "PLAYFIELD", 28, rect(size=(400, 44), pos=(-290, 218)), INK_SOFT, align="MiddleLeft"),
        label("HintTitle", "HINT", 28, rect(size=(400, 44), pos=(-290, 62)), INK_SOFT, align="MiddleLeft"),
        label("TxtHintInfo", "Hint: none", 28, rect(size=(400, 44), pos=(290, 62)), INK_SOFT, align="MiddleRight"),
        label("TxtHelp", "Edit mode: click paints \u00b7 right click erases \u00b7 hold Shift to brush \u00b7 C recolours \u00b7 "
              "Shift+S saves the drops \u00b7 Shift+L reloads \u00b7 O switches mode \u00b7 drag a numbered point to move a step",
              25, rect(size=(980, 100), pos=(0, -132)), INK_SOFT, bold=False, wrap=True),
        label("TxtStatus", "", 27, rect(size=(980, 64), pos=(0, -214)), INK, wrap=True),
    ]
    for i, (name, caption, colour) in enumerate(field):
        size = 21 if name == "BtnRecalculate" else 24  # the one long word
        children.append(small_button(name, caption, (192, 104), (-400 + 200 * i, field_row), colour, caption_size=size))
    for i, (name, caption, colour) in enumerate(hint):
        children.append(small_button(name, caption, (160, 104), (-415 + 166 * i, hint_row), colour, caption_size=25))
    return obj("BottomCard", card, image("Panel", "#FFFFFF", sliced=True, raycast=True), children=children)


def canvas():
    # Paths from the scene's root, as every field of the copy.
    info = {
        "btnPrevLevel": "TopCard/BtnPrevLevel", "btnNextLevel": "TopCard/BtnNextLevel",
        "txtLevelToLoad": "TopCard/TxtLevelToLoad", "btnOpenLevel": "TopCard/BtnOpenLevel",
        "txtLevelInfo": "TopCard/TxtLevelInfo", "shapeDropdown": "TopCard/ShapeDropdown",
        "txtMode": "TopCard/Mode/TxtMode", "imgColour": "TopCard/ImgColour", "txtColour": "TopCard/TxtColour",
        "tryOutHelp": "TopCard/TryOutHelp",
        "btnRecalculate": "BottomCard/BtnRecalculate", "btnSaveProperties": "BottomCard/BtnSaveProperties",
        "btnSaveDrops": "BottomCard/BtnSaveDrops", "btnPlusDrop": "BottomCard/BtnPlusDrop",
        "btnMinusDrop": "BottomCard/BtnMinusDrop",
        "btnCreateHint": "BottomCard/BtnCreateHint", "btnAddStep": "BottomCard/BtnAddStep",
        "btnDeleteStep": "BottomCard/BtnDeleteStep", "btnShowHint": "BottomCard/BtnShowHint",
        "btnStopHint": "BottomCard/BtnStopHint", "btnSaveHint": "BottomCard/BtnSaveHint",
        "txtHintInfo": "BottomCard/TxtHintInfo", "txtStatus": "BottomCard/TxtStatus"}
    panel = {"type": "DesignerPanelComponent", "info": {k: "Canvas/" + v for k, v in info.items()}}
    return {"name": "Canvas", "components": [
        {"type": "RectTransform"}, {"type": "Canvas"},
        {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1080, 1920],
         "matchWidthOrHeight": 0.5},
        panel],
        "children": [
            # The hint points' numbers, under the cards; pivot at the bottom-left corner.
            obj("HintLabels", rect((0, 0), (1, 1), (0, 0), pivot=(0, 0))),
            top_card(),
            bottom_card(),
        ]}


def scene():
    return {"name": "DesignerScene", "components": [
        {"type": "DesignerScene", "liquid": "LiquidDesigner", "levelChanger": "LevelChanger",
         "hintDesigner": "HintDesigner", "panel": "Canvas"},
        {"type": "DesignerPointer", "hintDesigner": "HintDesigner", "cam": "Main Camera"},
    ], "children": [
        {"name": "Main Camera", "position": [0, CAMERA_Y, -10], "components": [
            {"type": "Camera", "orthographic": True, "orthographicSize": CAMERA_SIZE, "backgroundColor": "#DDE3EE"}]},
        {"name": "Ground", "position": [0, CAMERA_Y, 5], "components": [
            {"type": "MeshRenderer", "mesh": "quad", "size": [32, 56], "sortingOrder": -10,
             "material": {"name": "DesignerGround", "shader": "Gradient",
                          "colors": {"_Color": "#F1F4F9", "_BottomColor": "#C8D1E0"}}}]},
        {"name": "ShapesParent"},
        {"name": "LiquidDesigner", "components": [
            {"type": "LiquidCompressibleDesigner", "settings": "DataBase/Settings", "dropTemplate": "Prefabs/Drops/Drop",
             "eraseRadius": 0.6, "cursor": "Cursor", "txtColorSet": "Canvas/TopCard/EditPanel/TxtColorSet",
             "parentEdit": "Canvas/TopCard/EditPanel", "pointerGate": ".", "cam": "Main Camera"}]},
        {"name": "Cursor", "active": False, "components": [
            {"type": "SpriteRenderer", "sprite": "Images/Designer/Cursor", "sortingOrder": 20},
            {"type": "Cursor"}]},
        {"name": "HintParent"},
        {"name": "HintDesigner", "components": [
            {"type": "HintControllerDesigner", "_parent": "HintParent", "hintComponentTemplate": PREFABS + "HintLevel"},
            {"type": "HintStepsDrawing", "hintDesigner": "HintDesigner", "labels": "Canvas/HintLabels",
             "lineTemplate": PREFABS + "HintStepLine", "markerTemplate": PREFABS + "HintPointMarker",
             "labelTemplate": PREFABS + "HintPointLabel", "startColor": "#22C55E99", "endColor": "#EF444499"}]},
        {"name": "LevelChanger", "components": [
            {"type": "LevelChangerDesigner", "_currentLiquid": "LiquidDesigner", "_shapeParrent": "ShapesParent",
             "_dropdownChooseShape": "Canvas/TopCard/ShapeDropdown"}]},
        canvas(),
    ]}


def main():
    write("DesignerScene", scene())
    write("HintLevel", {"name": "HintLevel", "components": [{"type": "HintComponent"}]})
    write("HintStepLine", {"name": "HintStepLine", "components": [
        {"type": "LineRenderer", "width": 0.14, "color": "#000000", "sortingOrder": 29}]})
    write("HintPointMarker", {"name": "HintPointMarker", "components": [
        {"type": "SpriteRenderer", "sprite": "Images/Designer/HintPoint", "sortingOrder": 30}]})
    write("HintPointLabel", obj("HintPointLabel", rect((0, 0), size=(70, 70)),
                                {"type": "Text", "text": "", "fontSize": 36, "color": INK, "font": BOLD,
                                 "alignment": "MiddleCenter", "wrap": False, "raycastTarget": False}))
    write("DropdownItem", obj("DropdownItem", rect((0, 1), (1, 1), (0, 80), pivot=(0.5, 1)),
                              image(color="#FFFFFF", raycast=True), {"type": "Button"}, children=[
                                  label("Label", "", 38, rect((0, 0), (1, 1), (-20, -8)), INK)]))
    hint_point_sprite()
    cursor_sprite()


if __name__ == "__main__":
    main()
