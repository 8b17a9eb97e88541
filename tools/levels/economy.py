#!/usr/bin/env python3
"""Plays a player through the first levels on paper, to see that stars, chapter costs, prices and rewards fit.

The player wins the levels in order. Each try at a level wins with the level's win rate from the soak (the bot's, with
no boosters; a level it never won counts as one win in twenty), so a level takes on average 1 / rate tries. A win pays
what the level's reward table pays: one star, its difficulty's base coins (normal 10, hard 50, super hard 80) and a
coin for every move left (the soak's mean at the level's moves), and on a coin level the coins on its board. Stars go
to the dress-up chapters in order (their costs from DressStep.table), and a finished chapter pays its reward (coins and
boosters, from the same table); coins buy boosters at the item shop's prices (Item.table). What the bonus sweep adds for
the specials on the board, and what the activities pay, are left out, so the coins are a floor.

    tools/levels/economy.py soak.jsonl --cap 45 --levels 300 > docs/economy.md

With `--earlier docs/level-win-rates.md`, a level the soak did not play takes its row of the table: its win rate is
the row's, and its wins pay no coins for moves left, as the table does not keep them.
"""
import argparse
import json
from pathlib import Path

import tune_moves

ROOT = Path(__file__).resolve().parents[2]
BASE_COINS = {1: 10, 2: 50, 3: 80, 4: 0}
STARS_PER_WIN = 1
FLOOR_RATE = 0.05
# The boosters a reward can hold: those used in a level and those placed on the board before it starts.
BOOSTER_ITEMS = {"11", "12", "13", "14", "21", "22", "23", "24"}


def table_rows(name):
    rows, header = [], None
    for text in (ROOT / "assets" / "tables" / f"{name}.table").read_text().splitlines():
        if not text or text.startswith("#"):
            continue
        cells = text.split("^")
        if header is None:
            header = cells
            continue
        rows.append(dict(zip(header, cells)))
    return rows


def chapter_costs():
    return [sum(int(x) for x in row["CostStar"].split("_") if x) for row in table_rows("DressStep")]


def chapter_rewards():
    """Each chapter's reward as (coins, boosters): "2_200|22_1" is 200 coins and one bomb."""
    rewards = []
    for row in table_rows("DressStep"):
        coins = boosters = 0
        for part in row["ChapterReward"].split("|"):
            item, _, count = part.partition("_")
            if item == "2":
                coins += int(count)
            elif item in BOOSTER_ITEMS:
                boosters += int(count)
        rewards.append((coins, boosters))
    return rewards


def booster_prices():
    names = {"11": "hammer", "12": "row arrow", "13": "column cannon", "14": "swap glove"}
    return {names[row["Id"]]: (int(row["CostNum"]), int(row["GetNum"])) for row in table_rows("Item") if row["Id"] in names}


def coins_on_board(level):
    document = json.loads(tune_moves.path_of(level).read_text())
    return sum(row.split(",").count("281") for row in document.get("FlexConfig", []))


def spans(numbers):
    """Runs of consecutive numbers as "1-9, 12, 14-20"."""
    runs = []
    for number in numbers:
        if runs and number == runs[-1][1] + 1:
            runs[-1][1] = number
        else:
            runs.append([number, number])
    return ", ".join(str(a) if a == b else f"{a}-{b}" for a, b in runs)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("soak", nargs="+")
    parser.add_argument("--cap", type=int, default=45)
    parser.add_argument("--levels", type=int, default=300)
    parser.add_argument("--earlier", metavar="TABLE",
                        help="a level-win-rates.md whose rows stand for the levels the soak did not play")
    args = parser.parse_args()
    lines = tune_moves.read_lines(args.soak)
    for line in lines.values():
        line["moves_cap"] = args.cap
    if args.earlier:
        for key, line in tune_moves.read_table(args.earlier).items():
            line["moves_cap"] = line["moves"]
            lines.setdefault(key, line)
    from_table = [number for number in range(1, args.levels + 1) if lines.get((number, ""), {}).get("earlier")]
    costs = chapter_costs()
    rewards = chapter_rewards()
    chapter_coins = chapter_boosters = 0
    prices = booster_prices()
    cheapest = min(price for price, _ in prices.values())
    stars = coins = tries = 0
    chapter, chapter_stars = 0, 0
    finished_at = []
    rows = []
    for number in range(1, args.levels + 1):
        level = (number, "")
        line = lines.get(level)
        if line is None:
            continue
        rate = max(FLOOR_RATE, tune_moves.rate_of(level, line))
        tries += 1 / rate
        moves = tune_moves.file_moves(level)
        used = [u for u in line["won_in"] if 0 < u <= moves]
        left = moves - sum(used) / len(used) if used else 0
        coins += BASE_COINS.get(line["difficulty"], 0) + (coins_on_board(level) if line["difficulty"] == 4 else left)
        stars += STARS_PER_WIN
        chapter_stars += STARS_PER_WIN
        while chapter < len(costs) and chapter_stars >= costs[chapter]:
            chapter_stars -= costs[chapter]
            finished_at.append(number)
            coins += rewards[chapter][0]
            chapter_coins += rewards[chapter][0]
            chapter_boosters += rewards[chapter][1]
            chapter += 1
        if number % 25 == 0:
            rows.append(f"| {number} | {tries:.0f} | {stars} | {chapter} | {coins:.0f} | {coins / cheapest:.1f} |")
    out = ["# The economy over the first levels", "",
           f"Made by `tools/levels/economy.py` from the soak behind docs/level-win-rates.md, over levels 1 to {args.levels}:",
           "a player who wins the levels in order, at the bot's win rates with no boosters. Coins count the base reward,",
           "the moves left and the finished chapters' rewards; the bonus sweep's specials and the activities pay more on top.",
           "",
           "To make it again, with the release driver (seeds 1 to 20):",
           "",
           f"    velvetrow-drive soak --levels 1-{args.levels} --seeds 20 --moves {args.cap} --layout-group 0 > soak.jsonl",
           f"    tools/levels/economy.py soak.jsonl --cap {args.cap} --levels {args.levels} > docs/economy.md",
           ""]
    if from_table:
        out += [f"{len(from_table)} of the levels ({spans(from_table)}) come from the table's rows, not the soak's lines: "
                "their wins pay no coins for moves left, which the table does not keep, so their coins are the base "
                "reward alone.", ""]
    out += [
           f"Chapter costs in stars: {', '.join(map(str, costs))} ({sum(costs)} in all); a win pays {STARS_PER_WIN} star.",
           "Booster prices: " + ", ".join(f"{name} {price} coins for {count}" for name, (price, count) in prices.items())
           + ".", "",
           "| After level | Tries | Stars | Chapters done | Coins earned | Cheapest boosters they buy |",
           "|---|---|---|---|---|---|"] + rows + [""]
    done = ", ".join(f"chapter {i + 1} at level {lv}" for i, lv in enumerate(finished_at))
    out.append(f"Chapters finished: {done or 'none'}.")
    out.append(f"The finished chapters paid {chapter_coins} of the coins and {chapter_boosters} boosters beside them.")
    left = sum(costs) - stars
    if left > 0:
        out.append(f"After level {args.levels} the last chapters still want {left} stars, {left} more levels won.")
    out.append(f"The costliest dress-up step asks {max(max(int(x) for x in row['CostStar'].split('_') if x) for row in table_rows('DressStep'))} "
               "stars, so a player with no stars left is never more than that many wins from the next step.")
    print("\n".join(out))


if __name__ == "__main__":
    main()
