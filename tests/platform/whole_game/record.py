#!/usr/bin/env python3
"""Plays a new player's first thirty levels through `velvetrow-drive script -` and writes what it did to
first_install.drive, so that the whole-game test can be recorded again when seeded outcomes move.

It sends a step at a time over a pipe, reads the state line after it, and answers what the game shows as a player
would: the bot's swaps in each level (`autoplay`), every window that comes up on the way closed or collected (a new
kind's window by its close button), two lost levels played again with the boosters held, moves bought with coins on
the first loss from level 20 on, the video that doubles level 16's coins, the chapter's tasks paid with the stars won,
the first chapter finished after level 30, a thousand coins bought, a day later with its sign-in and cup, and the
save bound to an account. Any other loss is taken back: the run is played again on a new install to that level's
first move, and another swap that lines jewels up goes before the bot's (or two, when no one swap does it), until the
level is won. Only the steps are written, never the state lines read, so the file replays the same game.

    record.py DRIVE [OUT] [--seed N]     (OUT is first_install.drive beside this script by default)

The game is played on the driver's --seed N (1 by default), which the file's header names for whole_game.sh. Choose
one whose new player draws the first level layouts (group 0) at level 1, which a developer build always plays, so
that the release build replays the same game; record.py checks it at level 1 and says so when it is not.

It stops at a window it does not know how to answer, and leaves what it played in OUT.partial: add a rule below.
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

HEADER = """\
# A new player's whole first stretch of the game by taps, keys and swipes alone: the launch story line by line, the
# first chapter's story, the dress guide's first star, level 1's guided swaps, then levels 2 to 30 as the bot would
# swipe them, with every window that comes up on the way answered as a player would (the daily sign-in collected,
# each new kind's window read and closed by its button, the rest closed), a level lost and played again (a life
# spent), moves bought with coins, a video that doubles a level's coins, the first chapter finished with the stars
# won and its ending story, a thousand coins bought in the store, a day later with its sign-in, and last the save
# bound to an account in the settings. whole_game.sh then installs the game afresh and finds this save by signing in.
# Played with --seed {seed}."""

# The launch story, the first chapter's story, the dress guide's first star and level 1's guided swaps, to the main
# screen with level 2's start window open.
OPENING = """\
# A new player's first game, from a first launch on an empty data folder: the launch story told line by line to its
# rain, the first chapter's story on Velvet Row to its dress-up button, the dress guide that spends her first star
# on the face wash and then points at the level start button, the first level with its two guided swaps, won and
# back on the main screen with its star and coins flown in, and that star spent on the chapter's next outfit.
until StoryLaunchAlert/ContinueBtn
tap StoryLaunchAlert/ContinueBtn
until StoryLaunchAlert/ContinueBtn
tap StoryLaunchAlert/ContinueBtn
until StoryLaunchAlert/ContinueBtn
tap StoryLaunchAlert/ContinueBtn
# the hug holds the line back for 2.5 s
wait 4
until StoryLaunchAlert/ContinueBtn
tap StoryLaunchAlert/ContinueBtn
until StoryLaunchAlert/ContinueBtn
tap StoryLaunchAlert/ContinueBtn
# a second of cake
wait 2.6
until StoryLaunchAlert/ContinueBtn
tap StoryLaunchAlert/ContinueBtn
wait 2.6
until StoryLaunchAlert/ContinueBtn
tap StoryLaunchAlert/ContinueBtn
until StoryLaunchAlert/ContinueBtn
tap StoryLaunchAlert/ContinueBtn
until StoryLaunchAlert/ContinueBtn
tap StoryLaunchAlert/ContinueBtn
# The first chapter's story: eight lines, the last with the dress-up button.
until StorySceneAlert/ContinueBtn
wait 1.5
tap StorySceneAlert/ContinueBtn
wait 1.5
tap StorySceneAlert/ContinueBtn
wait 1.5
tap StorySceneAlert/ContinueBtn
wait 1.5
tap StorySceneAlert/ContinueBtn
wait 1.5
tap StorySceneAlert/ContinueBtn
wait 1.5
tap StorySceneAlert/ContinueBtn
wait 1.5
tap StorySceneAlert/ContinueBtn
until StorySceneAlert/DressBtn
wait 1
tap StorySceneAlert/DressBtn
# Her first star brings the dress guide.
until DressGuideAlert
wait 0.5
tap DressGuideAlert/Root/DressTaskBtn
wait 1.5
tap DressGuideAlert/Root/Task1/DressBtn
until DressSceneUI/DialogRoot/DressDialogBoxUI/Bubble
wait 2
tap DressSceneUI/DialogRoot/DressDialogBoxUI/Bubble
# With no star left the guide points at the level start button.
until DressGuideAlert
wait 1
tap DressGuideAlert/Root/MainSceneUI
until GameStartAlert
wait 1
tap GameStartAlert/Root/PlayBtn
# The first level's guide shows two swaps, then the level plays on.
until GuideView/Root/BlackBg
wait 0.5
swipe 4 4 5 4
settle
until GuideView/Root/BlackBg
wait 0.5
swipe 7 5 7 4
settle
autoplay
until LevelSucessAlert
wait 2.5
tap LevelSucessAlert/Root/Buttons/ContinueBtn
# Back on the main screen the star and the coins fly in, and the next level's start window opens by itself.
wait 1.5
wait 1.5
wait 1.5
wait 1.5"""

