#!/usr/bin/env bash
# The soak of a level past the activities' gates, played as a player who has unlocked it, feeds them as a player's
# play does: each won play moves the weekly collection's count or stage and wins a cup, and a lost one moves neither.
set -uo pipefail
drive=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
level=30
line=$("$drive" --data-dir "$data" soak --levels "$level" --seeds 3 --reached 2>"$data/soak.err" | grep "\"level\":$level")
echo "$line"
[ -n "$line" ] || { echo "the soak gave no line for level $level"; tail -20 "$data/soak.err"; exit 1; }
python3 - "$data" "$level" "$line" <<'PY'
import json, pathlib, sqlite3, sys
data, level, line = pathlib.Path(sys.argv[1]), int(sys.argv[2]), json.loads(sys.argv[3])
if line["faults"]:
    sys.exit(f"the soak found {line['faults']} fault(s)")
wins = 0
for folder in sorted(data.glob("soak-seed-*")):
    db = sqlite3.connect(folder / "save.db")
    entry = dict(db.execute("select key, value from entries"))
    won = int(entry["A_MaxLevelId"]) > level
    collect = json.loads(entry["R_CollectionData"])
    cups = json.loads(entry["R_CupRankData2"])["cupNum"]
    moved = collect["curStageId"] > 1 or collect["curCount"] > 0
    print(f"{folder.name}: won {won}, collection stage {collect['curStageId']} count {collect['curCount']}, cups {cups}")
    if won != moved or won != (cups > 0):
        sys.exit(f"{folder.name}: a {'won' if won else 'lost'} play left the collection {'moved' if moved else 'still'}"
                 f" and {cups} cup(s)")
    wins += won
if wins == 0 or wins != line["wins"]:
    sys.exit(f"the soak counted {line['wins']} win(s), the saves show {wins}")
PY
