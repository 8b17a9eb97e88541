#!/usr/bin/env bash
# A claimed season-pass reward is saved with its claim. Past level 1403 with a season open (and the day's sign-in
# taken, whose window would open first), the driver opens the pass and collects the ticket row's free coins through
# the first-time guide, and is killed with SIGKILL at a random
# instant, run after run. The next launch of each killed game must find the reward either unclaimed with no coins,
# or claimed with exactly its coins: never the coins without the claim, nor the claim without the coins.
#
#   kill_pass_claim.sh DRIVE [RUNS] [JOBS]
#
# Prints a line of figures; exits 1 on a loss. The water challenge and the cup rank are out of season, so that their
# windows do not pop up over the pass.
set -uo pipefail
drive=$1
runs=${2:-12}
jobs=${3:-1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy

source "$(dirname "$0")/kill_lib.sh"
drive_in() {  # data folder, script
    "$drive" --seed 1 --data-dir "$1" script "$2"
}
# The last state line of a run's output, as "coins claims".
figures() { state_of "$1" 'str(s["coins"]) + " " + (",".join(str(k) for k in s["pass"]["claims"]) or "-")'; }

printf '%s\n' 'until MainSceneUI' 'until StoryLaunchAlert/SkipBtn' 'dress-guide 8 -' 'wait 0.5' \
    'tap StoryLaunchAlert/SkipBtn' 'until StorySceneAlert/ContinueBtn' 'tap StorySceneAlert/ContinueBtn' 'wait 3' \
    'reach 1403' 'season pass 7 -60 86400' 'season water 0 -7200 -3600' 'season cup 2 -7200 -3600' 'restart' \
    'until DailySignAlert/Root/GetBtn' 'wait 3' 'tap DailySignAlert/Root/GetBtn' 'wait 2' 'state' >"$work/base.drive"
printf '%s\n' 'until MainSceneUI' 'wait 1' 'state' >"$work/look.drive"
printf '%s\n' 'until MainSceneUI' 'wait 3' 'tap BattlePassBtn' 'until BattlePassGuideAlert' 'wait 2.5' \
    'tap BattlePassGuideAlert/Guide/Left/Card' 'wait 1' 'state' >"$work/claim.drive"

mkdir "$work/base"
drive_in "$work/base" "$work/base.drive" >"$work/base.out" 2>&1 || fail "the first launch failed:" "$work/base.out"
clone "$work/base" "$work/again"
drive_in "$work/again" "$work/look.drive" >"$work/again.out" 2>&1 || fail "a launch failed:" "$work/again.out"
read -r coins0 claims0 < <(figures "$work/again.out") || fail "a launch printed no state" "$work/again.out"

clone "$work/base" "$work/whole"
start=$(date +%s.%N)
drive_in "$work/whole" "$work/claim.drive" >"$work/whole.out" 2>&1 || fail "the run to the claim failed:" "$work/whole.out"
length=$(echo "$(date +%s.%N) - $start" | bc)
read -r coins1 claims1 < <(figures "$work/whole.out") || fail "the whole run printed no state" "$work/whole.out"
[ "$claims1" = 1 ] && [ "$coins1" -gt "$coins0" ] || fail "the run did not collect the reward" "$work/whole.out"

kill_one() {  # run number
    local data="$work/run$1" at
    clone "$work/base" "$data"
    # Mostly after the launch, where the pass opens and the reward is collected; runs side by side go slower than
    # the one that was timed, so the range reaches past its end.
    at=$(python3 -c "import random; print(f'{random.uniform(0.6 * $length, 1.5 * $length):.3f}')")
    # Started directly, so that the pid is the driver's own.
    "$drive" --seed 1 --data-dir "$data" script "$work/claim.drive" >"$data.play" 2>&1 &
    local pid=$!
    sleep "$at"
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    if ! drive_in "$data" "$work/look.drive" >"$data.look" 2>&1; then
        echo "run $1 (killed at $at s): the launch after the kill failed" >"$data.result"
        rm -rf "$data"
        return
    fi
    rm -rf "$data"
    local found verdict
    found=$(figures "$data.look")
    case "$found" in
        "$coins0 $claims0") verdict=unclaimed ;;
        "$coins1 $claims1") verdict=claimed ;;
    esac
    echo "${verdict:-LOST} run $1 killed at $at s of $length: coins claims $found" >"$data.result"
}

kill_all
lost=$(losses 'unclaimed|claimed' | wc -l)
echo "the pass's first reward: $runs runs killed at random, $(count unclaimed) before the claim was saved," \
    "$(count claimed) after it; $lost lost or paid twice"
[ "$lost" -eq 0 ] || { losses 'unclaimed|claimed' >&2; exit 1; }
