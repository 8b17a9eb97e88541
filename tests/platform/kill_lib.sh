# What the kill tests share: sourced by kill_*.sh after they set `drive`, `runs`, `jobs` and `work`, or before
# `claim_setup` sets them.
#
# A kill test makes one data folder before the thing it guards, runs a script from copies of it, kills each run with
# SIGKILL at a random instant, launches the game again on what the kill left, and sorts what that launch found into
# the outcomes the test allows; anything else is a loss.

# A copy of a data folder. The picture cache is shared through hard links (its files are replaced whole, never
# written again), so that a run costs no copy of it.
clone() {  # from, to
    mkdir "$2"
    for item in "$1"/*; do
        if [ -d "$item" ]; then cp -al "$item" "$2/"; else cp "$item" "$2/"; fi
    done
}

fail() {  # message, [output to show]
    echo "$1" >&2
    [ -n "${2:-}" ] && tail -20 "$2" >&2
    exit 1
}

# Prints a Python expression over `s`, the last state line of a run's output; false when the run printed none.
state_of() {  # output, expression
    python3 -c '
import json, sys
lines = [l for l in open(sys.argv[1], encoding="utf-8") if l.startswith("{")]
if not lines: sys.exit(1)
s = json.loads(lines[-1])
print(eval(sys.argv[2]))' "$1" "$2"
}

# Runs `kill_one N` (or the function named) for N in 1..runs, `jobs` at a time; each writes its verdict line to
# "$work/runN.result".
kill_all() {  # [function]
    for run in $(seq 1 "$runs"); do
        "${1:-kill_one}" "$run" &
        while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n; done
    done
    wait
    local written
    written=$(find "$work" -maxdepth 1 -name 'run*.result' | wc -l)
    # A run that ended without its verdict (a slip of the test itself) would otherwise count as nothing.
    [ "$written" -eq "$runs" ] || fail "only $written of $runs runs gave a verdict"
    cat "$work"/run*.result >"$work/results"
}

# How many runs ended with a verdict; and the lines that are none of the allowed ones (the losses).
count() { grep -c "^$1 " "$work/results"; }
losses() {  # allowed verdicts as an extended pattern, e.g. 'claimed|unclaimed'
    grep -vE "^($1) " "$work/results"
}

# The claim tests: each sets `drive_in` (data folder, script) and `figures` (a run's output -> "coins marks", the marks
# being the claimed rows), and writes base.drive (up to the claim), look.drive (a launch that prints the state) and
# claim.drive into $work, then sets what the two allowed outcomes are called (`before`, `after`), the word for its marks
# (`marks`) and the range of kill times as factors of a whole run's length (`kill_from`, `kill_to`).

# Makes the base folder and reads the figures before the claim (coins0 marks0) and after a whole run of it (coins1
# marks1), timing that run (length).
measure_claim() {
    mkdir "$work/base"
    drive_in "$work/base" "$work/base.drive" >"$work/base.out" 2>&1 || fail "the first launch failed:" "$work/base.out"
    clone "$work/base" "$work/again"
    drive_in "$work/again" "$work/look.drive" >"$work/again.out" 2>&1 || fail "a launch failed:" "$work/again.out"
    read -r coins0 marks0 < <(figures "$work/again.out") || fail "a launch printed no state" "$work/again.out"

    clone "$work/base" "$work/whole"
    local start
    start=$(date +%s.%N)
    drive_in "$work/whole" "$work/claim.drive" >"$work/whole.out" 2>&1 ||
        fail "the run to the claim failed:" "$work/whole.out"
    length=$(echo "$(date +%s.%N) - $start" | bc)
    read -r coins1 marks1 < <(figures "$work/whole.out") || fail "the whole run printed no state" "$work/whole.out"
}

# One run of claim.drive killed at a random instant, then a launch on what the kill left, sorted by its figures.
kill_claim() {  # run number
    local data="$work/run$1" at
    clone "$work/base" "$data"
    # Runs side by side go slower than the one that was timed, so the range reaches past its end.
    at=$(python3 -c "import random; print(f'{random.uniform($kill_from * $length, $kill_to * $length):.3f}')")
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
        "$coins0 $marks0") verdict=$before ;;
        "$coins1 $marks1") verdict=$after ;;
    esac
    echo "${verdict:-LOST} run $1 killed at $at s of $length: coins $marks $found" >"$data.result"
}

# Kills every run and prints the line of figures; exits 1 on a loss.
kill_claims() {  # what was claimed, what its saving is called
    kill_all kill_claim
    local lost
    lost=$(losses "$before|$after" | wc -l)
    echo "$1: $runs runs killed at random, $(count "$before") before $2 was saved, $(count "$after") after it;" \
        "$lost lost or paid twice"
    [ "$lost" -eq 0 ] || { losses "$before|$after" >&2; exit 1; }
}

# The start of a claim test: its arguments (DRIVE [RUNS] [JOBS]), a scratch folder removed at exit, no sound, and
# `drive_in`, which plays a script on a data folder with the driver's first seed.
claim_setup() {
    drive=$1
    runs=${2:-12}
    jobs=${3:-1}
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    export SDL_AUDIODRIVER=dummy
}
drive_in() {  # data folder, script
    "$drive" --seed 1 --data-dir "$1" script "$2"
}
# A new player's first launch: the launch story skipped with the heroine dressed, and the main screen reached.
new_player=('until MainSceneUI' 'until StoryLaunchAlert/SkipBtn' 'dress-guide 8 -' 'wait 0.5'
    'tap StoryLaunchAlert/SkipBtn' 'until StorySceneAlert/ContinueBtn' 'tap StorySceneAlert/ContinueBtn')

# One run of a won level's kill test, from a copy of the base folder: odd runs kill `win.drive` at a random instant
# within `length` seconds of its start, even runs within SPAN seconds of the win (`until_won` waits for it); the game
# is then launched again on what the kill left, into "$data.look". Sets the caller's `data`, `at` and `from` (start or
# win); returns 1, with
# the run's result written, when that launch failed.
kill_through_win() {  # run number, span after the win, [the driver's options before --data-dir...]
    data="$work/run$1" from=start
    local span=$length
    clone "$work/base" "$data"
    if [ $(($1 % 2)) -eq 0 ]; then span=$2 from=win; fi
    at=$(python3 -c "import random; print(f'{random.uniform(0, $span):.3f}')")
    # Started directly, so that the pid is the driver's own.
    "$drive" "${@:3}" --data-dir "$data" script "$work/win.drive" >"$data.play" 2>&1 &
    local pid=$!
    [ "$from" = win ] && until_won "$data.play" "$pid"
    sleep "$at"
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    if ! drive_in "$data" "$work/look.drive" >"$data.look" 2>&1; then
        echo "run $1 (killed at $at s): the launch after the kill failed" >"$data.result"
        rm -rf "$data"
        return 1
    fi
    rm -rf "$data"
}
