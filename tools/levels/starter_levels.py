#!/usr/bin/env python3
"""Builds the starter level catalogue: 12 levels in two packs, each with its hint. The game
ships the catalogue of `pigmora-levels` (tools/levels/make_catalogue.py); the starter one is
the fixed, small catalogue the game-rule tests play (tests/data/starter-levels, made the
resource root by tests/support/StarterLevels.h).

Every level is a disc of drops on a hexagonal grid, cut into colour regions (Voronoi cells
of a few seed points, relaxed so the cells are round blobs). A move presses on a drop of
colour A and releases on a drop of another colour B; B's whole blob takes colour A and
merges with the A blobs it touches. This tool searches each level's colouring for the
wanted least number of moves, and writes a hint that wins with that many.

Writes (under tests/data/starter-levels/):
  DataBase/Levels/Level_NN.json     level assets (drops and force parameters)
  Prefabs/Hints/Level_NN.json       hint templates (a HintComponent and its markers)
  DataBase/Levels/AllLevels.json    the level catalogue
  Images/Levels/Level_NN.png        level button pictures (a miniature of the level)
  tools/levels/starter_solutions.json      each level's intended solution, for checking
  tools/levels/starter_solutions.md        the same, for people

  python3 -m tools.levels.starter_levels            write everything
  python3 -m tools.levels.starter_levels --check    rebuild in memory, verify every hint,
                                                   and fail if a written file differs
"""

import argparse
import json
import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
STARTER = "tests/data/starter-levels"
from tools.art import png

SPACING = 1.2            # grid spacing: N drops fill about the bound circle (N / (0.8 * pi))
NEIGHBOUR = 1.3          # drops closer than this are grid neighbours
WAVE_LINK = 2.2          # the colour wave's reach: the different-colour outer radius
MARKER_Z = -1.5          # hint markers sit in front of the drops, as the hint designer puts them
SAFE_RADIUS = 1.5        # every drop this close to a hint point has the colour the step expects
MIN_DEPTH = 1.9          # a hint point lies at least this far from any other colour
FAR_APART = 3.0          # same-coloured blobs that do not touch are at least this far apart
MIN_REGION = 14          # drops in the smallest blob

# Pack, drops, colours, least moves, extra moves allowed, seeds (or the number of random
# seeds), colours of the seeds (or None to search), generator seed.
LEVELS = [
    ("FIRST", 60, 2, 1, 2, [(-2.3, 0.0), (2.3, 0.0)], [0, 1], 1),
    ("FIRST", 72, 2, 1, 1, [(-3.3, 0.3), (0.0, 0.0), (3.3, -0.3)], [1, 0, 1], 2),
    ("FIRST", 84, 3, 2, 1, [(0.0, 3.4), (0.0, 0.0), (0.0, -3.4)], [0, 1, 2], 3),
    ("FIRST", 96, 3, 2, 1, 4, None, 4),
    ("FIRST", 108, 3, 2, 1, 5, None, 5),
    ("FIRST", 120, 4, 3, 1, 5, None, 6),
    ("SECOND", 130, 3, 3, 1, 6, None, 7),
    ("SECOND", 140, 4, 3, 1, 6, None, 8),
    ("SECOND", 150, 3, 3, 1, 7, None, 9),
    ("SECOND", 160, 4, 4, 1, 7, None, 10),
    ("SECOND", 170, 4, 4, 1, 8, None, 11),
    ("SECOND", 180, 4, 4, 1, 9, None, 12),
]
PACKS = {"FIRST": 0, "SECOND": 1}

# The colours of colour set 0, as the button pictures show them.
PICTURE_COLOURS = ["#F25F5C", "#FFD23F", "#3BCEAC", "#7B5EA7"]
PACK_BACKGROUNDS = {"FIRST": ("#24305E", "#374785"), "SECOND": ("#3D1E4F", "#5E3A7A")}


# ---------------------------------------------------------------- layout

