#!/usr/bin/env python3
"""Sets each level's moves from a soak, and writes the table and the curve of the win rates.

The soak, run with `--moves N`, plays every level with N moves and says how many moves each seed's win took
(`won_in`, 0 for a play that N moves did not win). A level given M moves then wins exactly the seeds that won within
M, so its win rate at any number of moves can be read off that one run. This picks, for each level, the moves whose
win rate lies nearest the middle of the band its difficulty asks for:

    levels 1 to 10      at least 90% (when the bot wins every seed, half as many moves again as its longest
                        win, and never fewer than 12)
    normal              50 to 90%
    hard                25 to 50%
    super hard          10 to 30%
    coin                every play is won (the level ends when the moves do), so the moves are left alone

    velvetrow-drive soak --levels 1-1000 --seeds 20 --moves 60 --layout-group 0 > soak.jsonl
    tools/levels/tune_moves.py soak.jsonl --set          # writes the moves into the level files
    tools/levels/tune_moves.py soak.jsonl --report docs  # the table and the curve, at the moves the files hold

With `--earlier docs/level-win-rates.md`, the report keeps the rows of an earlier report for the levels this soak did
not play, at the plays and wins they stood on; plays of `--more` add to such a row, but `--set` leaves its moves alone,
as a row tells only what its seeds won at the moves it gives. With `--keep-in-band`, `--set` leaves alone a level that already wins within its band at the moves its file holds, so
that a new soak retunes only the levels it finds outside.

A plain soak (without `--moves`) can be reported too: its wins are then the plays themselves. A release driver's new
player draws its group of the level-layout test, and its line of a level with a second layout would mix both layouts
(`second_layout`), which is refused: soak the first layouts with `--layout-group 0` and the second ones, by their
numbers, with `--layout-group 1`, whose lines stand for those layouts (a developer driver plays the first alone).

    velvetrow-drive soak --levels 1-1000 --seeds 20 --moves 45 --layout-group 0 > first.jsonl
    velvetrow-drive soak --levels 1,4,7,12,... --seeds 20 --moves 45 --layout-group 1 > second.jsonl
"""
import argparse
import json
import sys
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets" / "levels"
# The second layouts of the level A/B test, which the soak plays by their file's address.
LAYOUT_B = "levels/Level_B/"
NAMES = {1: "normal", 2: "hard", 3: "super hard", 4: "coin"}
# (lowest, highest, aim) of the win rate, by difficulty; levels 1 to 10 teach and are nearly always won.
BANDS = {"teach": (0.90, 1.00, 0.97), 1: (0.50, 0.90, 0.70), 2: (0.25, 0.50, 0.38), 3: (0.10, 0.30, 0.20)}
FEWEST_MOVES = 5
# A new player is still finding the board: no teaching level is shorter than this.
FEWEST_TEACHING_MOVES = 12
# The first level is played under the tutorial's hand, step by step, and keeps the moves it was made with.
TUTORIAL_LEVELS = {1}
# The whole-game test plays levels 2 to 30 (their first layouts) on input recorded at the moves they have: `--set`
# leaves them alone, and moves set there by hand go with a new recording (tests/platform/whole_game/record.py).
RECORDED_LEVELS = {(number, "") for number in range(2, 31)}


def read_lines(paths):
    """The soak's lines by level; a later file's line for a level replaces an earlier one's."""
    lines = {}
    for line in parse(paths):
        lines[line["key"]] = line
    return lines


def add_plays(lines, more):
    """Adds the plays of `more` (runs of the same levels under further seeds) to the lines of their levels."""
    for line in parse(more):
        first = lines.get(line["key"])
        if first is None:
            lines[line["key"]] = line
            continue
        for field in ("plays", "wins", "faults"):
            first[field] += line[field]
        first["won_in"] = first["won_in"] + line["won_in"]


def parse(paths):
    for path in paths:
        for text in Path(path).read_text().splitlines():
            if not text.startswith("{"):
                continue
            line = json.loads(text)
            level = line.get("level")
            if isinstance(level, str) and level.startswith(LAYOUT_B):
                level = (int(level[len(LAYOUT_B):]), "B")
            elif isinstance(level, int):
                level = (level, "")
            else:
                continue
            second = line.get("second_layout", 0)
            if second == line.get("plays") and isinstance(level, tuple) and not level[1]:
                # Every player was of the second layout group (`soak --layout-group 1`): the line is that layout's.
                level = (level[0], "B")
            elif second:
                # A release driver's players draw their layout group: some of the plays were of the other layout.
                sys.exit(f"{path}: the soak of level {line['level']} played its second layout on "
                         f"{second} of {line['plays']} seeds; soak it with --layout-group 0 or 1")
            if "won_in" in line:
                line["key"] = level
                yield line


