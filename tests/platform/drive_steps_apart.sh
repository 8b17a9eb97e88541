#!/usr/bin/env bash
# What the driver asks of each feature (the *Drive.cpp beside it) is linked into the driver and not into the game:
# the driver holds the start-up registration of every such file, and the game holds none.
set -uo pipefail
game=$1 drive=$2 src=$3
inits() { nm "$1" | awk '$3 ~ /^_GLOBAL__sub_I_.*Drive\.cpp$/ { sub(/^_GLOBAL__sub_I_/, "", $3); print $3 }' | sort -u; }
files=$(find "$src" -name '*Drive.cpp' -printf '%f\n' | sort -u)
[ -n "$files" ] || { echo "no *Drive.cpp under $src"; exit 1; }
in_game=$(inits "$game")
[ -z "$in_game" ] || { echo "the game links the driver's files:"; echo "$in_game"; exit 1; }
missing=$(comm -23 <(echo "$files") <(inits "$drive"))
[ -z "$missing" ] || { echo "the driver lacks the registration of:"; echo "$missing"; exit 1; }
exit 0
