#!/usr/bin/env python3
"""Makes the later levels of the road from the hand-made ones.

Each made level takes one hand-made level and changes it in ways that keep it sound: the board may be mirrored left
to right, the five jewel colours are dealt out anew, and an obstacle may trade its hit points for another of its
family's (a three-hit crate for a two-hit one, a thin ice cube for a thick one). Its difficulty tag comes from its
place on the road. The moves are the source's until `tune_moves.py` sets them from a soak.

The output is ordinary level files, committed like the hand-made ones, so a level never changes under a player:
run this again only to remake the levels, with the seed below, and commit what it writes.

    tools/levels/make_levels.py --first 201 --last 1000
    tools/levels/make_levels.py --first 201 --only 210 211   # remakes two levels, leaving the rest as they are
"""
import argparse
import json
import random
from pathlib import Path

SEED = 20261231
ASSETS = Path(__file__).resolve().parents[2] / "assets" / "levels"

NORMAL, HARD, SUPER_HARD, COIN = 1, 2, 3, 4
# Hand-made levels that are not taken: the soak's bot had not won them at 45 moves when the made levels were drawn
# (birds that have to reach the bottom, wide carpets, ghosts, portals and the levels still being remade), and one whose
# surprise box left a rocket off the board.
NOT_SOURCES = {12, 14, 26, 43, 46, 51, 52, 53, 55, 60, 63, 72, 75, 77, 80, 93, 94, 105, 107, 110, 111, 114, 120, 121,
               134, 135, 136, 137, 149, 150, 154, 155, 160, 168, 170, 171, 172, 180, 194, 200}

# Row-string layers: one string per board row, cells joined by ",".
LAYERS = ["tileConfigs", "tileConfigsExt", "FlexConfig", "SpecialConfig", "BarrierConfig", "LargeConfig",
          "GroundConfig", "SurroundConfig", "CoverConfig", "SkyConfig", "AppendConfig", "ElementConfigExt",
          "shoeBoxGenTypeConfigDic", "ringBoxGenTypeConfigDic", "colorBoxGenTypeConfigDic"]

# Sections that a mirror can carry over, by what holds cells in them. A level with any other section (a multi-tile
# obstacle anchored at its corner, a fall path, a fall direction) keeps its sides.
MIRROR_PLAIN = {"levelDifficultyType", "stepLimit", "mapRow", "mapCol", "colorWeight", "levelTargetConfig",
                "entranceChanceConfigList", "countControlConfigList", "useStartPropsRoundNumber", "freePropId"}
MIRROR_LAYERS = set(LAYERS) - {"tileConfigsExt", "LargeConfig"}
# Sections of records that name their cells by tile index, with the fields that hold the indices: a portal's two
# ends are the cells above and below its gap, which a mirror moves across the board like any other.
MIRROR_INDEXED = {"portalConfigList": ("enterTileIndex", "exitTileIndex")}

# Families whose members differ only in hit points, by layer: a goal counts the pieces, whatever their hit points.
HP_FAMILIES = {
    "FlexConfig": [[205, 206, 207], [225, 226, 227], [230, 231, 232], [249, 250], [265, 266], [269, 270, 271]],
    "BarrierConfig": [[301, 302, 303, 304, 305], [306, 307, 308]],
    "GroundConfig": [[1, 2, 3]],
    "SurroundConfig": [[1, 2, 3]],
    "CoverConfig": [[1, 2]],
}

# Colour boxes by colour (red, green, blue, yellow, pink), each at one to three hit points.
COLOUR_BOX_BASE = {1: 329, 2: 323, 3: 320, 4: 332, 5: 326}
# Sections with colours in them that a new deal of colours does not reach: such a level keeps its colours.
COLOUR_FIXED = {"neonLightConfigDic", "oilBoxConfigDic", "bedsideTableConfigDic", "tinCanConfig",
                "tinCanConfigDic", "snowConfig", "snowConfigDic", "customEntrancePresetConfigDic"}


