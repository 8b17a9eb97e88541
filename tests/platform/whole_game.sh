#!/usr/bin/env bash
# The whole game as one player meets it, by real input only: a first install played from its first launch to a
# save bound to an account (whole_game/first_install.drive), then a second install on another device, sharing only
# the cloud, that finds that save by signing in (whole_game/second_install.drive). Any failing step or logged error
# fails the run.
#
#   whole_game.sh DRIVE
set -uo pipefail
drive=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy

scripts="$here/whole_game"
name=whole_game
. "$here/installs_lib.sh"

play_install first_install
play_install second_install
echo "whole_game: a new player's thirty levels, chapter, loss, purchase, video and days, found again on a second install"
