#!/usr/bin/env bash
# The developer and release drivers play one game: each level below, from a new player's first launch with one seed,
# is played by the bot for some moves, and both drivers must print the same state after it (board, moves, goals and
# where the random generators stand). A developer build may check and log more, never play otherwise.
set -uo pipefail
dev=$1
release=$2
moves=12
levels=(37 levels/examples/ClockworkBoxes levels/examples/Candies levels/examples/Ghosts levels/examples/Phones
        levels/examples/Trains levels/examples/CatBoxes levels/examples/NeonLights levels/examples/Umbrellas
        levels/examples/Exits levels/examples/TopHats levels/examples/CottonCandy levels/examples/ShoeBoxes
        levels/examples/Photo levels/examples/FlowerFloor levels/examples/SpecialsBoard)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

states() {  # drive name level-index level
    local data="$work/$2.$3.data"
    mkdir -p "$data"
    printf 'play %s\nautoplay %s\nstate\n' "$4" "$moves" >"$work/$3.drive"
    SDL_AUDIODRIVER=dummy "$1" --seed 11 --data-dir "$data" script "$work/$3.drive" >"$work/$2.$3.out" 2>&1 ||
        { echo "the $2 driver failed on $4:" >&2; tail -20 "$work/$2.$3.out" >&2; return 1; }
    # The frame-rate overlay is the developer build's own, so its switch is left out of what must match.
    grep '^{' "$work/$2.$3.out" | tail -1 | python3 -c '
import json, sys
s = json.loads(sys.stdin.read())
s.get("screenshots", {}).pop("fps", None)
print(json.dumps(s, sort_keys=True))'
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
exit "$failed"
