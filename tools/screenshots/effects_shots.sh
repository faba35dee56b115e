#!/bin/bash
# Screenshots of the playfield's effects, taken headless through the game's automation script
# (deterministic: same build, same pictures):
#   swipe.png          a swipe in progress on the second level, following its hint: the
#                      painter line from the press point to the finger
#   butterflies.png    moments after that swipe's release: the wave, the pops, the butterflies
#   liquid_200.png     a settled field of 200 drops in 4 colours with the liquid look (the
#                      second level of a scratch copy of the assets, its layout replaced)
#
#   tools/screenshots/effects_shots.sh [build dir] [output dir]
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
BUILD=$(cd "${1:-$ROOT/build}" && pwd)
OUT=$(mkdir -p "${2:-$BUILD/effects-shots}" && cd "${2:-$BUILD/effects-shots}" && pwd)
GAME=$BUILD/bin/pigmora
rm -rf "$OUT"
mkdir -p "$OUT"

# The first level is won by following its hint, two swipes (its control tutorial shows the
# hint); the win popup's next level opens the second level free of the tutorial.
WIN_FIRST='{"frame":600,"click":"MenuPage.btnPlay"}
{"frame":760,"hintSwipe":true}
{"frame":1000,"hintSwipe":true}
{"frame":1350,"click":"WinPopup.btnNextLevel"}'

# On the second level the hint is asked for and followed; the pictures are taken near the end
# of that swipe and just after its release.
cat > "$OUT/swipe.jsonl" <<SCRIPT
$WIN_FIRST
{"frame":1450,"click":"GamePage.btnWatchHint"}
{"frame":1500,"hintSwipe":true}
{"frame":1511,"screenshot":"swipe.png"}
{"frame":1540,"screenshot":"butterflies.png"}
{"frame":1541,"quit":true}
SCRIPT
(cd "$OUT" && "$GAME" --headless --language en --seed 7 --frames 1600 --script swipe.jsonl --data-dir "$OUT/data-swipe" --log swipe.log)

# A copy of the assets whose second level is 200 drops: six blobs of four colours, left to settle.
cp -r "$ROOT/assets" "$OUT/assets"
python3 - "$OUT/assets/DataBase/Levels/Level_01.json" <<'PY'
import json, math, sys
path = sys.argv[1]
level = json.load(open(path))
blobs = [((-3.5, 3.0), 50, 0), ((3.8, 4.2), 30, 1), ((3.0, -2.6), 40, 2), ((-4.6, -4.0), 25, 3), ((-0.2, -6.6), 30, 1),
         ((0.4, 7.6), 25, 2)]
drops = []
spacing, row = 1.05, 1.05 * math.sqrt(3) / 2
for (cx, cy), count, colour in blobs:
    lattice = sorted(((c + (r & 1) * 0.5) * spacing, r * row) for r in range(-12, 13) for c in range(-12, 13))
    lattice.sort(key=lambda p: p[0] * p[0] + p[1] * p[1])
    for x, y in lattice[:count]:
        drops.append({"position": [round(cx + x, 3), round(cy + y, 3), 0], "colour": colour, "colourSetNum": 0})
assert len(drops) == 200
level["drops"] = drops
with open(path, "w") as f:
    json.dump(level, f, indent=1)
PY
cat > "$OUT/liquid.jsonl" <<SCRIPT
$WIN_FIRST
{"frame":1750,"screenshot":"liquid_200.png"}
{"frame":1750,"dump":"liquid_200.json"}
{"frame":1751,"quit":true}
SCRIPT
(cd "$OUT" && "$GAME" --headless --language en --seed 7 --frames 1800 --assets "$OUT/assets" --script liquid.jsonl \
   --data-dir "$OUT/data-liquid" --log liquid.log)
rm -rf "$OUT/assets"
ls "$OUT"/*.png
