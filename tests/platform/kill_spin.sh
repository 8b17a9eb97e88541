#!/usr/bin/env bash
# A spin of the wheel is paid with its count. Past level 20, with the day's sign-in taken and the wheel closed once,
# the driver opens the wheel from the main screen, spins the free spin and collects it, and is killed with SIGKILL
# at a random instant, run after run. The next launch of each killed game must find the day's spins either unspent
# with nothing paid, or one spent with exactly its prize: never the prize without the spin, the spin without the
# prize, nor the prize twice.
#
#   kill_spin.sh DRIVE [RUNS] [JOBS]
#
# Prints a line of figures; exits 1 on a loss. The cup rank is out of season, so that its window does not pop up.
set -uo pipefail
source "$(dirname "$0")/kill_lib.sh"
claim_setup "$@"
# The last state line of a run's output, as "purse spins": the purse is the coins, every booster's count and the
# boosters given for a time, as a prize may be any of them.
figures() {
    state_of "$1" '(str(s["coins"]) + "/" + ",".join(f"{k}:{v}" for k, v in sorted(s["boosters"].items())) + "/" +
        ",".join(sorted(k for k, v in s["boostersEndless"].items() if v > 0)) + " " + str(s["spin"]["today"]))'
}

printf '%s\n' "${new_player[@]}" 'wait 3' \
    'reach 21' 'season cup 2 -7200 -3600' 'restart' 'until DailySignAlert/Root/GetBtn' 'wait 3' \
    'tap DailySignAlert/Root/GetBtn' 'until SpinAlert/Root/CloseBtn' 'wait 1' 'tap SpinAlert/Root/CloseBtn' 'wait 2' \
    'state' >"$work/base.drive"
printf '%s\n' 'until MainSceneUI' 'wait 1' 'state' >"$work/look.drive"
printf '%s\n' 'until MainSceneUI' 'wait 3' 'tap SpinBtn' 'until SpinAlert/Root/Buttons/FreeSpin' 'wait 1.5' \
    'tap SpinAlert/Root/Buttons/FreeSpin' 'until SpinAlert/Root/Buttons/Collect' 'wait 1' \
    'tap SpinAlert/Root/Buttons/Collect' 'wait 2.5' 'state' >"$work/claim.drive"

before=unspent after=spent marks=spins
# Mostly after the launch, where the wheel opens, turns and is collected.
kill_from=0.4 kill_to=1.3
measure_claim
[ "$marks0" = 0 ] && [ "$marks1" = 1 ] && [ "$coins1" != "$coins0" ] ||
    fail "the run did not spend the free spin alone ($coins0 $marks0 -> $coins1 $marks1)" "$work/whole.out"
kill_claims "the wheel's free spin" "the spin"
