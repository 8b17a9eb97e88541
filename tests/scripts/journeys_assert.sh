#!/usr/bin/env bash
# Every journey asserts what it shows: a script that only plays and takes pictures passes whatever the pictures show,
# so each holds at least one `expect` or `expect-node` step.
set -uo pipefail
dir=$1
bare=$(for journey in "$dir"/*.drive; do grep -qE '^[[:space:]]*expect(-node)?[[:space:]]' "$journey" || basename "$journey"; done)
[ -z "$bare" ] || { echo "these journeys assert nothing (add expect or expect-node steps):"; echo "$bare"; exit 1; }
exit 0
