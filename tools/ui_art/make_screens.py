#!/usr/bin/env python3
"""Writes the screen templates of the game (assets/Prefabs/UI/ and assets/Prefabs/UI/Popups/):
the canvas, the three pages, the thirteen popups and the list items the catalogues name (pack
tile, level button, shop tiles), laid out at the reference resolution of 1080 x 1920 with the
art of make_ui_art.py.

  python3 -m tools.ui_art.make_screens

The JSON files are the game's assets; this script is where their layout is kept, so that the
screens share one palette, one type scale and one set of pieces. Edit here and run again."""

import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(ROOT, "assets", "Prefabs", "UI")

UI = "Images/UI/"
BOLD = "Fonts/DejaVuSans-Bold"
REGULAR = "Fonts/DejaVuSans"

# The palette.
CORAL, SKY, MINT, SUN, VIOLET, SLATE = "#FF6F61", "#38BDF8", "#34D399", "#FBBF24", "#8B5CF6", "#94A3B8"
INK, INK_SOFT, TITLE = "#1E293B", "#475569", "#5B21B6"
DIM = "#0F172AA6"
MOVES_PANEL = "#7C3AED"


# --- pieces -------------------------------------------------------------------------------

def rect(anchor_min=(0.5, 0.5), anchor_max=None, size=(100, 100), pos=(0, 0), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max or anchor_min),
            "pivot": list(pivot), "sizeDelta": list(size), "anchoredPosition": list(pos)}


def full(inset=0):
    return rect((0, 0), (1, 1), (-2 * inset, -2 * inset))


def obj(name, layout, *components, children=(), active=True, scale=None):
    node = {"name": name}
    if not active:
        node["active"] = False
    if scale is not None:
        node["scale"] = [scale, scale, 1]
    node["components"] = [layout] + list(components)
    if children:
        node["children"] = list(children)
    return node


def image(sprite=None, color="#FFFFFF", sliced=False, raycast=False, **extra):
    c = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        c["sprite"] = UI + sprite
    if sliced:
        c["imageType"] = "Sliced"
    c.update(extra)
    return c


# Every text shrinks to fit its rectangle in every language, down to this share of its size
# (and never below MIN_TEXT_SIZE, the smallest that still reads on a phone).
MIN_TEXT_SHARE = 0.6
MIN_TEXT_SIZE = 18


def text(value, size, color="#FFFFFF", bold=True, align="MiddleCenter", wrap=False):
    floor = min(size, max(MIN_TEXT_SIZE, round(size * MIN_TEXT_SHARE)))
    return {"type": "Text", "text": value, "fontSize": size, "bestFit": True, "minFontSize": floor,
            "color": color, "font": BOLD if bold else REGULAR, "alignment": align, "wrap": wrap,
            "raycastTarget": False}


def label(name, value, size, layout, color="#FFFFFF", bold=True, align="MiddleCenter", wrap=False, term=None, **kw):
    """A text; with `term`, the text of that localisation term in the language in force."""
    components = [text(value, size, color, bold, align, wrap)]
    if term:
        components.append({"type": "LocalizedText", "term": term})
    return obj(name, layout, *components, **kw)


def dim(name="Dim"):
    # Blocks every tap on the screens below while the popup shows.
    return obj(name, full(), image(color=DIM, raycast=True))


def panel(name, size, pos=(0, 0), children=(), color="#FFFFFF", **kw):
    # The panel sprite carries a 24-unit shadow margin on every side.
    w, h = size
    return obj(name, rect(size=(w + 48, h + 48), pos=pos), image("Panel", color, sliced=True, raycast=True),
               children=children, **kw)


def button(name, caption, size, pos, color, anchor=(0.5, 0.5), icon=None, caption_size=60, term=None, **kw):
    """A rounded button; its caption wraps onto a second line in the longer languages."""
    w, h = size
    children = []
    if icon:
        children.append(obj("Icon", rect((0, 0.5), size=(96, 96), pos=(40 + 48, 8)), image(icon)))
        children.append(label("Label", caption, caption_size, rect((0, 0), (1, 1), (-170, -16), (65, 8)), wrap=True,
                              term=term))
    elif caption:
        children.append(label("Label", caption, caption_size, rect((0, 0), (1, 1), (-40, -16), (0, 8)), wrap=True,
                              term=term))
    return obj(name, rect(anchor, size=(w, h), pos=pos), image("ButtonBase", color, sliced=True, raycast=True),
               {"type": "Button"}, children=children, **kw)


def round_button(name, icon, pos, color, anchor=(0.5, 0.5), size=176, **kw):
    return obj(name, rect(anchor, size=(size, size * 204 / 192), pos=pos), image("CircleBase", color, raycast=True),
               {"type": "Button"},
               children=[obj("Icon", rect(size=(size * 0.56, size * 0.56), pos=(0, size * 0.045)), image(icon))], **kw)


def star_counter(name, pos, anchor, current, total, current_text="0", total_text="/0", width=330, color="#FFFFFFE6"):
    """A pill with a gold star and "<current>/<total>"."""
    return obj(name, rect(anchor, size=(width, 120), pos=pos), image("Card", color, sliced=True), children=[
        obj("Star", rect((0, 0.5), size=(96, 96), pos=(62, 2)), image("StarGold")),
        label(current, current_text, 52, rect((0, 0.5), size=(100, 90), pos=(160, 0)), INK, align="MiddleRight"),
        label(total, total_text, 44, rect((0, 0.5), size=(118, 90), pos=(270, -2)), INK_SOFT, bold=False,
              align="MiddleLeft"),
    ])


def decorations():
    """Soft bubbles over a page's background: the pool's colours, very light."""
    spots = [(-400, 760, 300, "#FFFFFF40"), (420, 640, 220, "#FFFFFF33"), (-460, -120, 240, "#FFFFFF2A"),
             (470, -420, 320, "#FFFFFF30"), (-300, -800, 260, "#FFFFFF26"), (200, 180, 140, "#FFFFFF22")]
    return [obj("Bubble%d" % i, rect(size=(s, s), pos=(x, y)), image("Glow", c)) for i, (x, y, s, c) in enumerate(spots)]


def component(kind, record, fields):
    return {"type": kind, record: fields}


def scale_anim(g1=(), g2=(), g3=()):
    return {"type": "ScaleUiAnim", "_groupAnim1": list(g1), "_groupAnim2": list(g2), "_groupAnim3": list(g3)}


