#!/usr/bin/env bash
# A level soaked by its file plays as the game plays it by its number: level 30 opens with a tutorial step that a
# level read under no number skipped, which made its file's figures another level's.
set -uo pipefail
drive=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
figures() { sed -e 's/^{"level":[^,]*,//'; }
byNumber=$("$drive" --data-dir "$data/number" soak --levels 30 --seeds 2 --moves 45 2>/dev/null | grep '"level":30' | figures)
byFile=$("$drive" --data-dir "$data/file" soak --levels levels/30 --seeds 2 --moves 45 2>/dev/null |
         grep '"level":"levels/30"' | figures)
echo "by number: $byNumber"
echo "by file:   $byFile"
[ -n "$byNumber" ] && [ -n "$byFile" ] || { echo "the soak gave no line for level 30"; exit 1; }
[ "$byNumber" = "$byFile" ] || { echo "the level's file plays another game than the level by its number"; exit 1; }
