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
source "$(dirname "$0")/kill_lib.sh"
claim_setup "$@"
# The last state line of a run's output, as "coins claims".
figures() { state_of "$1" 'str(s["coins"]) + " " + (",".join(str(k) for k in s["pass"]["claims"]) or "-")'; }

printf '%s\n' "${new_player[@]}" 'wait 3' \
    'reach 1403' 'season pass 7 -60 86400' 'season water 0 -7200 -3600' 'season cup 2 -7200 -3600' 'restart' \
    'until DailySignAlert/Root/GetBtn' 'wait 3' 'tap DailySignAlert/Root/GetBtn' 'wait 2' 'state' >"$work/base.drive"
printf '%s\n' 'until MainSceneUI' 'wait 1' 'state' >"$work/look.drive"
# The pass is the right column's fifth button, under the fold of a 16:9 screen with a banner: scrolled up first.
printf '%s\n' 'until MainSceneUI' 'wait 3' 'drag WeekendBtn RemoveAdsBtn' 'wait 1' 'tap BattlePassBtn' 'until BattlePassGuideAlert' 'wait 2.5' \
    'tap BattlePassGuideAlert/Guide/Left/Card' 'wait 1' 'state' >"$work/claim.drive"

before=unclaimed after=claimed marks=claims
# Mostly after the launch, where the pass opens and the reward is collected.
kill_from=0.6 kill_to=1.5
measure_claim
[ "$marks1" = 1 ] && [ "$coins1" -gt "$coins0" ] || fail "the run did not collect the reward" "$work/whole.out"
kill_claims "the pass's first reward" "the claim"
