#!/usr/bin/env bash
# The bench runs every screen to the end and its last line carries every figure, each a number.
set -uo pipefail
drive=$1
out=$(mktemp)
trap 'rm -f "$out"' EXIT
"$drive" bench >"$out" 2>&1 || { echo "the bench failed:"; cat "$out"; exit 1; }
last=$(tail -n 1 "$out")
for key in update_p99_ms draw_calls_max frame_ms floor_ms sim_speed startup_ms peak_mb; do
    grep -Eq "\"$key\":[0-9][0-9.e+-]*[,}]" <<<"$last" || { echo "the last line has no number for $key: $last"; exit 1; }
done
echo "$last"
