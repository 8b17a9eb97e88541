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
source "$(dirname "$0")/kill_lib.sh"
claim_setup "$@"
# The last state line of a run's output, as "coins collected-rows".
figures() { state_of "$1" 'str(s["coins"]) + " " + (",".join(str(k) for k in s["tasks"]["collected"]) or "-")'; }

printf '%s\n' "${new_player[@]}" 'wait 3' \
    'reach 50' 'season water 0 -7200 -3600' 'season cup 2 -7200 -3600' 'restart' \
    'until DailySignAlert/Root/GetBtn' 'wait 3' 'tap DailySignAlert/Root/GetBtn' \
    'until SpinAlert/Root/CloseBtn' 'wait 0.5' 'tap SpinAlert/Root/CloseBtn' 'wait 2' 'state' >"$work/base.drive"
printf '%s\n' 'until MainSceneUI' 'wait 1' 'state' >"$work/look.drive"
printf '%s\n' 'until MainSceneUI' 'wait 3' 'tap NewFriendTaskBtn' 'until NewFriendTaskAlert' 'wait 1.5' \
    'tap NewFriendTaskAlert/Root/List/Viewport/Content/Task1/RewardBtn' 'wait 2.5' 'state' >"$work/claim.drive"

before=uncollected after=collected marks=rows
# Mostly after the launch, where the tasks open and the row is collected.
kill_from=0.4 kill_to=1.3
measure_claim
[ "$marks0" = - ] && [ "$marks1" = 1 ] && [ "$coins1" -gt "$coins0" ] ||
    fail "the run did not collect the first row alone ($coins0 $marks0 -> $coins1 $marks1)" "$work/whole.out"
kill_claims "the first task's coins" "the row"