def grid_disc(count):
    """The `count` grid points nearest the centre (ties by angle), in reading order."""
    points = []
    rows = int(math.sqrt(count)) + 4
    for j in range(-rows, rows + 1):
        for i in range(-rows, rows + 1):
            x = (i + 0.5 * (j % 2)) * SPACING
            y = j * SPACING * math.sqrt(3) / 2
            points.append((x, y))
    points.sort(key=lambda p: (round(math.hypot(*p), 6), round(math.atan2(p[1], p[0]), 6)))
    chosen = points[:count]
    # Centre the disc, then list top to bottom, left to right.
    cx = sum(p[0] for p in chosen) / count
    cy = sum(p[1] for p in chosen) / count
    chosen = [(round(x - cx, 3), round(y - cy, 3)) for x, y in chosen]
    chosen.sort(key=lambda p: (-p[1], p[0]))
    return chosen


def nearest(seeds, p):
    return min(range(len(seeds)), key=lambda k: (p[0] - seeds[k][0]) ** 2 + (p[1] - seeds[k][1]) ** 2)


def relax(points, seeds, rounds=12):
    """Lloyd relaxation: each seed moves to the centre of its cell, so cells grow round."""
    for _ in range(rounds):
        cells = [[] for _ in seeds]
        for p in points:
            cells[nearest(seeds, p)].append(p)
        seeds = [(sum(q[0] for q in c) / len(c), sum(q[1] for q in c) / len(c)) if c else s
                 for s, c in zip(seeds, cells)]
    return seeds


def distance(a, b):
    return math.hypot(a[0] - b[0], a[1] - b[1])


def region_relations(points, region, count):
    """Neighbour-pair counts and least distances between every two regions."""
    touches = [[0] * count for _ in range(count)]
    least = [[math.inf] * count for _ in range(count)]
    for i, a in enumerate(points):
        for j in range(i):
            ra, rb = region[i], region[j]
            if ra == rb:
                continue
            d = distance(a, points[j])
            least[ra][rb] = least[rb][ra] = min(least[ra][rb], d)
            if d < NEIGHBOUR:
                touches[ra][rb] += 1
                touches[rb][ra] += 1
    return touches, least


def connected(points, members):
    members = list(members)
    if not members:
        return False
    seen = {members[0]}
    stack = [members[0]]
    rest = set(members)
    while stack:
        i = stack.pop()
        for j in rest:
            if j not in seen and distance(points[i], points[j]) < NEIGHBOUR:
                seen.add(j)
                stack.append(j)
    return len(seen) == len(members)


def layout(row):
    """Drops, their regions and the region adjacency; None when the cells are unclear."""
    _, count, _, _, _, seeds, _, generator_seed = row
    points = grid_disc(count)
    radius = max(math.hypot(*p) for p in points)
    if isinstance(seeds, int):
        rng = random.Random(generator_seed)
        seeds = []
        while len(seeds) < row[5]:
            a = rng.uniform(0, 2 * math.pi)
            r = radius * 0.8 * math.sqrt(rng.random())
            seeds.append((r * math.cos(a), r * math.sin(a)))
        seeds = relax(points, seeds)
    region = [nearest(seeds, p) for p in points]
    k = len(seeds)
    sizes = [region.count(r) for r in range(k)]
    if min(sizes) < MIN_REGION:
        return None
    if not all(connected(points, [i for i in range(count) if region[i] == r]) for r in range(k)):
        return None
    touches, least = region_relations(points, region, k)
    adjacent = [[touches[a][b] >= 3 for b in range(k)] for a in range(k)]
    # A pair that touches barely, or nearly touches, would make the blobs' merging unclear.
    for a in range(k):
        for b in range(a):
            if 0 < touches[a][b] < 3 or (touches[a][b] == 0 and least[a][b] < FAR_APART):
                return None
    return points, region, adjacent, least


# ---------------------------------------------------------------- the puzzle over regions

def components(colours, adjacent):
    k = len(colours)
    comp = [-1] * k
    out = []
    for r in range(k):
        if comp[r] >= 0:
            continue
        comp[r] = len(out)
        members = [r]
        stack = [r]
        while stack:
            a = stack.pop()
            for b in range(k):
                if comp[b] < 0 and adjacent[a][b] and colours[b] == colours[a]:
                    comp[b] = len(out)
                    members.append(b)
                    stack.append(b)
        out.append(sorted(members))
    return out


