#!/usr/bin/env bash
# The developer and release drivers play one game: each level below, from a new player's first launch with one seed,
# is played by the bot for some moves, and both drivers must print the same state after it (board, moves, goals and
# where the random generators stand). Then both play same_game_screens.drive, the main screen over the dressing room, the
# merge board and a level past the activities' gates, where the screens' timers run beside what is dealt and paid,
# and must print the same states step for step. A developer build may check and log more, never play otherwise.
set -uo pipefail
dev=$1
release=$2
moves=12
levels=(37 levels/examples/ClockworkBoxes levels/examples/Candies levels/examples/Ghosts levels/examples/Phones
        levels/examples/Trains levels/examples/CatBoxes levels/examples/NeonLights levels/examples/Umbrellas
        levels/examples/Exits levels/examples/TopHats levels/examples/CottonCandy levels/examples/ShoeBoxes
        levels/examples/Photo levels/examples/FlowerFloor levels/examples/SpecialsBoard)
screens=$(dirname "$0")/same_game_screens.drive
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The state lines of a run, less what is the developer build's own: the frame-rate overlay's switch.
comparable() {
    grep '^{' | python3 -c '
import json, sys
for line in sys.stdin:
    s = json.loads(line)
    s.get("screenshots", {}).pop("fps", None)
    print(json.dumps(s, sort_keys=True))'
}

states() {  # drive name level-index level
    local data="$work/$2.$3.data"
    mkdir -p "$data"
    printf 'play %s\nautoplay %s\nstate\n' "$4" "$moves" >"$work/$3.drive"
    SDL_AUDIODRIVER=dummy "$1" --seed 11 --data-dir "$data" script "$work/$3.drive" >"$work/$2.$3.out" 2>&1 ||
        { echo "the $2 driver failed on $4:" >&2; tail -20 "$work/$2.$3.out" >&2; return 1; }
    comparable <"$work/$2.$3.out" | tail -1
}

screen_states() {  # drive name
    local data="$work/$2.screens.data"
    mkdir -p "$data"
    SDL_AUDIODRIVER=dummy "$1" --seed 11 --data-dir "$data" script "$screens" >"$work/$2.screens.out" 2>&1 ||
        { echo "the $2 driver failed on the screens' script:" >&2; tail -20 "$work/$2.screens.out" >&2; return 1; }
    comparable <"$work/$2.screens.out"
}

failed=0
for i in "${!levels[@]}"; do
    level=${levels[$i]}
    states "$dev" dev "$i" "$level" >"$work/dev.$i.state" &
    dev_run=$!
    states "$release" release "$i" "$level" >"$work/release.$i.state" || exit 1
    wait "$dev_run" || exit 1
    a=$(cat "$work/dev.$i.state")
    b=$(cat "$work/release.$i.state")
    [ -n "$a" ] || { echo "the developer driver printed no state on $level"; exit 1; }
    if [ "$a" != "$b" ]; then
        echo "$level plays otherwise in the two builds:"
        diff <(echo "$a" | python3 -m json.tool) <(echo "$b" | python3 -m json.tool) | head -40
        failed=1
    fi
done
[ "$failed" = 0 ] && echo "${#levels[@]} levels after $moves moves: the same game in both builds"

screen_states "$dev" dev >"$work/dev.screens.state" &
dev_run=$!
screen_states "$release" release >"$work/release.screens.state" || exit 1
wait "$dev_run" || exit 1
count=$(wc -l <"$work/dev.screens.state")
[ "$count" -gt 0 ] || { echo "the developer driver printed no state on the screens' script"; exit 1; }
python3 - "$work/dev.screens.state" "$work/release.screens.state" <<'PY' || failed=1
import json, sys
dev, release = (open(name).read().splitlines() for name in sys.argv[1:])
if len(dev) != len(release):
    sys.exit(f"the screens' script printed {len(dev)} states in the developer build, {len(release)} in the release one")
for step, (a, b) in enumerate(zip(dev, release), 1):
    if a == b:
        continue
    a, b = json.loads(a), json.loads(b)
    keys = sorted(k for k in set(a) | set(b) if a.get(k) != b.get(k))
    print(f"the screens' script plays otherwise in the two builds at its state {step}:")
    for k in keys:
        print(f"  {k}: developer {json.dumps(a.get(k))[:300]}")
        print(f"  {k}: release   {json.dumps(b.get(k))[:300]}")
    sys.exit(1)
print(f"the screens' script: the same {len(dev)} states in both builds")
PY
exit "$failed"
