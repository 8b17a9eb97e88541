#!/usr/bin/env bash
# A release driver reaches none of the developer's tools but the release-test panel behind its code: the journey
# beside this script plays it, with the code set for the game in its data folder.
set -uo pipefail
drive=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data"
printf '{"releaseTestCode": "velvet260417"}\n' >"$work/data/settings.json"
cd "$work"
SDL_AUDIODRIVER=dummy "$drive" --data-dir "$work/data" script "$here/release_tools.drive" >"$work/out" 2>&1 ||
    { echo "the release driver reached a developer's tool, or missed the release-test panel:" >&2
      tail -30 "$work/out" >&2; exit 1; }
echo "the release build shows no developer tool and opens the release-test panel behind its code"