def moves_from(colours, adjacent):
    """(press colour, blob regions, state after) for every move of a state."""
    present = sorted(set(colours))
    for blob in components(colours, adjacent):
        old = colours[blob[0]]
        for a in present:
            if a == old:
                continue
            after = list(colours)
            for r in blob:
                after[r] = a
            yield a, blob, tuple(after)


def least_moves(start, adjacent, limit=8):
    """Breadth-first: the least number of moves to one colour (None beyond `limit`)."""
    frontier = {tuple(start)}
    seen = set(frontier)
    for depth in range(limit + 1):
        if any(len(set(s)) == 1 for s in frontier):
            return depth
        nxt = set()
        for s in frontier:
            for _, _, after in moves_from(s, adjacent):
                if after not in seen:
                    seen.add(after)
                    nxt.add(after)
        frontier = nxt
    return None


def proper_colourings(rng, k, colours_used, adjacent, tries=400):
    for _ in range(tries):
        colours = []
        for r in range(k):
            allowed = [c for c in range(colours_used) if not any(adjacent[r][q] and colours[q] == c for q in range(r))]
            if not allowed:
                break
            colours.append(rng.choice(allowed))
        if len(colours) == k and len(set(colours)) == colours_used:
            yield colours


def same_colour_far(colours, adjacent, least):
    """Same-coloured blobs that do not touch lie far apart, so the wave never jumps between them."""
    k = len(colours)
    return all(colours[a] != colours[b] or adjacent[a][b] or least[a][b] >= FAR_APART
               for a in range(k) for b in range(a))


# ---------------------------------------------------------------- drops: the hint steps

def depth_of(points, colour):
    """For each drop, how deep inside its blob it lies: the distance to the nearest drop of
    another colour, or to the rim of the disc where that is closer (the rim moves most)."""
    rim = max(math.hypot(*p) for p in points) + SPACING
    out = []
    for i, p in enumerate(points):
        d = min((distance(p, q) for j, q in enumerate(points) if colour[j] != colour[i]), default=math.inf)
        out.append(min(d, rim - math.hypot(*p)))
    return out


def plan(points, region, adjacent, colours, budget):
    """A hint: one least-moves solution, each step from the deepest drop of the press colour
    to the deepest drop of the blob to recolour."""
    state = tuple(colours)
    remaining = least_moves(state, adjacent)
    steps = []
    while len(set(state)) > 1:
        drop_colour = [state[r] for r in region]
        depth = depth_of(points, drop_colour)
        best = None
        for a, blob, after in moves_from(state, adjacent):
            if least_moves(after, adjacent, remaining) != remaining - 1:
                continue
            press = max((i for i in range(len(points)) if drop_colour[i] == a), key=lambda i: (depth[i], -i))
            release = max((i for i in range(len(points)) if region[i] in blob), key=lambda i: (depth[i], -i))
            score = min(depth[press], depth[release])
            if best is None or score > best[0]:
                best = (score, a, blob, after, press, release)
        score, a, blob, after, press, release = best
        if score < MIN_DEPTH:
            return None
        steps.append({"press": points[press], "release": points[release], "colour": a,
                      "recolours": blob, "from": state[blob[0]]})
        state = after
        remaining -= 1
    return steps if len(steps) <= budget else None


def nearest_drop(points, p):
    return min(range(len(points)), key=lambda i: ((points[i][0] - p[0]) ** 2 + (points[i][1] - p[1]) ** 2, i))


def simulate(points, colours, steps, link):
    """Plays the hint on the drops as laid out: the press picks the nearest drop's colour,
    the release recolours the nearest drop and every drop of its colour linked to it
    through drops of that colour closer than `link`. Returns (moves, final colours, ok)."""
    colour = list(colours)
    moves = 0
    for s in steps:
        a = colour[nearest_drop(points, s["press"])]
        target = nearest_drop(points, s["release"])
        b = colour[target]
        near_press = {colour[i] for i, p in enumerate(points) if distance(p, s["press"]) < SAFE_RADIUS}
        near_release = {colour[i] for i, p in enumerate(points) if distance(p, s["release"]) < SAFE_RADIUS}
        if near_press != {a} or near_release != {b} or a == b:
            return moves, colour, False
        stack = [target]
        colour[target] = a
        while stack:
            i = stack.pop()
            for j, q in enumerate(points):
                if colour[j] == b and distance(points[i], q) < link:
                    colour[j] = a
                    stack.append(j)
        moves += 1
    return moves, colour, len(set(colour)) == 1


