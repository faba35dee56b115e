#!/bin/bash
# Screenshots of the playfield's effects, taken headless through the game's automation script
# (deterministic: same build, same pictures):
#   swipe.png          a swipe in progress on level 2: the painter line from the press point
#                      to the finger
#   butterflies.png    moments after that swipe's release: the wave, the pops, the butterflies
#   liquid_200.png     a settled field of 200 drops in 4 colours with the liquid look (level 2
#                      of a scratch copy of the assets, its layout replaced)
#
#   tools/screenshots/effects_shots.sh [build dir] [output dir]
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
BUILD=${1:-$ROOT/build}
OUT=${2:-$BUILD/effects-shots}
GAME=$BUILD/bin/pigmora
rm -rf "$OUT"
mkdir -p "$OUT"

# Level 1 is won by one swipe (its control tutorial shows its own hand); the win popup's next
# level opens level 2 free of it.
WIN_FIRST='{"frame":600,"click":"MenuPage.btnPlay"}
{"frame":760,"press":[3.6,1.0]}
{"frame":770,"move":[0.8,0.5]}
{"frame":780,"move":[-2.2,0.0]}
{"frame":790,"release":[-2.2,0.0]}
{"frame":1200,"click":"WinPopup.btnNextLevel"}'

cat > "$OUT/swipe.jsonl" <<SCRIPT
$WIN_FIRST
{"frame":1300,"press":[-3.67,0.03]}
{"frame":1306,"move":[-2.6,0.8]}
{"frame":1312,"move":[-1.6,1.6]}
{"frame":1318,"move":[-0.5,2.4]}
{"frame":1324,"move":[0.53,3.15]}
{"frame":1400,"screenshot":"swipe.png"}
{"frame":1402,"release":[0.53,3.15]}
{"frame":1440,"screenshot":"butterflies.png"}
{"frame":1441,"quit":true}
SCRIPT
(cd "$OUT" && "$GAME" --headless --language en --seed 7 --frames 1500 --script swipe.jsonl --data-dir "$OUT/data-swipe" --log swipe.log)

# A copy of the assets whose level 2 is 200 drops: six blobs of four colours, left to settle.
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
{"frame":1600,"screenshot":"liquid_200.png"}
{"frame":1600,"dump":"liquid_200.json"}
{"frame":1601,"quit":true}
SCRIPT
(cd "$OUT" && "$GAME" --headless --language en --seed 7 --frames 1700 --assets "$OUT/assets" --script liquid.jsonl \
   --data-dir "$OUT/data-liquid" --log liquid.log)
rm -rf "$OUT/assets"
ls "$OUT"/*.png
