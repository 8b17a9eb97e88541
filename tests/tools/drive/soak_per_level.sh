#!/usr/bin/env bash
# What the soak says of a level is the level's own: played after another level in the same run, it gives exactly
# what it gives alone (moves left and all), since no winning streak, progress or random draw carries over.
set -uo pipefail
drive=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
level=levels/examples/Trains
alone=$("$drive" --data-dir "$data/alone" soak --levels "$level" --seeds 2 2>/dev/null | grep "\"$level\"")
after=$("$drive" --data-dir "$data/after" soak --levels "levels/examples/Barriers,$level" --seeds 2 2>/dev/null |
        grep "\"$level\"")
echo "alone: $alone"
echo "after: $after"
[ -n "$alone" ] || { echo "the soak gave no line for $level"; exit 1; }
[ "$alone" = "$after" ] || { echo "the level's figures hang on the level played before it"; exit 1; }
