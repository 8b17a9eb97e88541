#!/usr/bin/env bash
# A long seeded autoplay on a level rich in obstacles ends in one known board and save, whether the driver draws its
# frames or not: a change in how pieces fall, match, spawn or draw at random shows here at once. When such a change
# is meant, run this with --print and put the new hash below, saying why in the commit. The developer and release
# drivers both end in this hash (./check runs it on each): a developer build may check and log more, never play otherwise.
set -uo pipefail
drive=$1
expected=8af86cdbf786b0d69f4bd55ccf42d4785cfc3fb13a4d10f052ebb7459cdd24a2
level=${DETERMINISM_LEVEL:-37}
moves=40
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The same moves, once headless and once with a picture after every ten.
{ echo "play $level"; echo "autoplay $moves"; echo state; } >"$work/plain.drive"
{ echo "play $level"; for i in 1 2 3 4; do echo "autoplay $((moves / 4))"; echo "shot $work/drawn$i.png"; done; echo state; } \
    >"$work/drawn.drive"

hash_of() {  # run name
    local data="$work/$1.data"
    mkdir -p "$data"
    SDL_AUDIODRIVER=dummy "$drive" --seed 11 --data-dir "$data" script "$work/$1.drive" >"$work/$1.out" 2>&1 ||
        { echo "the $1 run failed:" >&2; tail -30 "$work/$1.out" >&2; return 1; }
    python3 - "$work/$1.out" "$data/save.db" <<'PY'
import hashlib, json, sqlite3, sys
state = [l for l in open(sys.argv[1], encoding="utf-8") if l.startswith("{")][-1]
board = json.loads(state)
digest = hashlib.sha256(json.dumps([board.get("board"), board.get("steps"), board.get("goals"), board.get("random")]).encode())
db = sqlite3.connect(sys.argv[2])
# An install's account id is its own whatever the seed, so that two installs never share a cloud document.
install_own = {"AccountId", "A_AccountId"}
for table, in db.execute("select name from sqlite_master where type='table' order by name"):
    for row in db.execute(f'select * from "{table}" order by 1'):
        if table == "entries" and row[0] in install_own:
            continue
        digest.update(repr(row).encode())
print(digest.hexdigest())
PY
}

plain=$(hash_of plain) || exit 1
drawn=$(hash_of drawn) || exit 1
[ "${2:-}" = "--print" ] && { echo "$plain"; exit 0; }
[ "$plain" = "$drawn" ] || { echo "drawing the frames changed the game: $plain headless, $drawn drawn"; exit 1; }
[ "$plain" = "$expected" ] || { echo "level $level after $moves moves ends in $plain, not the known $expected"; exit 1; }
echo "level $level after $moves moves: $plain, drawn or not"