def screen(name, holder, children, anim=None):
    components = [full()]
    if anim:
        components.append(anim)
    components.append(holder)
    return {"name": name, "components": components, "children": children}


def write(path, tree):
    file = os.path.join(OUT, path + ".json")
    os.makedirs(os.path.dirname(file), exist_ok=True)
    with open(file, "w") as f:
        json.dump(tree, f, indent=1)
        f.write("\n")


# --- the canvas ----------------------------------------------------------------------------

def canvas():
    write("Canvas", {"name": "Canvas", "components": [
        {"type": "RectTransform"},
        {"type": "Canvas"},
        {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1080, 1920],
         "matchWidthOrHeight": 0.5}]})


# --- pages ---------------------------------------------------------------------------------

def menu_page():
    top = rect((0.5, 1), size=(1080, 200), pos=(0, -130))
    children = [obj("Background", full(), image("Background"))] + decorations() + [
        obj("TopBar", top, children=[
            round_button("BtnSettings", "IconSettings", (-420, 0), VIOLET, size=160),
            star_counter("Stars", (330, 0), (0.5, 0.5), "TxtCurrentStars", "TxtAllStars"),
        ]),
        obj("Logo", rect(size=(540, 540), pos=(0, 470)), image("Logo")),
        obj("Title", rect(size=(820, 189), pos=(0, 130)), image("Wordmark")),
        button("BtnPlay", "PLAY", (700, 200), (0, -150), CORAL, icon="IconPlay", caption_size=76, term="Menu/Play"),
        # Sized for the longest single-word caption ("МАГАЗИН"): a word never breaks.
        button("BtnLevels", "LEVELS", (440, 176), (-236, -400), SKY, icon="IconLevels", caption_size=44,
               term="Menu/Levels"),
        button("BtnShop", "SHOP", (440, 176), (236, -400), MINT, icon="IconShop", caption_size=44, term="Menu/Shop"),
        button("BtnNoAds", "NO ADS", (460, 150), (0, -610), SUN, icon="IconNoAds", caption_size=42, term="Menu/NoAds"),
    ]
    holder = component("MenuPageComponent", "_info", {
        "btnPlay": "BtnPlay", "btnNoAds": "BtnNoAds", "btnLevels": "BtnLevels",
        "btnSettings": "TopBar/BtnSettings", "btnShop": "BtnShop",
        "txtAllStarsCount": "TopBar/Stars/TxtAllStars", "txtCurrentStarsCount": "TopBar/Stars/TxtCurrentStars"})
    anim = scale_anim(["Logo", "Title"], ["BtnPlay"], ["BtnLevels", "BtnShop", "BtnNoAds", "TopBar/BtnSettings", "TopBar/Stars"])
    write("MenuPage", screen("MenuPage", holder, children, anim))


def game_page():
    timers = []
    for i in range(3):
        seg_w = 200
        seg = [obj("Slider", rect((0, 0.5), size=(seg_w, 34), pos=(seg_w / 2, 0)),
                   {"type": "Slider", "fillRect": "StarTimers/Timer%d/Slider/Fill" % i, "value": 1},
                   children=[obj("Track", full(), image("Pill", "#E2E8F0", sliced=True)),
                             obj("Fill", full(), image("Pill", SUN, sliced=True))]),
               obj("Star", rect((1, 0.5), size=(76, 76), pos=(-38, 2)), image("StarGold"))]
        comps = [{"type": "LayoutElement", "preferredWidth": seg_w + 40}] if i == 2 else []
        timers.append(obj("Timer%d" % i, rect(size=(seg_w + 40, 80)), *comps, children=seg))
    children = [
        obj("TutorialBack", full(), image(color="#0F172ACC", raycast=True), active=False),
        obj("TopBar", rect((0.5, 1), size=(1080, 260), pos=(0, -160)), children=[
            round_button("BtnSettings", "IconSettings", (-420, 0), VIOLET, size=160),
            # A coloured panel: the number that goes fades out in white over it.
            obj("Moves", rect(size=(300, 230), pos=(0, 0)), image("Panel", MOVES_PANEL, sliced=True), children=[
                label("Caption", "MOVES", 36, rect(size=(240, 50), pos=(0, 62)), "#EDE9FE", term="Game/Moves"),
                label("TxtLastStep", "", 110, rect(size=(240, 130), pos=(0, -18)), "#FFFFFF00"),
                label("TxtCurrentStep", "0", 110, rect(size=(240, 130), pos=(0, -18))),
            ]),
            round_button("BtnRestart", "IconRestart", (420, 0), SKY, size=160),
        ]),
        obj("StarTimers", rect((0.5, 1), size=(800, 110), pos=(0, -390)), image("Card", "#FFFFFFE0", sliced=True),
            {"type": "HorizontalLayoutGroup", "spacing": 18, "childAlignment": "MiddleCenter", "padding": [20, 20, 0, 0]},
            children=timers),
        obj("BottomBar", rect((0.5, 0), size=(1080, 260), pos=(0, 170)), children=[
            round_button("BtnGetMoreAttempts", "IconPlus", (-380, 0), MINT, size=190),
            round_button("BtnWatchHint", "IconHint", (380, 0), SUN, size=190),
            # "LEVEL 12": the term, then the level's number (the page writes both).
            label("TxtLevel", "LEVEL", 46, rect(size=(480, 80), pos=(0, -10)), "#E2E8F0"),
        ]),
    ]
    # Badges with the stocks, on the buttons' corners.
    for btn, txt in (("BtnGetMoreAttempts", "TxtExtraMoves"), ("BtnWatchHint", "TxtHints")):
        b = next(c for c in children[3]["children"] if c["name"] == btn)
        b["children"].append(obj("Badge", rect(size=(96, 96), pos=(66, 66)), image("Disc", CORAL), children=[
            label(txt, "0", 48, full())]))
    holder = component("GamePageComponent", "Info", {
        "btnSettings": "TopBar/BtnSettings", "btnRestart": "TopBar/BtnRestart",
        "txtCurrentStep": "TopBar/Moves/TxtCurrentStep", "txtLastStep": "TopBar/Moves/TxtLastStep",
        "txtAttemptsExtraMoves": "BottomBar/BtnGetMoreAttempts/Badge/TxtExtraMoves",
        "txtAttemptsHints": "BottomBar/BtnWatchHint/Badge/TxtHints",
        "btnGetMoreAttempts": "BottomBar/BtnGetMoreAttempts", "btnWatchHint": "BottomBar/BtnWatchHint",
        "objTutorialBackImage": "TutorialBack", "txtLevel": "BottomBar/TxtLevel",
        "starsInfo": {"sliderStarTimers": ["StarTimers/Timer%d/Slider" % i for i in range(3)],
                      "imgStarsTimers": ["StarTimers/Timer%d/Star" % i for i in range(3)],
                      "sliderThirdStar": "StarTimers/Timer2"},
        "trImgBackTimer": "StarTimers", "trImgMoves": "TopBar/Moves",
        "trTxtCurrentStep": "TopBar/Moves/TxtCurrentStep", "trTxtLastStep": "TopBar/Moves/TxtLastStep"})
    anim = scale_anim(["TopBar/Moves"], ["TopBar/BtnSettings", "TopBar/BtnRestart", "StarTimers"],
                      ["BottomBar/BtnGetMoreAttempts", "BottomBar/BtnWatchHint"])
    write("GamePage", screen("GamePage", holder, children, anim))


