#!/usr/bin/env bash
# A returning player's cold start, for the bench: a save past the launch story (its window skipped, the first story
# scene seen) with no picture cache, as after a reinstall whose save comes back or an update that changes the art.
# The main screen's first frame then draws the room, the model in her clothes and the main screen's buttons, where a
# new player's is the launch story's. Prints the bench's last line for that launch and then for a warm one.
# Arguments: the release driver, then any options for its bench (--only main by default).
set -uo pipefail
drive=$(realpath "$1")
shift
options=("$@")
[ ${#options[@]} -gt 0 ] || options=(--only main)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
"$drive" --data-dir "$work/data" script - >"$work/story.txt" 2>&1 <<'STEPS' || { grep '\[error\]' "$work/story.txt" | head -5 >&2; exit 1; }
until MainScene
until StoryLaunchAlert/SkipBtn
dress-guide 8 -
wait 0.5
tap StoryLaunchAlert/SkipBtn
until StorySceneAlert/ContinueBtn
tap StorySceneAlert/ContinueBtn
wait 6
expect /windows ["DressSceneUI","MainSceneUI"]
STEPS
rm -rf "$work/data/cache"
for launch in cold warm; do
    "$drive" --data-dir "$work/data" bench "${options[@]}" >"$work/bench.txt" 2>&1 || { cat "$work/bench.txt" >&2; exit 1; }
    echo "$launch $(tail -n 1 "$work/bench.txt")"
done