def read_table(path):
    """The rows of an earlier report as lines: each win is taken as won within the moves the row gives."""
    difficulties = {name: number for number, name in NAMES.items()}
    lines = {}
    for text in Path(path).read_text().splitlines():
        cells = [cell.strip() for cell in text.strip().strip("|").split("|")]
        if len(cells) != 8 or not cells[0].split(" ")[0].isdigit() or cells[1] not in difficulties:
            continue
        number, _, layout = cells[0].partition(" ")
        key = (int(number), "B" if layout else "")
        moves, plays, wins, faults = int(cells[2]), int(cells[3]), int(cells[4]), int(cells[6])
        lines[key] = {"key": key, "difficulty": difficulties[cells[1]], "moves": moves, "plays": plays, "wins": wins,
                      "faults": faults, "won_in": [moves] * wins + [0] * (plays - wins), "earlier": True}
    return lines


def band_of(level, difficulty):
    if difficulty == 4:
        return None
    return BANDS["teach"] if level[0] <= 10 else BANDS.get(difficulty, BANDS[1])


def path_of(level):
    number, layout = level
    return ASSETS / ("Level_B" if layout else "") / f"{number}.json"


def name_of(level):
    number, layout = level
    return f"{number} ({layout})" if layout else str(number)


def rate_at(won_in, moves):
    return sum(1 for used in won_in if 0 < used <= moves) / len(won_in)


def choose(level, line):
    """The moves to give the level, and the win rate they give."""
    band = band_of(level, line["difficulty"])
    cap = line["moves_cap"]
    if level[0] in TUTORIAL_LEVELS or level in RECORDED_LEVELS or band is None or not any(line["won_in"]):
        # A coin level is won whenever its moves run out; the tutorial's level, and a level no seed won, keep their
        # moves for their designer, and the recorded ones for the whole-game test.
        return line["moves"], rate_at(line["won_in"], cap)
    low, high, aim = band
    if band is BANDS["teach"] and all(line["won_in"]):
        # A teaching level is won on every seed, and a new player gets half as many moves again as the bot needed.
        return min(line["moves"], max(FEWEST_TEACHING_MOVES, (max(line["won_in"]) * 3 + 1) // 2)), 1.0
    best = None
    for moves in range(FEWEST_MOVES, cap + 1):
        rate = rate_at(line["won_in"], moves)
        if rate == 0:
            continue  # every level keeps a winning seed
        miss = 0 if low <= rate <= high else min(abs(rate - low), abs(rate - high))
        key = (miss, abs(rate - aim), moves)
        if best is None or key < best[0]:
            best = (key, moves, rate)
    if best is None:
        # Won only beyond the moves looked at: give it the fewest that won.
        moves = min(used for used in line["won_in"] if used > 0)
        return moves, rate_at(line["won_in"], moves)
    return best[1], best[2]


def file_moves(level):
    return json.loads(path_of(level).read_text())["stepLimit"]


def set_moves(level, moves):
    path = path_of(level)
    text = path.read_text()
    document = json.loads(text)
    if document["stepLimit"] == moves:
        return
    document["stepLimit"] = moves
    path.write_text(json.dumps(document, indent=4, ensure_ascii=False) + "\n")


def rate_of(level, line):
    """The win rate of the level at the moves its file holds now."""
    if line.get("moves_cap"):
        if line["difficulty"] == 4:
            return line["wins"] / line["plays"]
        return rate_at(line["won_in"], file_moves(level))
    return line["wins"] / line["plays"]


def in_band(level, difficulty, rate):
    band = band_of(level, difficulty)
    return band is None or band[0] <= rate <= band[1]


def curve_svg(levels, rates, difficulties):
    levels = [level[0] for level in levels]
    width, height, left, bottom, top = 1200, 420, 50, 30, 20
    plot_w, plot_h = width - left - 20, height - bottom - top
    last = max(levels)

    def x(level):
        return left + plot_w * (level - 1) / max(1, last - 1)

    def y(rate):
        return top + plot_h * (1 - rate)

    colours = {1: "#6a3d7a", 2: "#d9822b", 3: "#c0392b", 4: "#c9a227"}
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}">',
           f'<rect width="{width}" height="{height}" fill="#fff8f2"/>']
    for rate in (0.1, 0.25, 0.3, 0.5, 0.9):
        out.append(f'<line x1="{left}" x2="{width - 20}" y1="{y(rate):.1f}" y2="{y(rate):.1f}" stroke="#e6d3dc"/>')
        out.append(f'<text x="{left - 6}" y="{y(rate) + 4:.1f}" font-size="11" text-anchor="end" '
                   f'font-family="sans-serif">{int(rate * 100)}%</text>')
    for level in range(100, last + 1, 100):
        out.append(f'<text x="{x(level):.1f}" y="{height - 10}" font-size="11" text-anchor="middle" '
                   f'font-family="sans-serif">{level}</text>')
    # A running mean over ten levels of the same kind shows the trend through the scatter.
    for difficulty, colour in colours.items():
        points = sorted((lv, r) for lv, r, d in zip(levels, rates, difficulties) if d == difficulty)
        for lv, r in points:
            out.append(f'<circle cx="{x(lv):.1f}" cy="{y(r):.1f}" r="2" fill="{colour}" fill-opacity="0.6"/>')
        if difficulty == 4 or len(points) < 10:
            continue
        trend = []
        for i in range(len(points)):
            window = points[max(0, i - 5):i + 5]
            trend.append(f"{x(points[i][0]):.1f},{y(sum(r for _, r in window) / len(window)):.1f}")
        out.append(f'<polyline points="{" ".join(trend)}" fill="none" stroke="{colour}" stroke-width="2"/>')
    for i, (difficulty, colour) in enumerate(colours.items()):
        out.append(f'<circle cx="{left + 20 + i * 110}" cy="{top + 8}" r="5" fill="{colour}"/>')
        out.append(f'<text x="{left + 30 + i * 110}" y="{top + 12}" font-size="12" '
                   f'font-family="sans-serif">{NAMES[difficulty]}</text>')
    out.append("</svg>")
    return "\n".join(out) + "\n"