def level_pack_page():
    children = [obj("Background", full(), image("Background"))] + decorations() + [
        obj("TopBar", rect((0.5, 1), size=(1080, 200), pos=(0, -130)), children=[
            round_button("BtnMenu", "IconHome", (-420, 0), CORAL, size=160),
            star_counter("Stars", (330, 0), (0.5, 0.5), "TxtCurrentStars", "TxtAllStars"),
        ]),
        label("Title", "LEVEL PACKS", 80, rect((0.5, 1), size=(1000, 120), pos=(0, -320)), term="LevelPacks/Title"),
        # The viewport's pivot is its top edge, so the list's local y of 0 is its start.
        obj("Scroll", rect((0, 0), (1, 1), (0, -480), (0, -440), (0.5, 1)),
            {"type": "ScrollRect", "content": "Scroll/Content", "vertical": True, "horizontal": False},
            image(color="#FFFFFF00", raycast=True),
            children=[obj("Content", rect((0, 1), (1, 1), (0, 0), (0, 0), (0.5, 1)),
                          {"type": "VerticalLayoutGroup", "spacing": 40, "childAlignment": "UpperCenter",
                           "padding": [0, 0, 20, 60], "fitContent": "Vertical"})]),
    ]
    holder = component("LevelPackPageComponent", "info", {
        "btnMenu": "TopBar/BtnMenu", "trLevelPackParent": "Scroll/Content",
        "txtAllStarsCount": "TopBar/Stars/TxtAllStars", "txtCurrentStarsCount": "TopBar/Stars/TxtCurrentStars"})
    anim = scale_anim(["Title", "TopBar/BtnMenu", "TopBar/Stars"])
    write("LevelPackPage", screen("LevelPackPage", holder, children, anim))


# --- popups --------------------------------------------------------------------------------

def loading_popup():
    children = [
        obj("Blocker", full(), image(color="#FFFFFF00", raycast=True)),
        obj("LogoBackground", full(), image("BackgroundSplash")),
        obj("Logo", rect(size=(900, 719), pos=(0, 160)), image("LogoSplash"), scale=0.55),
        obj("Loading", rect((0.5, 0), size=(760, 124), pos=(0, 110)), image("Card", "#1E1B4B8C", sliced=True), children=[
            label("Caption", "LOADING...", 34, rect(size=(600, 46), pos=(0, 28)), "#FFFFFFE6", term="Loading/Text"),
            obj("Slider", rect(size=(680, 40), pos=(0, -22)), {"type": "Slider", "fillRect": "Loading/Slider/Fill", "value": 0},
                children=[obj("Track", full(), image("Pill", "#FFFFFF59", sliced=True)),
                          obj("Fill", full(), image("Pill", SUN, sliced=True))]),
        ]),
    ]
    holder = component("LoadingPageComponent", "_info", {
        "slider": "Loading/Slider", "imgLogo": "Logo", "imgLogoBackground": "LogoBackground"})
    write("Popups/LoadingPopup", screen("LoadingPopup", holder, children))


def close_button(pos, name="BtnClose"):
    return round_button(name, "IconClose", pos, CORAL, size=132)


def star_burst(name, pos):
    """Gold glints thrown out of a star as it lands, drawn on the canvas (UiParticles)."""
    return obj(name, rect(size=(10, 10), pos=pos), {
        "type": "ParticleSystem", "enabled": False, "playOnAwake": False, "looping": False, "duration": 1,
        "emission": True, "rateOverTime": 0, "bursts": [{"time": 0, "count": 18}, {"time": 0.08, "count": 12}],
        "shape": "circle", "shapeRadius": 40, "startSpeed": [260, 620], "startLifetime": [0.55, 0.95],
        "startSize": [40, 84], "startColor": "#FFC93C", "sizeOverLifetime": [1, 0.3],
        "colorOverLifetime": ["#FFFFFF", "#FF8A0000"], "velocityOverLifetime": {"radial": -150},
        "sprite": UI + "Sparkle", "maxParticles": 64},
        {"type": "UiParticles", "raycastTarget": False})