def build_level(index, row):
    pack, count, colours_used, wanted, slack, seeds, fixed_colours, generator_seed = row
    for attempt in range(200):
        trial = list(row)
        trial[7] = generator_seed * 1000 + attempt
        if not isinstance(seeds, int) and attempt > 0:
            break
        laid = layout(tuple(trial))
        if laid is None:
            continue
        points, region, adjacent, least = laid
        k = len(adjacent)
        rng = random.Random(trial[7])
        candidates = [fixed_colours] if fixed_colours else proper_colourings(rng, k, colours_used, adjacent)
        for colours in candidates:
            if not same_colour_far(colours, adjacent, least):
                continue
            if least_moves(colours, adjacent) != wanted:
                continue
            budget = wanted + slack
            steps = plan(points, region, adjacent, colours, wanted)
            if steps is None:
                continue
            drop_colours = [colours[r] for r in region]
            checks = [simulate(points, drop_colours, steps, link) for link in (NEIGHBOUR, 1.8, WAVE_LINK, 2.6)]
            if not all(ok and moves <= budget for moves, _, ok in checks):
                continue
            return {"index": index, "pack": pack, "points": points, "region": region, "colours": colours,
                    "drop_colours": drop_colours, "steps": steps, "budget": budget, "least": wanted,
                    "regions": k, "seed": trial[7]}
    raise SystemExit(f"level {index}: no layout found for {row}")


# ---------------------------------------------------------------- files

def fmt(v):
    v = round(float(v), 3)
    return str(int(v)) if v == int(v) else repr(v)


def level_json(level):
    lines = ["{",
             '  "density": 0.8, "repelForse": 0.5, "foeForce": 1, "boundForce": 1,',
             '  "repelRadius": [1, 1.5], "foeRadius": [1.5, 2.2], "dropShapeID": 0,',
             f'  "hint": "Prefabs/Hints/Level_{level["index"]:02d}",',
             '  "drops": [']
    drops = [f'    {{"position": [{fmt(x)}, {fmt(y)}, 0], "colour": {c}, "colourSetNum": 0}}'
             for (x, y), c in zip(level["points"], level["drop_colours"])]
    lines.append(",\n".join(drops))
    lines += ["  ]", "}", ""]
    return "\n".join(lines)


def hint_json(level):
    infos = ",\n".join(f'        {{"posStart": "Hint_{i}_StartPoint", "posEnd": "Hint_{i}_EndPoint"}}'
                        for i in range(len(level["steps"])))
    markers = []
    for i, s in enumerate(level["steps"]):
        for name, p in (("StartPoint", s["press"]), ("EndPoint", s["release"])):
            markers.append(f'    {{"name": "Hint_{i}_{name}", "position": [{fmt(p[0])}, {fmt(p[1])}, {fmt(MARKER_Z)}]}}')
    return ('{\n  "name": "HintLevel", "position": [0, 0, 0],\n'
            '  "components": [\n    {"type": "HintComponent", "hintInfos": [\n' + infos + "\n    ]}\n  ],\n"
            '  "children": [\n' + ",\n".join(markers) + "\n  ]\n}\n")


def catalogue_json(levels):
    records = []
    for level in levels:
        n = level["index"]
        moves = level["least"]
        records.append(
            "    {"
            f'"levelNumber": {n}, "packType": {PACKS[level["pack"]]}, "coinsRecieve": 20, '
            f'"groundColorType": {n}, "numOfMoveForWinLevel": {level["budget"]}, '
            f'"timeForTwoStars": {5 + 3 * moves}, "timeForThreeStars": {5 + 4 * moves}, '
            f'"level": "DataBase/Levels/Level_{n:02d}", "shape": null, '
            f'"sprForLevelUI": "Images/Levels/Level_{n:02d}", "shapePos": [0, 0, 0]'
            "}")
    return ('{\n  "levelUITemplate": "Prefabs/UI/LevelButton",\n  "allLevelsInfos": [\n'
            + ",\n".join(records) + "\n  ]\n}\n")


