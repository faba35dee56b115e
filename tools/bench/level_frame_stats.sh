#!/bin/bash
# The game thread's CPU time per frame on the largest shipped level, played through the game's
# automation script (the same input path as the mouse): the menu, level 1 won by its hint, then
# level 2 of a scratch copy of the assets made the largest level of the catalogue (its drops,
# forces and hint), left to settle, then three swipes from deep inside one blob to deep inside
# another, and their waves. Frames 1300 to 2300 are counted (--frame-stats-from); the table
# lands in OUT/frame-stats-<mode>.txt.
#
#   tools/bench/level_frame_stats.sh [window|headless] [build dir] [output dir] [level file]
#
# A level file (a level's JSON, as in assets/DataBase/Levels) is played in place of the largest
# shipped level: tools/bench/dense_478_drops.json is the densest level an earlier catalogue had
# (478 drops, packed tight), on which the frame was first measured.
#
# window: the real window at 60 frames a second (under xvfb-run when there is no display);
# headless: --headless --render, every frame drawn by the software renderer, back to back.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
MODE=${1:-window}
BUILD=${2:-$ROOT/build}
OUT=${3:-$BUILD/frame-stats}
LEVEL=${4:-}
if [ -n "$LEVEL" ] && [ ! -f "$LEVEL" ]; then
  echo "level_frame_stats.sh: no level file $LEVEL" >&2
  exit 2
fi
GAME=$BUILD/bin/pigmora
mkdir -p "$OUT"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cp -r "$ROOT/assets" "$WORK/assets"

# The largest level takes level 2's place; the swipes go from a drop of one colour to the
# nearest drop of another, in three places of the field.
python3 - "$WORK/assets/DataBase/Levels" "$WORK/play.jsonl" "$LEVEL" <<'PY'
import glob, json, math, os, sys
levels, script, given = sys.argv[1], sys.argv[2], sys.argv[3]
largest = given or max(glob.glob(os.path.join(levels, "Level_*.json")), key=lambda p: len(json.load(open(p))["drops"]))
level = json.load(open(largest))
json.dump(level, open(os.path.join(levels, "Level_01.json"), "w"), indent=1)
drops = level["drops"]
print(f"{os.path.basename(largest)}: {len(drops)} drops", file=sys.stderr)
lines = ['{"frame":500,"click":"MenuPage.btnPlay"}', '{"frame":620,"hintSwipe":true}', '{"frame":800,"hintSwipe":true}',
         '{"frame":1200,"click":"WinPopup.btnNextLevel"}']
def inner(d):  # drops of its own colour around it: deep inside its blob, however the field settles
    return sum(1 for e in drops if e["colour"] == d["colour"] and math.dist(e["position"][:2], d["position"][:2]) < 1.5)
for k, frame in enumerate((1500, 1800, 2100)):
    a = max(drops[k::3], key=inner)
    b = max((d for d in drops if d["colour"] != a["colour"] and 2 < math.dist(d["position"][:2], a["position"][:2]) < 4.5),
            key=inner)
    ax, ay = a["position"][:2]
    bx, by = b["position"][:2]
    lines += [f'{{"frame":{frame},"press":[{ax},{ay}]}}',
              f'{{"frame":{frame + 6},"move":[{(ax + bx) / 2},{(ay + by) / 2}]}}',
              f'{{"frame":{frame + 12},"release":[{bx},{by}]}}']
lines.append('{"frame":2300,"quit":true}')
open(script, "w").write("\n".join(lines) + "\n")
PY

ARGS=(--language en --seed 7 --assets "$WORK/assets" --data-dir "$WORK/data" --script "$WORK/play.jsonl"
      --frame-stats "$OUT/frame-stats-$MODE.txt" --frame-stats-from 1300)
if [ "$MODE" = headless ]; then
  (cd "$WORK" && "$GAME" --headless --render "${ARGS[@]}")
elif [ -n "${DISPLAY:-}" ]; then
  (cd "$WORK" && "$GAME" "${ARGS[@]}")
else
  (cd "$WORK" && xvfb-run -a -s "-screen 0 1080x1920x24" "$GAME" "${ARGS[@]}")
fi
cat "$OUT/frame-stats-$MODE.txt"