def win_popup():
    stars = []
    places = ((-230, 170, 190), (0, 215, 230), (230, 170, 190))
    # The lights turn behind everything; the bursts fly over the stars.
    lights = [obj("Light%d" % i, rect(size=(s * 1.9, s * 1.9), pos=(x, y)), image("StarLight"))
              for i, (x, y, s) in enumerate(places)]
    for i, (x, y, s) in enumerate(places):
        stars.append(obj("Slot%d" % i, rect(size=(s, s), pos=(x, y)), image("StarEmpty")))
    for i, (x, y, s) in enumerate(places):
        stars.append(obj("Star%d" % i, rect(size=(s, s), pos=(x, y)), image("StarGold")))
    for i, (x, y, s) in enumerate(places):
        stars.append(star_burst("Burst%d" % i, (x, y)))
    content = [
        *lights,
        label("Complete", "LEVEL COMPLETE!", 66, rect(size=(820, 90), pos=(0, 560)), CORAL, term="Win/Title"),
        label("Caption", "LEVEL", 40, rect(size=(400, 54), pos=(0, 480)), INK_SOFT, term="Win/Level"),
        label("TxtLevel", "1", 92, rect(size=(400, 106), pos=(0, 400)), TITLE),
        *stars,
        star_counter("Stars", (0, -20), (0.5, 0.5), "TxtCurrentStars", "TxtAllStars", color="#FEF3C7"),
        button("BtnNextLevel", "NEXT", (620, 190), (0, -230), MINT, icon="IconPlay", caption_size=68, term="Win/Next"),
        round_button("BtnRestart", "IconRestart", (-230, -450), SKY),
        round_button("BtnLevelChoose", "IconLevels", (0, -450), VIOLET),
        round_button("BtnMenu", "IconHome", (230, -450), CORAL),
    ]
    children = [dim(), panel("Panel", (900, 1280), (0, 0), content),
                button("BtnNoAds", "NO ADS", (460, 140), (0, -790), SUN, icon="IconNoAds", caption_size=40,
                       term="Menu/NoAds")]
    p = "Panel/"
    holder = component("WinPopupComponent", "info", {
        "winStar": UI + "StarGold", "defaultStar": UI + "StarEmpty",
        "stars": [p + "Star%d" % i for i in range(3)], "starsLights": [p + "Light%d" % i for i in range(3)],
        "starsVFXs": [p + "Burst%d" % i for i in range(3)],
        "btnNextLevel": p + "BtnNextLevel", "btnRestart": p + "BtnRestart", "btnLevelChoose": p + "BtnLevelChoose",
        "btnNoAds": "BtnNoAds", "btnMenu": p + "BtnMenu", "txtCurrentLevelCompleted": p + "TxtLevel",
        "txtAllStarsCount": p + "Stars/TxtAllStars", "txtCurrentStarsCount": p + "Stars/TxtCurrentStars"})
    # The panel is there at once, so the stars land on it; its contents come in stages.
    anim = scale_anim([p + "Complete", p + "Caption", p + "TxtLevel"], [p + "BtnNextLevel", p + "Stars"],
                      [p + "BtnRestart", p + "BtnLevelChoose", p + "BtnMenu", "BtnNoAds"])
    write("Popups/WinPopup", screen("WinPopup", holder, children, anim))


def collect_all_stars_popup():
    stars = []
    for i, (x, y, s) in enumerate(((-230, 120, 200), (0, 170, 240), (230, 120, 200))):
        stars.append(obj("Light%d" % i, rect(size=(s * 1.9, s * 1.9), pos=(x, y)), image("StarLight")))
    for i, (x, y, s) in enumerate(((-230, 120, 200), (0, 170, 240), (230, 120, 200))):
        stars.append(obj("Slot%d" % i, rect(size=(s, s), pos=(x, y)), image("StarEmpty")))
        stars.append(obj("Star%d" % i, rect(size=(s, s), pos=(x, y)), image("StarGold")))
    content = [
        *stars,
        # Clear of the close button on the corner.
        label("Title", "COLLECT ALL STARS", 58, rect(size=(620, 110), pos=(0, 370)), TITLE, wrap=True,
              term="CollectAllStars/Title"),
        label("Hint", "Watch a short video and get three stars for this level", 40,
              rect(size=(760, 150), pos=(0, -130)), INK_SOFT, bold=False, wrap=True, term="CollectAllStars/Description"),
        button("BtnAllStars", "GET 3 STARS", (680, 190), (0, -330), SUN, icon="IconPlay", caption_size=56,
               term="CollectAllStars/Get"),
        close_button((390, 470)),
    ]
    children = [dim(), panel("Panel", (880, 1080), (0, 0), content)]
    p = "Panel/"
    holder = component("CollectAllStarsPopupComponent", "info", {
        "sprDefaultStar": UI + "StarEmpty", "sprWinStar": UI + "StarGold", "trTextTitle": p + "Title",
        "stars": [p + "Star%d" % i for i in range(3)], "trStarLights": [p + "Light%d" % i for i in range(3)],
        "btnAllStars": p + "BtnAllStars", "closePopup": p + "BtnClose"})
    write("Popups/CollectAllStarsPopup", screen("CollectAllStarsPopup", holder, children))


def settings_popup():
    toggles = []
    # The three sound switches in a row, the colour symbols' switch below them in the same style.
    for name, caption, sprite, term, pos in (("BtnSounds", "SOUNDS", "ToggleSoundOn", "Settings/Sounds", (-270, 440)),
                                             ("BtnMusic", "MUSIC", "ToggleMusicOn", "Settings/Music", (0, 440)),
                                             ("BtnVibro", "VIBRATION", "ToggleVibroOn", "Settings/Vibration", (270, 440)),
                                             ("BtnSymbols", "COLOUR SYMBOLS", "ToggleSymbolsOff", "Settings/ColourSymbols",
                                              (0, 160))):
        x, y = pos
        toggles.append(obj(name, rect(size=(190, 202), pos=(x, y)), image(sprite, raycast=True), {"type": "Button"}))
        toggles.append(label(name[3:] + "Caption", caption, 34, rect(size=(260 if x else 520, 50), pos=(x, y - 140)),
                             INK_SOFT, term=term))
    # The language row: each language by its own name.
    languages = [obj("Btn" + code, rect(size=(250, 100), pos=((i - 1) * 265, 0)),
                     image("ButtonBase", SLATE, sliced=True, raycast=True), {"type": "Button"},
                     children=[label("Label", native, 34 if code != "Uk" else 30, rect((0, 0), (1, 1), (-20, -10), (0, 5)))])
                 for i, (code, native) in enumerate((("De", "Deutsch"), ("En", "English"), ("Uk", "Українська")))]
    content = [
        # Clear of the close button on the corner.
        label("Title", "SETTINGS", 64, rect(size=(620, 100), pos=(0, 660)), TITLE, term="Settings/Title"),
        close_button((390, 720), "BtnBack"),
        *toggles,
        obj("Languages", rect(size=(800, 100), pos=(0, -85)), children=languages),
        button("BtnNoAds", "NO ADS", (680, 150), (0, -250), SUN, icon="IconNoAds", caption_size=48, term="Menu/NoAds"),
        obj("FromMenu", rect(size=(800, 360), pos=(0, -520)), children=[
            button("BtnRateUs", "RATE US", (680, 150), (0, 85), CORAL, icon="IconHeart", caption_size=48,
                   term="Settings/RateUs"),
            button("BtnPrivacyPolicy", "PRIVACY POLICY", (680, 150), (0, -85), SKY, icon="IconPrivacy", caption_size=34,
                   term="Settings/PrivacyPolicy")]),
        obj("FromGame", rect(size=(800, 360), pos=(0, -520)), active=False, children=[
            button("BtnMainMenu", "MAIN MENU", (680, 170), (0, -10), VIOLET, icon="IconHome", caption_size=50,
                   term="Settings/MainMenu")]),
    ]
    children = [dim(), panel("Panel", (900, 1560), (0, 0), content)]
    p = "Panel/"
    holder = component("SettingsPopupComponent", "info", {
        "sprSoundsOn": UI + "ToggleSoundOn", "sprSoundsOff": UI + "ToggleSoundOff",
        "sprMusicOn": UI + "ToggleMusicOn", "sprMusicOff": UI + "ToggleMusicOff",
        "sprVibroOn": UI + "ToggleVibroOn", "sprVibroOff": UI + "ToggleVibroOff",
        "btnBack": p + "BtnBack", "btnSounds": p + "BtnSounds", "btnMusic": p + "BtnMusic", "btnVibro": p + "BtnVibro",
        "btnNoAds": p + "BtnNoAds", "btnMainMenu": p + "FromGame/BtnMainMenu", "btnRateUs": p + "FromMenu/BtnRateUs",
        "btnPrivacyPolicy": p + "FromMenu/BtnPrivacyPolicy", "panelFromMenu": p + "FromMenu",
        "panelFromGame": p + "FromGame",
        "sprSymbolsOn": UI + "ToggleSymbolsOn", "sprSymbolsOff": UI + "ToggleSymbolsOff", "btnSymbols": p + "BtnSymbols",
        "btnLanguageDe": p + "Languages/BtnDe", "btnLanguageEn": p + "Languages/BtnEn",
        "btnLanguageUk": p + "Languages/BtnUk"})
    anim = scale_anim(["Panel"], [p + "BtnSounds", p + "BtnMusic", p + "BtnVibro", p + "BtnSymbols"],
                      [p + "Languages", p + "BtnNoAds", p + "FromMenu", p + "FromGame"])
    write("Popups/SettingsPopup", screen("SettingsPopup", holder, children, anim))


