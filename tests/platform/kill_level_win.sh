#!/usr/bin/env bash
# A won level is saved whole. The driver plays a level to its win, through the bonus and the result window back to
# the main screen, and is killed with SIGKILL at a random instant, run after run. The next launch of each killed game
# must find the level either not won, or won with its star and every coin the win owed, and never more: a launch that
# finds the coins owed and not yet shown pays them (and says so), without the few the bonus itself adds. Half the runs
# are killed anywhere in the run, half in what follows the win, where there is most to lose.
#
#   kill_level_win.sh DRIVE [RUNS] [JOBS]
#
# CTest kills a few dozen runs; the long run is `kill_level_win.sh build/dev/velvetrow-drive 240 3`. KILL_LEVEL and
# KILL_SEED choose the level and the seed (the driver's bot must win it). Prints a line of figures; exits 1 on a loss.
set -uo pipefail
drive=$1
runs=${2:-24}
jobs=${3:-1}
level=${KILL_LEVEL:-2}
seed=${KILL_SEED:-1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy

source "$(dirname "$0")/kill_lib.sh"
drive_in() {  # data folder, script
    "$drive" --seed "$seed" --data-dir "$1" script "$2"
}
# The last state line of a run's output, as "maxLevel coins stars".
figures() { state_of "$1" '" ".join(str(s[k]) for k in ("maxLevel", "coins", "stars"))'; }

echo state >"$work/look.drive"
# A level that brings a new kind (a row of the new-element table) opens with its window, closed as a player does.
close_window=
if grep -q "^$level\^" "$(dirname "$0")/../../assets/tables/ElementGuide.table"; then
    close_window=$'until UnlockElementAlert/CloseBtn\nwait 1.5\ntap UnlockElementAlert/CloseBtn\nsettle'
fi
cat >"$work/win.drive" <<EOF
play $level
$close_window
autoplay
until LevelSucessAlert
wait 3
tap LevelSucessAlert/Root/Buttons/ContinueBtn
until MainSceneUI
wait 6
state
EOF

# The player before the level: launched once, with the level as the newest unlocked. A launch of it is "not won".
mkdir "$work/base"
printf 'reach %s\nstate\n' "$level" >"$work/base.drive"
drive_in "$work/base" "$work/base.drive" >"$work/base.out" 2>&1 || fail "the first launch failed:" "$work/base.out"
clone "$work/base" "$work/again"
drive_in "$work/again" "$work/look.drive" >"$work/again.out" 2>&1 || fail "a launch failed:" "$work/again.out"
read -r level0 coins0 stars0 < <(figures "$work/again.out") || fail "a launch printed no state" "$work/again.out"

# Waits until the run's output says that the level was won, or the run has ended; false then.
until_won() {  # output, pid
    until grep -q "level $level won:" "$1" 2>/dev/null; do
        kill -0 "$2" 2>/dev/null || return 1
        sleep 0.02
    done
}
now() { date +%s.%N; }
since() { python3 -c "import sys; print(f'{float(sys.argv[2]) - float(sys.argv[1]):.3f}')" "$1" "$(now)"; }

# One run to the end: what the win pays in all, what it owed when the bonus started, and how long the rest took.
clone "$work/base" "$work/whole"
start=$(now)
"$drive" --seed "$seed" --data-dir "$work/whole" script "$work/win.drive" >"$work/whole.out" 2>&1 &
whole=$!
until_won "$work/whole.out" "$whole" && won_at=$(now)
wait "$whole" || fail "the run to the win failed:" "$work/whole.out"
length=$(since "$start")
after_win=$(since "${won_at:-$start}")
read -r level1 coins1 stars1 < <(figures "$work/whole.out") || fail "the whole run printed no state" "$work/whole.out"
[ "$level1" -eq $((level0 + 1)) ] || fail "the bot did not win level $level with seed $seed" "$work/whole.out"
owed=$(grep -o "level $level won: [0-9]* coins owed" "$work/whole.out" | grep -o '[0-9]* coins' | grep -o '[0-9]*')
[ -n "$owed" ] || fail "the win did not log what it owes" "$work/whole.out"

# One killed run and the launch after it; prints what the launch found. Odd runs are killed at a random instant of
# the whole run, even ones at a random instant after the win, where there is most to lose.
kill_one() {  # run number
    local data at from
    kill_through_win "$1" "$after_win" --seed "$seed" || return
    local found paid=no
    found=$(figures "$data.look")
    grep -q "LevelCoins was owed .* paid now" "$data.look" && paid=yes
    local verdict
    case "$found" in
        "$level0 $coins0 $stars0") verdict=not-won ;;
        "$level1 $((coins0 + owed)) $stars1") [ "$paid" = yes ] && verdict=owed-paid-at-launch ;;&
        "$level1 $coins1 $stars1") [ "$paid" = no ] && verdict=paid ;;
    esac
    echo "${verdict:-LOST} run $1 killed $at s after its $from: level coins stars $found (owed paid at launch: $paid)" \
        >"$data.result"
}

kill_all
lost=$(losses 'not-won|owed-paid-at-launch|paid' | wc -l)
echo "level $level, seed $seed: $runs runs killed at random, $(count not-won) before the win was saved," \
    "$(count owed-paid-at-launch) during its bonus (its $owed owed coins paid at the next launch)," \
    "$(count paid) after the coins were paid; $lost lost or paid more"
[ "$lost" -eq 0 ] || { losses 'not-won|owed-paid-at-launch|paid' >&2; exit 1; }
