#!/usr/bin/env bash
# The bench runs every screen to the end and its last line carries every figure, each a number. No screen it
# measures takes more than 40 draw calls in a frame, and a level (the pairs are levels too) no more than 25.
set -uo pipefail
drive=$1
out=$(mktemp)
trap 'rm -f "$out"' EXIT
"$drive" bench >"$out" 2>&1 || { echo "the bench failed:"; cat "$out"; exit 1; }
last=$(tail -n 1 "$out")
for key in update_p99_ms draw_calls_max frame_ms floor_ms white_floor_ms sim_speed startup_ms peak_mb; do
    grep -Eq "\"$key\":[0-9][0-9.e+-]*[,}]" <<<"$last" || { echo "the last line has no number for $key: $last"; exit 1; }
done
over=0
while IFS= read -r line; do
    screen=$(sed -n 's/.*"scenario":"\([^"]*\)".*/\1/p' <<<"$line")
    [[ -n $screen ]] || continue
    calls=$(sed -n 's/.*"draw_calls_max":\([0-9]*\).*/\1/p' <<<"$line")
    case $screen in
        level | ball_pair | bomb_pair) limit=25 ;;
        *) limit=40 ;;
    esac
    if ((calls > limit)); then
        echo "the $screen screen takes $calls draw calls in a frame, over its $limit: $line"
        over=1
    fi
done < <(grep '^{' "$out")
((over == 0)) || exit 1
echo "$last"
