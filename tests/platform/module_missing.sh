#!/usr/bin/env bash
# The module window with the download server out of reach (a loopback port nothing listens on): the journey beside
# this script opens the battle pass, whose download module is not in, and finds only the toast. The game logs each
# switch between the two download addresses as an error while the server stays away, so those lines, and only
# those, are allowed.
set -uo pipefail
drive=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data"
printf '{"cdnRelease": "http://127.0.0.1:9"}\n' >"$work/data/settings.json"
cd "$work"
SDL_AUDIODRIVER=dummy "$drive" --data-dir "$work/data" script "$here/module_missing.drive" >"$work/out" 2>&1
rc=$?
others=$(grep '^\[error\]' "$work/out" | grep -v '切换CDN地址')
if [ "$rc" -gt 1 ] || [ -n "$others" ] || ! grep -q 'alert Add:TipAlert' "$work/out"; then
    echo "the module window did more than toast for a module that is not in (exit $rc):" >&2
    echo "$others" >&2
    tail -20 "$work/out" >&2
    exit 1
fi
echo "a module that is not in only toasts"