def game_over_popup():
    children = [
        obj("Band", rect((0, 0.5), (1, 0.5), (0, 420), (0, 60)), image(color="#FF6F6100", raycast=True)),
        # Grown in from nothing by the popup.
        label("TxtGameOver", "TRY AGAIN", 130, rect(size=(1000, 200), pos=(0, 60)), scale=0),
    ]
    holder = component("GameOverPopupComponent", "info", {"txtGameOverRegular": "TxtGameOver", "imgBackGround": "Band"})
    write("Popups/GameOverPopup", screen("GameOverPopup", holder, children))


def small_message(title, title_term, icon, icon_colour, line, line_term, ok_term, number_icon=None):
    """A short message: an icon badge, a title, a line, a big number and an OK button."""
    number = [label("TxtNumber", "0", 100, rect(size=(300, 120), pos=(0, -110)), CORAL)]
    if number_icon:
        number = [obj("NumberRow", rect(size=(300, 120), pos=(0, -110)), children=[
            label("TxtNumber", "0", 100, rect(size=(200, 120), pos=(-125, 0)), CORAL, align="MiddleRight"),
            obj("Icon", rect(size=(100, 100), pos=(35, 4)), image(number_icon))])]
    content = [
        obj("Badge", rect(size=(200, 200), pos=(0, 280)), image("Disc", icon_colour), children=[
            obj("Icon", rect(size=(120, 120)), image(icon))]),
        label("Title", title, 62, rect(size=(760, 90), pos=(0, 120)), TITLE, term=title_term),
        label("Line", line, 40, rect(size=(700, 110), pos=(0, 10)), INK_SOFT, bold=False, wrap=True, term=line_term),
        *number,
        button("BtnClosePopup", "OK", (440, 170), (0, -320), SKY, caption_size=60, term=ok_term),
    ]
    return [dim(), panel("Panel", (820, 920), (0, 0), content)]


def not_enough_stars_popup():
    children = small_message("NOT ENOUGH STARS", "NotEnoughStars/Title", "IconLock", VIOLET,
                             "Collect more stars to open this pack", "NotEnoughStars/Description", "NotEnoughStars/Ok",
                             number_icon="StarGold")
    holder = component("NotEnoughStarsForPackPopupComponent", "info",
                       {"txtNumOfStars": "Panel/NumberRow/TxtNumber", "btnClosePopup": "Panel/BtnClosePopup"})
    write("Popups/NotEnoughStarsForPackPopup", screen("NotEnoughStarsForPackPopup", holder, children))


def level_closed_popup():
    children = small_message("LEVEL LOCKED", "LevelClosed/Title", "IconLock", CORAL, "Finish this level first:",
                             "LevelClosed/Description", "LevelClosed/Ok")
    holder = component("LevelClosedPopupComponent", "info",
                       {"txtLevelNumber": "Panel/TxtNumber", "btnClosePopup": "Panel/BtnClosePopup"})
    write("Popups/LevelClosedPopup", screen("LevelClosedPopup", holder, children))


