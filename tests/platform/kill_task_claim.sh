#!/usr/bin/env bash
# A collected new-player task is saved with its coins. Past level 50 every task is done; the driver opens the tasks
# and collects the first row's coins, and is killed with SIGKILL at a random instant, run after run. The next launch
# of each killed game must find the row either uncollected with no coins, or collected with exactly its coins: never
# the coins without the row, nor the row without the coins.
#
#   kill_task_claim.sh DRIVE [RUNS] [JOBS]
#
# Prints a line of figures; exits 1 on a loss. The water challenge and the cup rank are out of season, and the day's
# sign-in and spin wheel are met once before, so that no window pops up over the tasks.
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
# The last state line of a run's output, as "coins collected-rows".
figures() { state_of "$1" 'str(s["coins"]) + " " + (",".join(str(k) for k in s["tasks"]["collected"]) or "-")'; }

printf '%s\n' 'until MainSceneUI' 'until StoryLaunchAlert/SkipBtn' 'dress-guide 8 -' 'wait 0.5' \
    'tap StoryLaunchAlert/SkipBtn' 'until StorySceneAlert/ContinueBtn' 'tap StorySceneAlert/ContinueBtn' 'wait 3' \
    'reach 50' 'season water 0 -7200 -3600' 'season cup 2 -7200 -3600' 'restart' \
    'until DailySignAlert/Root/GetBtn' 'wait 3' 'tap DailySignAlert/Root/GetBtn' \
    'until SpinAlert/Root/CloseBtn' 'wait 0.5' 'tap SpinAlert/Root/CloseBtn' 'wait 2' 'state' >"$work/base.drive"
printf '%s\n' 'until MainSceneUI' 'wait 1' 'state' >"$work/look.drive"
printf '%s\n' 'until MainSceneUI' 'wait 3' 'tap NewFriendTaskBtn' 'until NewFriendTaskAlert' 'wait 1.5' \
    'tap NewFriendTaskAlert/Root/List/Viewport/Content/Task1/RewardBtn' 'wait 2.5' 'state' >"$work/claim.drive"

mkdir "$work/base"
drive_in "$work/base" "$work/base.drive" >"$work/base.out" 2>&1 || fail "the first launch failed:" "$work/base.out"
clone "$work/base" "$work/again"
drive_in "$work/again" "$work/look.drive" >"$work/again.out" 2>&1 || fail "a launch failed:" "$work/again.out"
read -r coins0 rows0 < <(figures "$work/again.out") || fail "a launch printed no state" "$work/again.out"

clone "$work/base" "$work/whole"
start=$(date +%s.%N)
drive_in "$work/whole" "$work/claim.drive" >"$work/whole.out" 2>&1 || fail "the run to the claim failed:" "$work/whole.out"
length=$(echo "$(date +%s.%N) - $start" | bc)
read -r coins1 rows1 < <(figures "$work/whole.out") || fail "the whole run printed no state" "$work/whole.out"
[ "$rows0" = - ] && [ "$rows1" = 1 ] && [ "$coins1" -gt "$coins0" ] ||
    fail "the run did not collect the first row alone ($coins0 $rows0 -> $coins1 $rows1)" "$work/whole.out"

kill_one() {  # run number
    local data="$work/run$1" at
    clone "$work/base" "$data"
    # Mostly after the launch, where the tasks open and the row is collected; runs side by side go slower than the
    # one that was timed, so the range reaches past its end.
    at=$(python3 -c "import random; print(f'{random.uniform(0.4 * $length, 1.3 * $length):.3f}')")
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
        "$coins0 $rows0") verdict=uncollected ;;
        "$coins1 $rows1") verdict=collected ;;
    esac
    echo "${verdict:-LOST} run $1 killed at $at s of $length: coins rows $found" >"$data.result"
}

kill_all
lost=$(losses 'uncollected|collected' | wc -l)
echo "the first task's coins: $runs runs killed at random, $(count uncollected) before the row was saved," \
    "$(count collected) after it; $lost lost or paid twice"
[ "$lost" -eq 0 ] || { losses 'uncollected|collected' >&2; exit 1; }
