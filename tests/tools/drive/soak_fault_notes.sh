#!/usr/bin/env bash
# A fault on the soak's line says what it was, so that a long run whose log nobody kept still tells it: a level with
# a row too short for its board is a fault on every seed, told with its seed, its move and the error the game logged.
set -uo pipefail
drive=$1
source_level=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 - "$source_level" "$work/short.json" <<'PY'
import json, sys
level = json.load(open(sys.argv[1]))
level["FlexConfig"][3] = "1,2"
open(sys.argv[2], "w").write(json.dumps(level, indent=4))
PY
line=$("$drive" --data-dir "$work/data" soak --levels "$work/short.json" --seeds 2 2>/dev/null | grep '"level"')
echo "$line"
python3 - "$line" <<'PY' || exit 1
import json, sys
line = json.loads(sys.argv[1])
notes = line.get("fault_notes", [])
assert line["faults"] == 2 and len(notes) == 2, f"two faults with a note each, not {line['faults']} and {notes}"
for seed, note in zip((1, 2), notes):
    assert note.startswith(f"seed {seed}, move 0: "), f"the note names the seed and move: {note}"
    assert "FlexConfig: row 3 has 2 cells where the board has 9" in note, f"the note gives the error logged: {note}"
PY
