#!/usr/bin/env bash
# The whole game as one player meets it, by real input only: a first install played from its first launch to a
# save bound to an account (whole_game/first_install.drive), then a second install on another device, sharing only
# the cloud, that finds that save by signing in (whole_game/second_install.drive). Both installs play on the seed that
# the recording's header names (whole_game/record.py wrote it), which draws the first levels' layouts that a
# developer build plays, so the release driver replays the same game. Any failing step or logged error fails the run.
#
#   whole_game.sh DRIVE [SEED]     (SEED: the recording's by default)
set -uo pipefail
drive=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy

scripts="$here/whole_game"
seed=${2:-$(sed -n 's/^# Played with --seed \([0-9]\+\)\.$/\1/p' "$scripts/first_install.drive")}
if [ -z "$seed" ]; then
    echo "whole_game: $scripts/first_install.drive names no seed" >&2
    exit 1
fi
name=whole_game
. "$here/installs_lib.sh"

play_install first_install
play_install second_install
echo "whole_game: a new player's thirty levels, chapter, loss, purchase, video and days, found again on a second install"