def levels_popup():
    content = [
        # Between the corner's close button and the star counters below, clear of both.
        label("TxtTitle", "FIRST", 76, rect((0.5, 1), size=(680, 96), pos=(0, -106)), TITLE, term="Packs/FIRST"),
        close_button((0, 0), "BtnClosePopup"),
        obj("PackStars", rect((0.5, 1), size=(330, 120), pos=(-190, -230)), image("Card", "#EDE9FE", sliced=True),
            children=[obj("Star", rect((0, 0.5), size=(90, 90), pos=(60, 2)), image("StarGold")),
                      label("TxtStarCurrent", "0", 50, rect((0, 0.5), size=(110, 90), pos=(170, 0)), INK, align="MiddleRight"),
                      label("TxtStarMax", "/0", 42, rect((0, 0.5), size=(120, 90), pos=(287, -2)), INK_SOFT, bold=False,
                            align="MiddleLeft")]),
        obj("AllStars", rect((0.5, 1), size=(330, 120), pos=(190, -230)), image("Card", "#E0F2FE", sliced=True),
            children=[obj("Star", rect((0, 0.5), size=(90, 90), pos=(60, 2)), image("IconStar", SKY)),
                      label("TxtCurrentStars", "0", 50, rect((0, 0.5), size=(110, 90), pos=(170, 0)), INK, align="MiddleRight"),
                      label("TxtAllStars", "/0", 42, rect((0, 0.5), size=(120, 90), pos=(287, -2)), INK_SOFT, bold=False,
                            align="MiddleLeft")]),
        obj("Scroll", rect((0, 0), (1, 1), (-80, -400), (0, -160)),
            {"type": "ScrollRect", "content": "Panel/Scroll/Content", "vertical": True, "horizontal": False},
            image(color="#FFFFFF00", raycast=True),
            children=[obj("Content", rect((0, 1), (1, 1), (0, 0), (0, 0), (0.5, 1)),
                          {"type": "GridLayoutGroup", "cellSize": [196, 226], "spacing": [20, 26],
                           "constraint": "FixedColumnCount", "constraintCount": 4, "childAlignment": "UpperCenter",
                           "padding": [0, 0, 10, 40], "fitContent": "Vertical"})]),
    ]
    # The close button sits on the panel's top-right corner.
    content[1]["components"][0] = rect((1, 1), size=(132, 132 * 204 / 192), pos=(-84, -84))
    # Three rows show at once; longer packs scroll.
    children = [dim(), panel("Panel", (960, 1180), (0, 0), content)]
    p = "Panel/"
    holder = component("LevelsPopupComponent", "info", {
        "trLevelsParent": p + "Scroll/Content", "btnClosePopup": p + "BtnClosePopup",
        "txtAllStarsCount": p + "AllStars/TxtAllStars", "txtCurrentStarsCount": p + "AllStars/TxtCurrentStars",
        "txtLevelsTitle": p + "TxtTitle", "txtStarCurrent": p + "PackStars/TxtStarCurrent",
        "txtStarMax": p + "PackStars/TxtStarMax", "rectTrContent": p + "Scroll/Content"})
    anim = scale_anim([p + "TxtTitle", p + "PackStars", p + "AllStars", p + "BtnClosePopup"])
    write("Popups/LevelsPopup", screen("LevelsPopup", holder, children, anim))


def ads_test_popup():
    content = [
        obj("Badge", rect(size=(150, 84), pos=(0, 330)), image("Card", SUN, sliced=True), children=[
            label("Ad", "AD", 48, full())]),
        label("TxtTitle", "", 56, rect(size=(800, 150), pos=(0, 190)), TITLE, wrap=True),
        obj("Clock", rect(size=(340, 340), pos=(0, -70)), image("Disc", SKY, imageType="Filled", fillMethod="Radial360",
                                                                 fillOrigin="Top", fillClockwise=False), children=[
            obj("Face", rect(size=(250, 250)), image("Disc", "#FFFFFF")),
            obj("Icon", rect(size=(150, 150), pos=(0, 4)), image("IconClock", SKY))]),
        button("BtnClosePopup", "CLOSE", (560, 176), (0, -330), MINT, icon="IconCheck", caption_size=54,
               term="AdsTest/Close"),
    ]
    children = [dim(), panel("Panel", (880, 900), (0, 0), content)]
    holder = component("AdsTestPopupComponent", "info",
                       {"btnClosePopup": "Panel/BtnClosePopup", "imgClock": "Panel/Clock", "txtTitle": "Panel/TxtTitle"})
    write("Popups/AdsTestPopup", screen("AdsTestPopup", holder, children))


def quit_game_popup():
    content = [
        obj("Badge", rect(size=(200, 200), pos=(0, 220)), image("Disc", VIOLET), children=[
            obj("Icon", rect(size=(120, 120)), image("IconBack"))]),
        label("Title", "QUIT GAME?", 66, rect(size=(780, 90), pos=(0, 60)), TITLE, term="Quit/Title"),
        label("Text", "Do you really want to leave?", 42, rect(size=(760, 110), pos=(0, -40)), INK_SOFT, bold=False,
              wrap=True, term="Quit/Question"),
        button("BtnNo", "NO", (340, 170), (-190, -220), MINT, caption_size=60, term="Quit/No"),
        button("BtnYes", "YES", (340, 170), (190, -220), CORAL, caption_size=60, term="Quit/Yes"),
    ]
    children = [dim(), panel("Panel", (840, 760), (0, 0), content)]
    holder = component("QuitGamePopupComponent", "info", {"btnNo": "Panel/BtnNo", "btnYes": "Panel/BtnYes"})
    write("Popups/QuitGamePopup", screen("QuitGamePopup", holder, children))


# The shop's tiles: three to a row, two rows and the top of a third in view, so the panel
# plainly scrolls.
SHOP_TILE = (290, 390)
SHOP_TILE_SPACING = (22, 26)


def shop_tile(holder_kind, with_tile_sprites):
    """One tile of the shop: the picture, the title, and at the bottom the state: the price
    to buy it, "OWNED", or "IN USE" (each overlay covers the one beneath it). A skin tile
    turns its whole frame to the used look; a ground tile's "in use" overlay rings it."""
    w, h = SHOP_TILE
    # Nearly the tile's width: "in use" is a long word in some languages.
    in_use = [obj("Pill", rect(size=(262, 64), pos=(0, -146)), image("Pill", MINT, sliced=True), children=[
        obj("Check", rect((0, 0.5), size=(40, 40), pos=(32, 2)), image("IconCheck")),
        label("TxtInUse", "IN USE", 30, rect((0, 0.5), size=(200, 56), pos=(156, 2)), "#FFFFFF", term="Shop/InUse")])]
    if not with_tile_sprites:
        in_use.insert(0, obj("Ring", full(), image("FrameRingUsed", sliced=True)))
    children = [
        obj("Picture", rect(size=(232, 232), pos=(0, 62)), image()),
        label("TxtTitle", "", 34, rect(size=(270, 44), pos=(0, -80)), INK, term="Shop/Title"),
        # Under the price and the "in use" pill, which cover it whole while they show.
        label("TxtOwned", "OWNED", 30, rect(size=(224, 64), pos=(0, -146)), INK_SOFT, term="Shop/Owned"),
        obj("PanelBuy", rect(size=(224, 64), pos=(0, -146)), image("Pill", SUN, sliced=True), children=[
            obj("Coin", rect((0, 0.5), size=(54, 54), pos=(40, 1)), image("Coin")),
            label("TxtPrice", "0", 38, rect((0, 0.5), size=(140, 56), pos=(140, 2)), "#FFFFFF")]),
        obj("PanelUsingNow", full(), children=in_use),
    ]
    fields = {"imgSkinView": "Picture", "objPanelUsingNow": "PanelUsingNow", "objPanelBuy": "PanelBuy",
              "txtCoinsPrice": "PanelBuy/TxtPrice", "btnShopItem": ".", "txtTitle": "TxtTitle"}
    if with_tile_sprites:
        fields.update({"imgBtnShopItem": ".", "sprUsed": UI + "FrameUsed", "sprDefault": UI + "FrameDefault"})
    return {"name": holder_kind.replace("Component", "Item"),
            "components": [rect(size=(w, h)), image("FrameDefault", sliced=True, raycast=True), {"type": "Button"},
                           component(holder_kind, "info", fields)],
            "children": children}