def report(lines, folder, note):
    levels = sorted(lines)
    rates = [rate_of(level, lines[level]) for level in levels]
    difficulties = [lines[level]["difficulty"] for level in levels]
    folder = Path(folder)
    (folder / "level-win-rates.svg").write_text(curve_svg(levels, rates, difficulties))
    rows = []
    summary = {}
    outside = []
    for level, rate, difficulty in zip(levels, rates, difficulties):
        line = lines[level]
        kind = "1-10" if level[0] <= 10 else NAMES[difficulty]
        summary.setdefault(kind, []).append(rate)
        ok = in_band(level, difficulty, rate)
        if not ok:
            outside.append(level)
        rows.append(f"| {name_of(level)} | {NAMES[difficulty]} | {file_moves(level)} | {line['plays']} | "
                    f"{round(rate * line['plays'])} | {rate * 100:.0f}% | {line['faults']} | {'yes' if ok else 'no'} |")
    text = ["# Level win rates", "",
            "What the soak's bot wins of every level with no boosters, at the moves its file gives it. Made by",
            "`tools/levels/tune_moves.py` from the soak's lines; the curve is [level-win-rates.svg](level-win-rates.svg).",
            "", note, "", "| Levels | Count | Mean win rate | Lowest | Highest |", "|---|---|---|---|---|"]
    for kind in ["1-10", "normal", "hard", "super hard", "coin"]:
        if kind in summary:
            values = summary[kind]
            text.append(f"| {kind} | {len(values)} | {sum(values) / len(values) * 100:.0f}% | "
                        f"{min(values) * 100:.0f}% | {max(values) * 100:.0f}% |")
    never = [level for level, rate in zip(levels, rates) if rate == 0]
    faults = [level for level in levels if lines[level]["faults"]]
    text += ["", f"Levels outside their band: {len(outside)}" + listed(outside),
             f"Levels never won: {len(never)}" + listed(never),
             f"Levels with a fault: {len(faults)}" + listed(faults),
             "", "![Win rate by level](level-win-rates.svg)", "",
             "| Level | Difficulty | Moves | Plays | Wins | Win rate | Faults | In its band |",
             "|---|---|---|---|---|---|---|---|"]
    text += rows
    (folder / "level-win-rates.md").write_text("\n".join(text) + "\n")


def listed(levels):
    return f" ({', '.join(name_of(level) for level in levels)})." if levels else "."


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("soak", nargs="+", help="files of the soak's JSON lines")
    parser.add_argument("--more", nargs="*", default=[], help="files of the same levels' plays under further seeds")
    parser.add_argument("--set", action="store_true", help="write the chosen moves into the level files")
    parser.add_argument("--earlier", metavar="TABLE",
                        help="an earlier level-win-rates.md whose rows stand for the levels this soak did not play")
    parser.add_argument("--keep-in-band", action="store_true",
                        help="with --set, keep the moves of a level already in its band at them")
    parser.add_argument("--cap", type=int, default=60, help="the --moves the soak was run with")
    parser.add_argument("--report", metavar="FOLDER", help="write level-win-rates.md and .svg there")
    parser.add_argument("--note", default="", help="a line for the report on how the figures were made")
    args = parser.parse_args()
    lines = read_lines(args.soak)
    if args.earlier:
        for key, line in read_table(args.earlier).items():
            line["moves_cap"] = line["moves"]
            lines.setdefault(key, line)
    add_plays(lines, args.more)
    for line in lines.values():
        if not line.get("earlier"):
            line["moves_cap"] = args.cap
    if args.set:
        for level, line in sorted(lines.items()):
            if line.get("earlier"):
                continue
            if args.keep_in_band and in_band(level, line["difficulty"], rate_of(level, line)):
                continue
            moves, rate = choose(level, line)
            set_moves(level, moves)
            print(f"{name_of(level)}: {line['moves']} -> {moves} moves, {rate * 100:.0f}%", file=sys.stderr)
    if args.report:
        report(lines, args.report, args.note)


if __name__ == "__main__":
    main()