LAST_LEVEL = 30
VIDEO_LEVEL = 16           # the level whose win is doubled by a video
PLAY_ON_FROM = 20          # the first loss from this level on buys five moves with coins
GAME_START_AD_LEVEL = 16   # from here the start window splits its play button beside a video's
DOUBLE_COINS_ABOVE = 15    # above this the win window offers the double-coins video beside a small continue
BOOSTERS = (("21", "Rocket"), ("22", "Bomb"), ("23", "ColorBall"))
MAIN_SCREENS = ("MainSceneUI", "DressSceneUI")
POLL = "wait 1.5"


class Lost(Exception):
    pass


class Game:
    """One run of the driver over a pipe; `lines` are the steps sent, the file that replays this run."""

    def __init__(self, drive, work, seed):
        self.drive, self.work, self.seed = drive, work, seed
        self.lines = []
        self.proc = None
        self.launch()

    def launch(self):
        # A run taken back is never read again: its data folder, picture cache and all, goes, or a level tried a
        # hundred times fills the disk.
        if getattr(self, "runs", 0):
            shutil.rmtree(os.path.join(self.work, str(self.runs)), ignore_errors=True)
        self.runs = getattr(self, "runs", 0) + 1
        env = dict(os.environ, SDL_AUDIODRIVER="dummy")
        run = os.path.join(self.work, str(self.runs))
        os.makedirs(run)
        self.log_path = os.path.join(run, "log")
        self.log = open(self.log_path, "w")
        self.proc = subprocess.Popen(
            [self.drive, "--data-dir", os.path.join(run, "first_install"), "--cloud",
             os.path.join(run, "cloud"), "--seed", str(self.seed), "script", "-"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
            stderr=self.log, text=True, env=env)

    # Plays the first `count` lines again on a new install, to try another way on from there.
    def rewind(self, count):
        self.close()
        self.lines = self.lines[:count]
        self.launch()
        for line in self.lines:
            if not line.startswith("#"):
                self.send(line)
        self.state()

    def send(self, line):
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()

    def do(self, line):
        self.lines.append(line)
        if not line.startswith("#"):
            self.send(line)

    def note(self, text):
        self.lines.append("# " + text)

    def state(self):
        self.send("state")
        while True:
            line = self.proc.stdout.readline()
            if not line:
                self.died()
            if line.startswith("{"):
                return json.loads(line)

    def died(self):
        self.log.flush()
        with open(self.log_path) as log:
            tail = [line for line in log.read().splitlines() if "[error]" in line][-5:]
        raise Lost("the driver stopped after:\n  " + "\n  ".join(self.lines[-8:]) + "\n" + "\n".join(tail))

    def windows(self):
        return self.state()["windows"]

    def close(self):
        try:
            self.proc.stdin.close()
        except BrokenPipeError:
            pass
        self.proc.wait()
        self.log.close()


def top_of(windows):
    return windows[-1] if windows else None


def stuck(game, what):
    raise Lost(f"{what}; windows {game.windows()} after:\n  " + "\n  ".join(game.lines[-8:]))


# Answers whatever is over the main screen until the next level's start window is up. A window that a key does not
# close stops the run: it wants a rule of its own here.
def to_start_window(game, pay_tasks):
    for _ in range(60):
        state = game.state()
        windows = state["windows"]
        top = top_of(windows)
        if top == "GameStartAlert":
            return state
        if top == "DailySignAlert":
            game.do("tap DailySignAlert/Root/GetBtn")
            game.do("wait 2")
        elif top and top.startswith("FlyReward"):
            # The rewards that fly in wait for a tap once they are shown.
            game.do(f"tap {top}/TapBtn")
            game.do(POLL)
        elif top == "DressGuideAlert" and pay_tasks:
            spend_stars(game, guided=True)
        elif top in MAIN_SCREENS or top is None:
            game.do(POLL)
        else:
            game.do("key Escape")
            game.do(POLL)
            if top_of(game.windows()) == top:
                stuck(game, f"{top} does not close with the back key")
    stuck(game, "the next level's start window never came")


# Pays the chapter's tasks with the stars held, as long as they reach, then goes back to the main screen.
def spend_stars(game, guided):
    if guided:
        game.do("tap DressGuideAlert/Root/DressTaskBtn")
        game.do("wait 1.5")
    else:
        game.do("tap MainSceneUI/Root/BottomHub/DressTaskBtn")
        game.do("until DressTaskAlert")
        game.do("wait 1")
    while True:
        before = game.state()
        game.do("tap DressTaskAlert/Root/Tasks/Viewport/Content/Task1/DressBtn")
        game.do("wait 3")
        windows = game.windows()
        if "DressSelectAlert" in windows:
            game.do("wait 1")
            game.do("tap DressSelectAlert/Choices/Tray/Choice1")
            game.do("wait 1")
            game.do("tap DressSelectAlert/Choices/OkBtn")
            game.do("wait 5")
        else:
            game.do("wait 5")
        # Some outfits are shown in the dressing room, where she says a line to be tapped away.
        if game.state()["dress"]["dressMode"]:
            game.do("until DressSceneUI/DialogRoot/DressDialogBoxUI/Bubble")
            game.do("wait 1")
            game.do("tap DressSceneUI/DialogRoot/DressDialogBoxUI/Bubble")
            game.do("wait 2")
        state = game.state()
        if state["stars"] == before["stars"]:
            stuck(game, "a task took no star")
        game.do(f"expect /dress/chapter {state['dress']['chapter']}")
        game.do(f"expect /stars {state['stars']}")
        if state["dress"]["chapter"] != before["dress"]["chapter"]:
            return
        # Whatever the outfit brought up is closed before the next task.
        while top_of(game.windows()) not in MAIN_SCREENS:
            top = top_of(game.windows())
            if top == "DressTaskAlert":
                break
            game.do("key Escape")
            game.do(POLL)
        if state["stars"] == 0:
            break
        game.do("tap MainSceneUI/Root/BottomHub/DressTaskBtn")
        game.do("until DressTaskAlert")
        game.do("wait 1")
    game.do("tap MainSceneUI/Root/BottomHub/BottomUI/MainSceneUI")


def wait_for_end(game):
    for _ in range(40):
        windows = game.windows()
        if "LevelSucessAlert" in windows:
            return "won"
        if "OutOfStepAlert" in windows:
            return "lost"
        game.do(POLL)
    stuck(game, "the level neither ended nor took a move")


def is_piece(kind):
    return isinstance(kind, str) and (kind.startswith("Jewel_") or kind.startswith("Special"))


# The swaps on the board that line three jewels up, as `swipe` takes them, in reading order.
def lining_swaps(state):
    board, layers = state.get("board") or [], state.get("layers") or []

    def free(r, c):
        if not (0 <= r < len(board) and 0 <= c < len(board[r])) or not is_piece(board[r][c]):
            return False
        cell = layers[r][c] if r < len(layers) and c < len(layers[r]) else None
        return not cell or not any(cell.get(layer) for layer in ("sky", "cover", "surround"))

    def lines_up(grid, r, c):
        kind = grid[r][c]
        if not kind.startswith("Jewel_"):
            return False
        for dr, dc in ((0, 1), (1, 0)):
            run = 1
            for sign in (1, -1):
                rr, cc = r + sign * dr, c + sign * dc
                while 0 <= rr < len(grid) and 0 <= cc < len(grid[rr]) and grid[rr][cc] == kind:
                    run, rr, cc = run + 1, rr + sign * dr, cc + sign * dc
            if run >= 3:
                return True
        return False

    swaps = []
    for r in range(len(board)):
        for c in range(len(board[r])):
            for r2, c2 in ((r, c + 1), (r + 1, c)):
                if not free(r, c) or not free(r2, c2) or board[r][c] == board[r2][c2]:
                    continue
                grid = [list(row) for row in board]
                grid[r][c], grid[r2][c2] = grid[r2][c2], grid[r][c]
                if lines_up(grid, r, c) or lines_up(grid, r2, c2):
                    swaps.append(f"{r} {c} {r2} {c2}")
    return swaps


# The swaps to open a level with before the bot plays on, as tries at a win: none (the bot's own game), then each
# swap that lines jewels up on the first board, then, when none of those wins, each such swap followed by each that
# lines jewels up on the board it leaves, for the first few of them.
SECOND_SWAP_FIRSTS = 8


def openings(game, mark):
    firsts = lining_swaps(game.state())
    yield []
    for swap in firsts:
        yield [swap]
    for swap in firsts[:SECOND_SWAP_FIRSTS]:
        game.rewind(mark)
        game.do(f"swipe {swap}")
        game.do("settle")
        for second in lining_swaps(game.state()):
            yield [swap, second]


# Plays the level whose start window is open; answers "won" or "lost" once it is back on the main screen. A loss
# that `lose` does not take is played again from the level's first move, with other swaps before the bot's (see
# `openings`), until one wins.
def play_level(game, state, level, again, play_on, lose, bought=None):
    if again:
        for booster, name in BOOSTERS:
            if state["boosters"].get(booster, 0) > 0:
                game.do(f"tap GameStartAlert/Root/Boosters/{name}")
                game.do("wait 0.5")
    game.do("wait 1")
    button = "PlaySmallBtn" if state["maxLevel"] >= GAME_START_AD_LEVEL else "PlayBtn"
    game.do(f"tap GameStartAlert/Root/{button}")
    game.do("wait 3")
    for _ in range(6):
        top = top_of(game.windows())
        if top == "LevelSceneUI":
            break
        if top == "UnlockElementAlert":
            # A level that brings a new kind opens with its window; she reads it and taps its close button.
            game.do("until UnlockElementAlert/CloseBtn")
            game.do("wait 1.5")
            game.do("tap UnlockElementAlert/CloseBtn")
        else:
            game.do("key Escape")
        game.do(POLL)
    mark = len(game.lines)
    for opening in openings(game, mark):
        if opening:
            print(f"record: level {level} lost, played again from {', '.join(opening)}", file=sys.stderr)
            game.rewind(mark)
            for swap in opening:
                game.do(f"swipe {swap}")
                game.do("settle")
        game.do("autoplay")
        end = wait_for_end(game)
        if end == "lost" and play_on:
            game.note("moves bought with coins")
            if bought is not None:
                bought.append(level)
            game.do("wait 2")
            game.do("tap OutOfStepAlert/Root/First/PlayBtn")
            game.do("wait 2")
            game.do("autoplay")
            end = wait_for_end(game)
        if end == "won" or lose(state):
            break
    else:
        stuck(game, f"no first swap wins level {level}")
    if end == "won":
        won(game, level)
        return "won"
    for _ in range(8):
        if top_of(game.windows()) in MAIN_SCREENS + ("GameStartAlert",):
            break
        game.do("wait 2")
        game.do("key Escape")
    game.do("wait 5")
    game.do(f"expect /maxLevel {level}")
    return "lost"


def won(game, level):
    state = game.state()
    if level == VIDEO_LEVEL:
        game.do("until LevelSucessAlert/Root/Buttons/AdBtn")
        game.do("wait 7")
        game.do("tap LevelSucessAlert/Root/Buttons/AdBtn")
        game.do("until LocalAdPanel")
        game.do("wait 17")
        game.do("wait 3")
        game.do("tap LevelSucessAlert/Root/Buttons/ContinueBtn2")
        return
    button = "ContinueSmallBtn" if state["maxLevel"] > DOUBLE_COINS_ABOVE else "ContinueBtn"
    game.do(f"until LevelSucessAlert/Root/Buttons/{button}")
    game.do("wait 7")
    game.do(f"tap LevelSucessAlert/Root/Buttons/{button}")
    for _ in range(4):
        game.do(POLL)


LOSSES = 2  # levels lost and played again, beside the one whose moves were bought


def levels(game):
    losses = []
    played_on = False

    # A loss stands while the lives hold out for it: a player with one life left would rather not lose it.
    def lose_stands(state):
        if state["lives"] >= 4 and len(losses) < LOSSES:
            losses.append(state["maxLevel"])
            return True
        return False

    level = 2
    while level <= LAST_LEVEL:
        state = to_start_window(game, pay_tasks=True)
        level = state["maxLevel"]
        if level > LAST_LEVEL:
            break
        game.note(f"Level {level}")
        bought = []
        end = play_level(game, state, level, again=False, play_on=not played_on and level >= PLAY_ON_FROM,
                        lose=lambda state: bought or lose_stands(state), bought=bought)
        played_on = played_on or bool(bought)
        while end == "lost":
            state = to_start_window(game, pay_tasks=False)
            game.note(f"Level {level}, again")
            end = play_level(game, state, level, again=True, play_on=False, lose=lose_stands)
        level += 1


def ending(game):
    game.note("Thirty levels played: the chapter's last task with the stars left, and its ending")
    to_start_window(game, pay_tasks=False)
    game.do("wait 1")
    game.do("tap GameStartAlert/Root/CloseBtn")
    game.do("wait 1.5")
    game.do(f"expect /maxLevel {LAST_LEVEL + 1}")
    game.do("tap MainSceneUI/Root/BottomHub/DressTaskBtn")
    game.do("until DressTaskAlert")
    game.do("wait 1")
    game.do("tap DressTaskAlert/Root/Tasks/Viewport/Content/Task1/DressBtn")
    game.do("wait 3")
    for _ in range(20):
        top = top_of(game.windows())
        if top in ("StorySceneAlert", "StoryPhoneAlert"):
            game.do(f"tap {top}/SkipBtn")
            game.do("wait 2")
        elif game.state()["dress"]["chapter"] == 2 and top in MAIN_SCREENS:
            break
        else:
            game.do("wait 2")
    game.do("expect /dress/chapter 2")

    game.note("A purchase: a thousand coins from the store")
    game.do("tap MainSceneUI/Root/TopHub/CoinBar")
    game.do("until CoinStoreAlert")
    game.do("wait 1")
    game.do("store pay")
    game.do("tap CoinStoreAlert/Page/DefaultList/Viewport/Content/CoinStoreCardItem_Coin/Card/BuyBtn")
    game.do("until PayResultAlert")
    game.do("wait 0.5")
    state = game.state()
    game.do("expect /shop/bought/Coin_1 1")
    game.do(f"expect /coins {state['coins']}")
    game.do("tap PayResultAlert/Root/ContinueBtn")
    game.do("wait 2")

    game.note("The next day: the cup round is over, and the sign-in pays its second day")
    game.do("clock +86400")
    game.do("restart")
    game.do("until MainSceneUI")
    game.do("wait 4")
    for _ in range(30):
        top = top_of(game.windows())
        if top in MAIN_SCREENS:
            break
        if top == "DailySignAlert":
            game.do("tap DailySignAlert/Root/GetBtn")
        elif top == "CupRankAlert":
            game.do("tap CupRankAlert/Root/Content/Bottom/ClaimBtn")
        elif top == "SpinAlert":
            game.do("tap SpinAlert/Root/CloseBtn")
        else:
            game.do("key Escape")
        game.do("wait 2")
    game.do("expect /sign/total 2")

    game.note("The save goes to the cloud with the account of the settings")
    for line in ("tap MainSceneUI/Root/TopHub/SettingBtn", "until SettingAlert", "wait 1",
                 "tap SettingAlert/Root/Account/Save", "until SaveAccountLoginView", "wait 1",
                 "tap SaveAccountLoginView/Root/Google", "until SaveAccountLoginResultView", "wait 1",
                 "tap SaveAccountLoginResultView/Root/Continue", "until SettingAlert", "wait 1",
                 "tap SettingAlert/Root/CloseBtn", "wait 2"):
        game.do(line)
    game.do("expect /windows " + json.dumps(game.windows(), separators=(",", ":")))
    return game.state()


# A release build plays the first levels in the layouts of the player's draw; a developer build always in group 0's.
def check_layout_group(game, seed):
    group = game.state().get("layoutGroup")
    if group != 0:
        game.close()
        sys.exit(f"record: the new player of --seed {seed} drew layout group {group} at level 1, which a release build "
                 "plays differently: try another seed")


def main():
    parser = argparse.ArgumentParser(usage=__doc__)
    parser.add_argument("drive")
    parser.add_argument("out", nargs="?")
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    drive = os.path.realpath(args.drive)
    here = os.path.dirname(os.path.realpath(__file__))
    out = args.out or os.path.join(here, "first_install.drive")
    with tempfile.TemporaryDirectory() as work:
        game = Game(drive, work, args.seed)
        try:
            for line in OPENING.splitlines():
                game.do(line)
                if line.startswith("until GuideView"):
                    check_layout_group(game, args.seed)
            levels(game)
            final = ending(game)
        except Lost as lost:
            # What was played so far, to look at by hand: `velvetrow-drive script OUT.partial`.
            with open(out + ".partial", "w") as f:
                f.write("\n".join(game.lines) + "\n")
            sys.exit(f"record: {lost}")
        finally:
            game.close()
    with open(out, "w") as f:
        f.write(HEADER.format(seed=args.seed) + "\n" + "\n".join(game.lines) + "\n")
    print(f"record: wrote {out}; second_install.drive expects /maxLevel {final['maxLevel']}, /dress/chapter "
          f"{final['dress']['chapter']}, /sign/total {final['sign']['total']}, /coins {final['coins']}, /stars "
          f"{final['stars']}")


if __name__ == "__main__":
    main()