def shop_items():
    write("ShopSkinItem", shop_tile("ShopSkinComponent", True))
    write("ShopGroundItem", shop_tile("ShopGroundComponent", False))


def shop_popup():
    def shelf(name, active):
        # From under the tabs down to the bottom bar.
        return obj(name, rect((0, 0), (1, 1), (-60, -642), (0, -39)), active=active, children=[
            obj("Scroll", full(), {"type": "ScrollRect", "content": "Panel/%s/Scroll/Content" % name, "vertical": True,
                                   "horizontal": False}, image(color="#FFFFFF00", raycast=True), children=[
                obj("Content", rect((0, 1), (1, 1), (0, 0), (0, 0), (0.5, 1)),
                    {"type": "GridLayoutGroup", "cellSize": list(SHOP_TILE), "spacing": list(SHOP_TILE_SPACING),
                     "constraint": "FixedColumnCount", "constraintCount": 3, "childAlignment": "UpperCenter",
                     "padding": [0, 0, 12, 40], "fitContent": "Vertical"})])])
    content = [
        # In the room between the coin counter and the close button, clear of both.
        label("Title", "SHOP", 80, rect((0.5, 1), size=(496, 110), pos=(100, -112)), TITLE, term="Shop/Title"),
        obj("Coins", rect((0, 1), size=(300, 110), pos=(204, -112)), image("Card", "#FEF3C7", sliced=True), children=[
            obj("Coin", rect((0, 0.5), size=(84, 84), pos=(58, 2)), image("Coin")),
            label("TxtCoins", "0", 52, rect((0, 0.5), size=(180, 90), pos=(195, 0)), INK, align="MiddleLeft")]),
        obj("BtnClosePopup", rect((1, 1), size=(132, 140), pos=(-88, -112)), image("CircleBase", CORAL, raycast=True),
            {"type": "Button"}, children=[obj("Icon", rect(size=(74, 74), pos=(0, 6)), image("IconClose"))]),
        button("BtnSkins", "DROPS", (440, 140), (-230, -272), VIOLET, anchor=(0.5, 1), caption_size=44,
               term="Shop/Skins"),
        button("BtnGrounds", "BACKGROUNDS", (440, 140), (230, -272), "#CBD5E1", anchor=(0.5, 1), caption_size=44,
               term="Shop/Grounds"),
        shelf("SkinsPanel", True),
        shelf("GroundsPanel", False),
        # The random-skin button hides while it cannot be used; the other then sits in the middle.
        obj("BottomBar", rect((0.5, 0), size=(920, 200), pos=(0, 136)),
            {"type": "HorizontalLayoutGroup", "spacing": 40, "childAlignment": "MiddleCenter"}, children=[
            obj("BtnMoreCoins", rect(size=(440, 176), pos=(-230, 0)), image("ButtonBase", SUN, sliced=True, raycast=True),
                {"type": "Button"}, children=[
                    obj("Icon", rect((0, 0.5), size=(84, 84), pos=(72, 8)), image("IconPlay")),
                    label("Label", "+50 COINS", 40, rect((0, 0), (1, 1), (-140, -16), (60, 8)), wrap=True,
                          term="Shop/GetCoins")]),
            obj("BtnRandomSkin", rect(size=(440, 176), pos=(230, 0)), image("ButtonBase", VIOLET, sliced=True, raycast=True),
                {"type": "Button"}, children=[
                    label("Label", "RANDOM", 42, rect((0, 0.5), (1, 0.5), (-30, 56), (0, 36)), term="Shop/Random"),
                    obj("Coin", rect(size=(52, 52), pos=(-46, -26)), image("Coin")),
                    label("TxtPrice", "150", 42, rect(size=(120, 56), pos=(40, -24)), "#FFFFFF", align="MiddleLeft")]),
        ]),
    ]
    children = [dim(), panel("Panel", (980, 1700), (0, 0), content)]
    p = "Panel/"
    holder = component("ShopPopupComponent", "info", {
        "colorActiveBtn": VIOLET, "colorDeactiveBtn": "#CBD5E1", "txtCoinsCount": p + "Coins/TxtCoins",
        "btnClosePopup": p + "BtnClosePopup", "btnSkinsShow": p + "BtnSkins", "btnGroundsShow": p + "BtnGrounds",
        "bntGetMoreCoins": p + "BottomBar/BtnMoreCoins", "btnGetRandomScin": p + "BottomBar/BtnRandomSkin",
        "objPanelSkins": p + "SkinsPanel", "objPanelGrounds": p + "GroundsPanel",
        "trSkinsParent": p + "SkinsPanel/Scroll/Content", "trGroundsParent": p + "GroundsPanel/Scroll/Content",
        "txtRandomScinPrice": p + "BottomBar/BtnRandomSkin/TxtPrice"})
    write("Popups/ShopPopup", screen("ShopPopup", holder, children))


def get_money_popup():
    children = [
        obj("Dim", full(), image(color="#0F172A59", raycast=True)),
        obj("Halo", rect(size=(820, 640), pos=(0, 100)), image("Glow", "#1E1B4BB3")),
        obj("Holder", full(), children=[
            label("TxtCoinsGet", "+0", 150, rect(size=(380, 200)), SUN, children=[
                obj("Coin", rect((0, 0.5), size=(140, 140), pos=(-60, 4)), image("Coin"))])]),
    ]
    holder = component("GetMoneyPopupComponent", "info", {"txtCoinsGet": "Holder/TxtCoinsGet"})
    write("Popups/GetMoneyPopup", screen("GetMoneyPopup", holder, children))


