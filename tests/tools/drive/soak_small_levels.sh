#!/usr/bin/env bash
# The levels named play clean under the soak's bot on two seeds: every swap it makes is taken, the board keeps a
# swap, and nothing is left off its cell or logs an error. With --reached first, each as a player who has just
# unlocked it.
set -uo pipefail
drive=$1
shift
reached=()
if [ "${1:-}" = --reached ]; then
    reached=(--reached)
    shift
fi
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
levels=$(IFS=,; echo "$*")
"$drive" --data-dir "$data" --seed 1 soak --levels "$levels" --seeds 2 "${reached[@]}" 2> >(grep '^soak:' >&2) | grep -v '^\['
