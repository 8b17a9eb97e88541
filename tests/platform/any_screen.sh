#!/usr/bin/env bash
# A seeded game does not depend on the screen it is drawn on. Each play below, from a new player's first launch with
# one seed, ends in the same state (cells and their layers, moves, goals, where the random generators stand, coins and
# stars) on a 16:9 phone, a taller phone and a 4:3 tablet, whose board is drawn smaller; and an eleven-row level
# played in the level editor's test play, which draws its board smaller again to keep it below its button, ends as the
# same level played from the map. The plays are rich in what once timed itself by the drawn board: planes, blasts and
# their rings, rockets beside pieces, a picnic cloth's sweep, a cake's blast and a won level's bonus.
#
#   any_screen.sh DRIVE
set -uo pipefail
drive=$1
sizes=(1080x1920 1080x2400 1536x2048)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy LP_NUM_THREADS=1

# Level 12 brings the penguin, with its new-element window: closed by its button, and the board settled.
close_window="until UnlockElementAlert/CloseBtn;wait 1.5;tap UnlockElementAlert/CloseBtn;settle"
# name, then the script's steps joined by ';'
plays=(
    "won;play 1;autoplay;wait 18"
    "planes;play 37;autoplay 40"
    "cloth;play 102;autoplay 30"
    "cake;play 45;autoplay 30"
    "tall;until MainScene;settle;wait 2;reach 12;play 12;$close_window;autoplay 15"
)
test_play="tall_test_play;until MainScene;settle;wait 2;level-editor on;reach 12;start 12;wait 0.5"
test_play+=";tap GameStartAlert/Root/PlayBtn;until LevelEditScene;settle;wait 1"
test_play+=";tap LevelEditScene/Canvas_LevelEdit/MainPanel/SceneButtons/playBtn;until LevelScene;$close_window;autoplay 15"

# What the play decides, from the last state line.
outcome() {
    grep '^{' | tail -1 | python3 -c '
import json, sys
s = json.loads(sys.stdin.read())
print(json.dumps({k: s.get(k) for k in ("board", "layers", "steps", "goals", "random", "coins", "stars")}))'
}

run() {  # play, size
    local name=${1%%;*} run="$work/${1%%;*}.$2"
    mkdir -p "$run.data"
    { tr ';' '\n' <<<"${1#*;}"; echo state; } >"$run.drive"
    "$drive" --seed 11 --size "$2" --data-dir "$run.data" script "$run.drive" >"$run.log" 2>&1 ||
        { echo "$name at $2 failed:" >&2; tail -20 "$run.log" >&2; return 1; }
    outcome <"$run.log" >"$run.state"
}

same() {  # label, reference state, other state
    cmp -s "$2" "$3" && return 0
    echo "$1:"
    python3 - "$2" "$3" <<'PY'
import json, sys
a, b = (json.load(open(name)) for name in sys.argv[1:])
for key in a:
    if a[key] != b[key]:
        print(f"  {key}: {json.dumps(a[key])[:200]}")
        print(f"  {' ' * len(key)}  {json.dumps(b[key])[:200]}")
PY
    return 1
}

failed=0
for play in "${plays[@]}"; do
    name=${play%%;*}
    pids=()
    for size in "${sizes[@]}"; do
        run "$play" "$size" &
        pids+=($!)
    done
    for pid in "${pids[@]}"; do wait "$pid" || exit 1; done
    for size in "${sizes[@]:1}"; do
        same "$name plays otherwise at $size than at ${sizes[0]}" "$work/$name.${sizes[0]}.state" \
            "$work/$name.$size.state" || failed=1
    done
done

run "$test_play" "${sizes[0]}" || exit 1
grep -q "shrinks to" "$work/tall_test_play.${sizes[0]}.log" ||
    { echo "the test play did not draw the tall board smaller: nothing to compare"; exit 1; }
same "the test play of level 12 plays otherwise than the level from the map" "$work/tall.${sizes[0]}.state" \
    "$work/tall_test_play.${sizes[0]}.state" || failed=1

[ "$failed" = 0 ] && echo "${#plays[@]} plays the same on ${sizes[*]}, and the test play of a tall board as its level"
exit "$failed"
