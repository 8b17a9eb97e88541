#!/usr/bin/env bash
# A purchase is credited with its count. From the main screen the driver opens the coin store and buys the first
# pack of coins from the local store, and is killed with SIGKILL at a random instant, run after run. The next launch
# of each killed game must find the pack either not bought with no coins, or bought once with exactly its coins:
# never the coins without the count, the count without the coins, nor the coins twice.
#
#   kill_purchase.sh DRIVE [RUNS] [JOBS]
#
# Prints a line of figures; exits 1 on a loss.
set -uo pipefail
source "$(dirname "$0")/kill_lib.sh"
claim_setup "$@"
# The last state line of a run's output, as "coins times-bought".
figures() { state_of "$1" 'str(s["coins"]) + " " + str(s["shop"]["bought"].get("Coin_1", 0))'; }

printf '%s\n' "${new_player[@]}" 'wait 6' \
    'state' >"$work/base.drive"
printf '%s\n' 'until MainSceneUI' 'wait 1' 'state' >"$work/look.drive"
printf '%s\n' 'until MainSceneUI' 'wait 3' 'store pay' 'tap MainSceneUI/Root/TopHub/CoinBar' 'until CoinStoreAlert' \
    'wait 1' 'tap CoinStoreAlert/Page/DefaultList/Viewport/Content/CoinStoreCardItem_Coin/Card/BuyBtn' \
    'until PayResultAlert' 'wait 0.5' 'state' >"$work/claim.drive"

before=unbought after=bought marks=bought
# Mostly after the launch, where the store opens and the pack is bought.
kill_from=0.4 kill_to=1.3
measure_claim
[ "$marks0" = 0 ] && [ "$marks1" = 1 ] && [ "$coins1" -gt "$coins0" ] ||
    fail "the run did not buy the pack once ($coins0 $marks0 -> $coins1 $marks1)" "$work/whole.out"
kill_claims "the coin pack" "the purchase"
