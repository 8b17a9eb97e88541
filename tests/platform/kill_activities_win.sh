#!/usr/bin/env bash
# What a won level gives the activities is saved with the win. Past every gate on the shipped online answer, with
# the water race joined, the driver wins level 2 and plays on to its result, run after run, each killed with SIGKILL
# at a random instant. The next launch of each killed game must find the level either not won (its star, the pass's
# points, the cup's cups, the merge kits, the race's stage and the weekly collection all as before), or won with every
# one of them: the collection with at least what the win itself counted and at most what the whole run counted, as
# what the bonus clears is added when the bonus ends. Half the runs are killed during the bonus, where a gain counted
# only at its end would be lost.
#
#   kill_activities_win.sh DRIVE [RUNS] [JOBS]
#
# Prints a line of figures; exits 1 on a loss.
set -uo pipefail
drive=$1
runs=${2:-12}
jobs=${3:-1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy

source "$(dirname "$0")/kill_lib.sh"
drive_in() {  # data folder, script
    "$drive" --data-dir "$1" script "$2"
}
# The last state line of a run's output, as "stars pass cups kits race stage count" (the pass as level x 1000 +
# points, the collection's stage and count).
figures() {
    state_of "$1" '" ".join(str(v) for v in (s["stars"], s["pass"]["level"] * 1000 + s["pass"]["points"],
        s["cup"]["cups"], s["merge"]["items"], s["water"]["stage"], s["collect"]["stage"], s["collect"]["count"]))'
}

cat >"$work/base.drive" <<'DRIVE'
until MainSceneUI
until StoryLaunchAlert/SkipBtn
dress-guide 8 -
wait 0.5
tap StoryLaunchAlert/SkipBtn
until StorySceneAlert/ContinueBtn
tap StorySceneAlert/ContinueBtn
wait 3
reach 1500
restart
until MainSceneUI
until DailySignAlert/Root/GetBtn
wait 3
tap DailySignAlert/Root/GetBtn
until WaterChallengeJoinAlert/Root/Start/PlayBtn
wait 1
tap WaterChallengeJoinAlert/Root/Start/PlayBtn
until WaterChallengeJoinAnimAlert
wait 6
tap WaterChallengeJoinAnimAlert/CloseBtn
until WaterChallengeGuideView/SkipBtn
tap WaterChallengeGuideView/SkipBtn
until WaterChallengeAlert/Root/TapCatcher
wait 0.5
tap WaterChallengeAlert/Root/TapCatcher
until MergeStartAlert/Root/CloseBtn
wait 1
tap MergeStartAlert/Root/CloseBtn
wait 3
state
DRIVE
printf 'until MainSceneUI\nwait 5\nstate\n' >"$work/look.drive"
# The win alone: the bot's last move wins, and a second into the bonus nothing its cascades clear is counted yet.
printf 'play 2\nsettle\nautoplay\nwait 1\nstate\n' >"$work/at_win.drive"
cat >"$work/win.drive" <<'DRIVE'
play 2
settle
autoplay
until LocalAdPanel
wait 6
until LevelSucessAlert/Root/Buttons/ContinueSmallBtn
wait 1
tap LevelSucessAlert/Root/Buttons/ContinueSmallBtn
until WaterChallengeAlert/Root/TapCatcher
wait 2
state
DRIVE

mkdir "$work/base"
drive_in "$work/base" "$work/base.drive" >"$work/base.out" 2>&1 || fail "the first launch failed:" "$work/base.out"
clone "$work/base" "$work/again"
drive_in "$work/again" "$work/look.drive" >"$work/again.out" 2>&1 || fail "a launch failed:" "$work/again.out"
before=$(figures "$work/again.out") || fail "a launch printed no state" "$work/again.out"
clone "$work/base" "$work/win"
drive_in "$work/win" "$work/at_win.drive" >"$work/win.out" 2>&1 || fail "the win failed:" "$work/win.out"
read -r _ _ _ _ _ stageW countW < <(figures "$work/win.out") || fail "the win printed no state" "$work/win.out"

# Waits until the run's output holds a line, or the run has ended; false then.
until_line() {  # pattern, output, pid
    until grep -q "$1" "$2" 2>/dev/null; do
        kill -0 "$3" 2>/dev/null || return 1
        sleep 0.01
    done
}
until_won() { until_line "level 2 won:" "$@"; }
now() { date +%s.%N; }
since() { python3 -c "import sys; print(f'{float(sys.argv[2]) - float(sys.argv[1]):.3f}')" "$1" "$(now)"; }

# One run to the result, timed from its start, and the bonus from the win to the result window.
clone "$work/base" "$work/whole"
start=$(now)
"$drive" --data-dir "$work/whole" script "$work/win.drive" >"$work/whole.out" 2>&1 &
whole=$!
until_won "$work/whole.out" "$whole" && won_at=$(now)
until_line "alert Add:LevelSucessAlert" "$work/whole.out" "$whole" && bonus=$(since "${won_at:-$start}")
wait "$whole" || fail "the run to the result failed:" "$work/whole.out"
length=$(since "$start")
read -r stars0 pass0 cups0 kits0 race0 _ _ <<<"$before"
read -r stars1 pass1 cups1 kits1 race1 stage1 count1 < <(figures "$work/whole.out") ||
    fail "the whole run printed no state" "$work/whole.out"
[ "$stars1" -gt "$stars0" ] && [ "$pass1" -gt "$pass0" ] && [ "$cups1" -gt "$cups0" ] && [ "$kits1" -gt "$kits0" ] &&
    [ "$race1" -gt "$race0" ] || fail "the win did not feed every activity" "$work/whole.out"

# One killed run and the launch after it. Odd runs are killed at a random instant of the whole run, even ones at a
# random instant of the bonus, between the win and its result.
kill_one() {  # run number
    local data at from
    kill_through_win "$1" "${bonus:-$length}" || return
    local found verdict="" stars pass cups kits race stage count
    found=$(figures "$data.look")
    read -r stars pass cups kits race stage count <<<"$found"
    if [ "$found" = "$before" ]; then
        verdict=not-won
    elif [ "$stars $pass $cups $kits $race" = "$stars1 $pass1 $cups1 $kits1 $race1" ] &&
        [ $((stage * 100000 + count)) -ge $((stageW * 100000 + countW)) ] &&
        [ $((stage * 100000 + count)) -le $((stage1 * 100000 + count1)) ]; then
        verdict=won
    fi
    echo "${verdict:-LOST} run $1 killed $at s after its $from: stars pass cups kits race stage count $found" \
        >"$data.result"
}

kill_all
lost=$(losses 'not-won|won' | wc -l)
echo "activities of level 2: $runs runs killed at random, $(count not-won) before the win was saved," \
    "$(count won) after it (the bonus lasting ${bonus:-?} s); $lost lost or paid more (before: $before;" \
    "the win counts the collection at $stageW/$countW, the whole run at $stage1/$count1)"
[ "$lost" -eq 0 ] || { losses 'not-won|won' >&2; exit 1; }