def picture(level):
    size = 128
    canvas = png.Canvas(size, size)
    top, bottom = (png.hex_colour(c) for c in PACK_BACKGROUNDS[level["pack"]])
    canvas.fill_rounded_rect(2, 2, size - 2, size - 2, 22, lambda x, y: png.mix(top, bottom, y / size))
    radius = max(math.hypot(*p) for p in level["points"]) + SPACING / 2
    scale = (size / 2 - 14) / radius
    dot = SPACING / 2 * scale * 0.92
    for (x, y), c in zip(level["points"], level["drop_colours"]):
        canvas.fill_circle(size / 2 + x * scale, size / 2 - y * scale, dot, png.hex_colour(PICTURE_COLOURS[c]))
    return canvas


def solutions(levels):
    out = []
    for level in levels:
        out.append({
            "levelNumber": level["index"], "pack": level["pack"], "drops": len(level["points"]),
            "colours": len(set(level["drop_colours"])), "blobs": level["regions"],
            "leastMoves": level["least"], "moveBudget": level["budget"],
            "steps": [{"press": list(s["press"]), "release": list(s["release"]), "startColour": s["colour"],
                       "recolouredColour": s["from"], "recolouredBlobs": s["recolours"]} for s in level["steps"]],
        })
    return out


def solutions_md(levels):
    lines = ["# Starter levels: intended solutions", "",
             "Written by tools/levels/starter_levels.py. Coordinates are world positions of the drops",
             "as laid out; a step presses at the first point (the start colour is that drop's colour)",
             "and releases at the second (that drop's blob takes the start colour). Blobs are numbered",
             "as the tool numbers its colour regions.", ""]
    for s in solutions(levels):
        lines.append(f"## Level {s['levelNumber']} (pack {s['pack']})")
        lines.append(f"{s['drops']} drops, {s['colours']} colours, {s['blobs']} blobs; "
                     f"least moves {s['leastMoves']}, budget {s['moveBudget']}.")
        for i, st in enumerate(s["steps"]):
            lines.append(f"{i + 1}. press ({fmt(st['press'][0])}, {fmt(st['press'][1])}) colour {st['startColour']}, "
                         f"release ({fmt(st['release'][0])}, {fmt(st['release'][1])}): blob(s) "
                         f"{', '.join(map(str, st['recolouredBlobs']))} of colour {st['recolouredColour']} "
                         f"take colour {st['startColour']}")
        lines.append("")
    return "\n".join(lines)


def outputs(levels):
    files = {}
    for level in levels:
        n = level["index"]
        files[f"{STARTER}/DataBase/Levels/Level_{n:02d}.json"] = level_json(level).encode()
        files[f"{STARTER}/Prefabs/Hints/Level_{n:02d}.json"] = hint_json(level).encode()
    files[f"{STARTER}/DataBase/Levels/AllLevels.json"] = catalogue_json(levels).encode()
    files["tools/levels/starter_solutions.json"] = (json.dumps(solutions(levels), indent=1) + "\n").encode()
    files["tools/levels/starter_solutions.md"] = solutions_md(levels).encode()
    return files


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="verify instead of writing")
    args = parser.parse_args()
    levels = [build_level(i, row) for i, row in enumerate(LEVELS)]
    files = outputs(levels)
    if args.check:
        stale = [p for p, data in files.items()
                 if not os.path.exists(os.path.join(ROOT, p)) or open(os.path.join(ROOT, p), "rb").read() != data]
        if stale:
            raise SystemExit("out of date: " + ", ".join(stale))
        print(f"{len(levels)} levels verified, files up to date")
        return
    for path, data in files.items():
        full = os.path.join(ROOT, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "wb") as f:
            f.write(data)
    for level in levels:
        full = os.path.join(ROOT, f"{STARTER}/Images/Levels/Level_{level['index']:02d}.png")
        os.makedirs(os.path.dirname(full), exist_ok=True)
        picture(level).save(full)
    for level in levels:
        print(f"level {level['index']:2d}: {len(level['points'])} drops, {len(set(level['drop_colours']))} colours, "
              f"{level['regions']} blobs, least {level['least']}, budget {level['budget']}")


if __name__ == "__main__":
    main()