def watch_ads_popup():
    content = [
        obj("Badge", rect(size=(200, 200), pos=(0, 300)), image("Disc", SUN), children=[
            obj("Icon", rect(size=(120, 120), pos=(6, 0)), image("IconPlay"))]),
        label("TxtDescription1", "", 58, rect(size=(780, 90), pos=(0, 130)), TITLE, wrap=True),
        label("TxtDescription2", "", 42, rect(size=(760, 170), pos=(0, -10)), INK_SOFT, bold=False, wrap=True),
        button("BtnWatchAds", "WATCH", (580, 180), (0, -260), SUN, icon="IconPlay", caption_size=58,
               term="WatchAds/Watch"),
        close_button((380, 420), "BtnClosePopup"),
    ]
    children = [dim(), panel("Panel", (860, 960), (0, 0), content)]
    p = "Panel/"
    holder = component("WatchAdsPopupComponent", "info", {
        "txtDescription1": p + "TxtDescription1", "txtDescription2": p + "TxtDescription2",
        "btnClosePopup": p + "BtnClosePopup", "btnWatchAds": p + "BtnWatchAds"})
    write("Popups/WatchAdsPopup", screen("WatchAdsPopup", holder, children))


# --- list items (their templates are named by the catalogues) ---------------------------------

def level_pack_tile():
    w, h = 900, 300
    children = [
        # The pack pictures are twice as wide as high.
        obj("Picture", rect((0, 0.5), size=(340, 170), pos=(200, 0)), image(color="#FFFFFF")),
        # The pack list names the pack; its term gives the title in the language in force, on
        # two lines where it is long.
        # Above the open or locked badge on the right.
        label("TitleShadow", "PACK", 46, rect((0, 0.5), size=(460, 112), pos=(636, 70 - 5)), "#1E1B4B33",
              align="MiddleLeft", wrap=True, term="Packs/FIRST"),
        label("Title", "PACK", 46, rect((0, 0.5), size=(460, 112), pos=(630, 70)), TITLE, align="MiddleLeft",
              wrap=True, term="Packs/FIRST"),
        obj("Stars", rect((0, 0.5), size=(300, 90), pos=(540, -50)), children=[
            obj("Star", rect((0, 0.5), size=(80, 80), pos=(40, 0)), image("StarGold")),
            label("TxtStars", "0", 48, rect((0, 0.5), size=(90, 80), pos=(130, 0)), INK, align="MiddleRight"),
            label("TxtStarsMax", "/0", 40, rect((0, 0.5), size=(120, 80), pos=(237, -2)), INK_SOFT, bold=False,
                  align="MiddleLeft")]),
        obj("Opened", rect((1, 0.5), size=(120, 120), pos=(-90, -64)), children=[
            obj("Go", full(), image("BadgeOpen"))]),
        obj("Locked", full(), children=[
            obj("Cover", rect((0, 0.5), size=(336, 166), pos=(200, 0)), image("Card", "#1E1B4B8C", sliced=True)),
            obj("Lock", rect((0, 0.5), size=(88, 88), pos=(200, 34)), image("BadgeLocked")),
            obj("Needed", rect((0, 0.5), size=(300, 68), pos=(200, -46)), image("Card", "#FFFFFFE6", sliced=True),
                children=[obj("Star", rect((0, 0.5), size=(56, 56), pos=(40, 0)), image("StarGold")),
                          label("TxtCurrent", "0", 40, rect((0, 0.5), size=(100, 60), pos=(130, 0)), INK,
                                align="MiddleRight"),
                          label("TxtNeeded", "/0", 36, rect((0, 0.5), size=(110, 60), pos=(236, -2)), INK_SOFT,
                                bold=False, align="MiddleLeft")]),
            obj("Lock2", rect((1, 0.5), size=(120, 120), pos=(-90, -64)), image("BadgeLocked"))]),
    ]
    tree = {"name": "LevelPack", "components": [
        rect(size=(w, h)), image("FrameDefault", sliced=True, raycast=True), {"type": "Button"},
        component("LevelPackComponent", "info", {
            "txtLevelPackTitle": ["Title", "TitleShadow"], "imgLevelPackBackground": "Picture",
            "objLocked": "Locked", "objOpened": "Opened", "txtStarsUnlockNeeded": "Locked/Needed/TxtNeeded",
            "txtStarsUnlockCurrent": "Locked/Needed/TxtCurrent", "btnLevelPack": ".",
            "txtStarsMaxPackCount": "Stars/TxtStarsMax", "txtStarsPackCount": "Stars/TxtStars", "imgBackGround": ".",
            "sprLocked": UI + "FrameLocked", "sprDefault": UI + "FrameDefault"})],
        "children": children}
    write("LevelPack", tree)


def level_button():
    w, h = 196, 226
    stars = [obj("Star%d" % i, rect((0.5, 0), size=(50, 50), pos=((i - 1) * 50, 32)), image("StarEmpty"))
             for i in range(3)]
    children = [
        obj("Picture", rect((0.5, 1), size=(160, 104), pos=(0, -66)), image(color="#FFFFFF", preserveAspect=True)),
        label("TxtNumber", "1", 46, rect((0.5, 0), size=(170, 52), pos=(0, 86)), TITLE),
        *stars,
        obj("Locked", full(), children=[
            obj("Cover", full(), image("Card", "#1E1B4B80", sliced=True))]),
        obj("State", rect((1, 1), size=(56, 56), pos=(-18, -18)), image("BadgeOpen")),
    ]
    tree = {"name": "LevelButton", "components": [
        rect(size=(w, h)), image("FrameDefault", sliced=True, raycast=True), {"type": "Button"},
        component("LevelComponent", "info", {
            "sprStarDefault": UI + "StarEmpty", "sprStarWin": UI + "StarGold",
            "imgStars": ["Star%d" % i for i in range(3)], "objLocked": "Locked", "txtLevelNum": "TxtNumber",
            "selfButton": ".", "imgLevelView": "Picture", "imgLockedUnlocked": "State",
            "sprLockedLevel": UI + "BadgeLocked", "sprUnlockedLevel": UI + "BadgeOpen"})],
        "children": children}
    write("LevelButton", tree)


def main():
    canvas()
    menu_page()
    game_page()
    level_pack_page()
    loading_popup()
    win_popup()
    collect_all_stars_popup()
    settings_popup()
    game_over_popup()
    not_enough_stars_popup()
    levels_popup()
    level_closed_popup()
    ads_test_popup()
    quit_game_popup()
    shop_popup()
    get_money_popup()
    watch_ads_popup()
    level_pack_tile()
    level_button()
    shop_items()


if __name__ == "__main__":
    main()