# Made levels drawn again: the soak's bot never won the first draw, or a play of it met a fault of the game. Each
# such level is drawn from a generator of its own (the seed, the level and the draw's number), so that the other
# levels stay as they were.
REDRAW = {level: 1 for level in (216, 246, 252, 303, 424, 527, 548, 639, 676, 702, 744, 786, 810, 814, 881, 897)}
REDRAW.update({386: 1, 397: 1, 942: 1})
# Drawn again because no moves from 5 to 45 brought the first draw into its band: 210, 240, 250, 290, 294, 350 and
# 460 were won within five moves on most seeds, 211 on fewer than half within 45. The draw named is one whose soak
# fell in its band.
REDRAW.update({210: 4, 211: 2, 240: 1, 250: 3, 290: 2, 294: 1, 350: 4, 460: 1})
# Drawn again because they stayed outside their band at any moves: the hard and super-hard ones were won within five
# moves on most seeds, 728 on fewer than half within 45 and 942 on none. Each draw named takes a source whose made levels had met
# that band.
REDRAW.update({524: 10, 540: 12, 547: 7, 607: 28, 610: 3, 660: 35, 680: 87, 690: 12, 694: 13, 710: 54, 724: 3,
               728: 38, 784: 16, 810: 21, 814: 17})
REDRAW.update({850: 4, 870: 8, 880: 4, 887: 27, 897: 22, 907: 27, 940: 25, 942: 6, 947: 7, 980: 8, 1000: 22})
# Hard levels drawn again because twenty seeds won them within five moves more often than their band allows: each
# draw named takes a source whose made hard levels had met that band.
REDRAW.update({217: 10, 247: 24, 274: 8, 424: 14, 504: 11, 734: 26, 807: 16, 884: 4, 954: 6})
# Drawn again because twenty seeds put them outside their band at any moves: 809, a normal level won on a quarter of
# its seeds within 45 moves, and 970, a super-hard one won within five moves on two seeds in five. Each draw named
# takes a source whose made levels of that difficulty had met its band.
REDRAW.update({809: 4, 970: 50})
# Drawn again because the newest game won them within five moves on 19 seeds of 20, more than a normal level's band
# allows at any moves: 285 and 406, both made from level 16 with its stone cats at one hit. Each draw named takes a
# source whose made normal levels met that band.
REDRAW.update({285: 1, 406: 1})
# Drawn again because the newest game put them outside their band at any moves: 440 and 740, super-hard levels won
# within five moves on seven and nine seeds of 20, and 579, a normal one won on five of 20 within 45. Each draw named
# takes a source whose made levels of that difficulty met its band.
REDRAW.update({440: 7, 579: 2, 740: 19})


def tag_of(level):
    """The difficulty a place on the road calls for: in every ten, two hard levels and a super-hard one to end it,
    and a coin level to rest at in every fifty."""
    if level % 50 == 33:
        return COIN
    if level % 10 == 0:
        return SUPER_HARD
    if level % 10 in (4, 7):
        return HARD
    return NORMAL


def load(level):
    return json.loads((ASSETS / f"{level}.json").read_text())


def save(level, document):
    (ASSETS / f"{level}.json").write_text(json.dumps(document, indent=4, ensure_ascii=False) + "\n")


def cells(row, columns):
    parts = row.split(",") if row else [""] * columns
    return parts + [""] * (columns - len(parts))


def join(parts):
    return "" if all(p == "" for p in parts) else ",".join(parts)


def map_layer(document, key, change):
    """Applies change(value) to every non-empty cell of a row-string layer."""
    columns = document["mapCol"]
    if key not in document:
        return
    rows = []
    for row in document[key]:
        rows.append(join([p if p == "" else str(change(int(p))) for p in cells(row, columns)]))
    document[key] = rows


# Mirroring.

