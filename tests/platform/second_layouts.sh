#!/usr/bin/env bash
# The second layouts of the level-layout test play clean: the release driver's soak plays each of them on two seeds as
# a player of the second group meets it (a developer build always plays the first layouts), and every play must be
# of the second layout and end with no fault. The first layouts are soaked by the developer build's ctest.
set -uo pipefail
drive=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
levels=$(cd "$here/../../assets/levels/Level_B" && ls -- *.json | sed 's/\.json$//' | sort -n | paste -sd,)
[ -n "$levels" ] || { echo "no second layout found beside the levels" >&2; exit 1; }
count=$(tr ',' '\n' <<<"$levels" | wc -l)
SDL_AUDIODRIVER=dummy LP_NUM_THREADS=2 "$drive" --data-dir "$work/data" --seed 1 soak --levels "$levels" --seeds 2 \
    --layout-group 1 >"$work/lines" 2>"$work/log"
status=$?
# A line of a level whose plays were not all of its second layout, or that met a fault.
wrong=$(grep '"level"' "$work/lines" | grep -v '"faults":0,"second_layout":2,')
if [ $status -ne 0 ] || [ -n "$wrong" ] || [ "$(grep -c '"level"' "$work/lines")" -ne "$count" ]; then
    echo "a second layout did not play clean as the second group's players meet it:" >&2
    printf '%s\n' "$wrong" >&2
    grep '^soak:' "$work/log" | tail -20 >&2
    exit 1
fi
echo "the release build plays the $count second layouts clean on two seeds each"
