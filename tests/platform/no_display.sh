#!/usr/bin/env bash
# With no display the game does not run unseen: it says why in plain words and ends with a failure.
set -uo pipefail
game=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy timeout 20 "$game" --data-dir "$data" >"$data/log" 2>&1
status=$?
cat "$data/log"
[ "$status" -ne 0 ] && [ "$status" -ne 124 ] || { echo "expected a failure, got exit status $status"; exit 1; }
grep -q "no display was found" "$data/log" || { echo "no clear message"; exit 1; }