def mirror_index(index, columns):
    if index >= 0:
        row, col = divmod(index, 1000)
        return row * 1000 + (columns - 1 - col)
    row, col = -((-index) // 1000), (-index) % 1000
    return row * 1000 - (columns - 1 - col)


def can_mirror(document):
    return all(key in MIRROR_PLAIN or key in MIRROR_LAYERS or key in MIRROR_INDEXED for key in document)


def mirror(document):
    columns = document["mapCol"]
    for key in MIRROR_LAYERS:
        if key in document:
            document[key] = [join(list(reversed(cells(row, columns)))) for row in document[key]]
    for key, fields in MIRROR_INDEXED.items():
        for record in document.get(key, []):
            for field in fields:
                record[field] = mirror_index(record[field], columns)


# Colours.

def deal_colours(document, rng):
    if any(key in document for key in COLOUR_FIXED):
        return
    order = [1, 2, 3, 4, 5]
    rng.shuffle(order)
    deal = {colour: order[colour - 1] for colour in range(1, 6)}

    def flex(value):
        if 1 <= value <= 5:
            return deal[value]
        if 10 <= value <= 14:  # puzzle pieces
            return deal[value - 9] + 9
        if 211 <= value <= 215:  # bubble machines
            return deal[value - 210] + 210
        return value

    def barrier(value):
        for colour, base in COLOUR_BOX_BASE.items():
            if base <= value < base + 3:
                return COLOUR_BOX_BASE[deal[colour]] + value - base
        return value

    map_layer(document, "FlexConfig", flex)
    map_layer(document, "BarrierConfig", barrier)
    if "colorWeight" in document:
        document["colorWeight"] = {str(deal[int(k)]) if k.isdigit() and 1 <= int(k) <= 5 else k: v
                                   for k, v in document["colorWeight"].items()}
    for goal in document["levelTargetConfig"]["levelTargetList"]:
        kind = goal["collectType"]
        if 1 <= kind <= 5:
            goal["collectType"] = deal[kind]
        elif 6 <= kind <= 10:
            goal["collectType"] = deal[kind - 5] + 5
    for choice in document.get("entranceChanceConfigList", []):
        if "flexType" in choice:
            choice["flexType"] = flex(choice["flexType"])
    for entry in document.get("customEntranceChanceConfigDic", []):
        for choice in entry["Value"]["entranceConfigList"]:
            if "flexType" in choice:
                choice["flexType"] = flex(choice["flexType"])
    for cloth in document.get("picnicClothDic", []):
        cloth["CollectType"] = flex(cloth["CollectType"])
    for box in document.get("punchBoxConfigDic", []):
        box["collectType"] = flex(box["collectType"])


# Hit points.

def swap_hit_points(document, rng):
    for key, families in HP_FAMILIES.items():
        for family in families:
            shift = rng.choice([-1, 0, 1])
            if shift == 0:
                continue

            def change(value, family=family, shift=shift):
                if value not in family:
                    return value
                return family[max(0, min(len(family) - 1, family.index(value) + shift))]

            map_layer(document, key, change)


def make(level, sources, coin_sources, rng, last_source):
    tag = tag_of(level)
    pool = coin_sources if tag == COIN else [s for s in sources if s != last_source]
    source = rng.choice(pool)
    document = load(source)
    mirrored = can_mirror(document) and rng.random() < 0.5
    if mirrored:
        mirror(document)
    deal_colours(document, rng)
    swap_hit_points(document, rng)
    document["levelDifficultyType"] = tag
    return source, mirrored, document


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--first", type=int, required=True, help="the first level to make; the ones before are sources")
    parser.add_argument("--last", type=int, default=1000)
    parser.add_argument("--seed", type=int, default=SEED)
    parser.add_argument("--dry-run", action="store_true",
                        help="say which hand-made level each level is made from, and write nothing")
    parser.add_argument("--only", type=int, nargs="+", metavar="LEVEL",
                        help="write only these levels; the others are drawn all the same, so that each keeps its draw")
    parser.add_argument("--from", dest="since", type=int, default=11,
                        help="the first hand-made level to take from (the ones before it teach)")
    args = parser.parse_args()
    rng = random.Random(args.seed)
    sources, coin_sources = [], []
    for level in range(args.since, args.first):
        if level in NOT_SOURCES:
            continue
        document = load(level)
        (coin_sources if document["levelDifficultyType"] == COIN else sources).append(level)
    if not coin_sources:
        coin_sources = [6]
    last = None
    for level in range(args.first, args.last + 1):
        source, mirrored, document = make(level, sources, coin_sources, rng, last)
        last = source
        if level in REDRAW:
            own = random.Random(f"{args.seed}:{level}:{REDRAW[level]}")
            source, mirrored, document = make(level, sources, coin_sources, own, source)
        if args.only and level not in args.only:
            continue
        if not args.dry_run:
            save(level, document)
        print(f"{level}: from {source}{', mirrored' if mirrored else ''}")


if __name__ == "__main__":
    main()
