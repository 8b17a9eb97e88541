#!/usr/bin/env bash
# A save bound to an account on one install, taken over on a second by signing in: the second install reads its
# design tables again in the same process and opens the main screen on the cloud copy's coins and stars. Then the
# first install wins another level, and the second launches with the cloud away and gives a level up meanwhile: once
# the cloud is back, the copy fetched after the launch replaces its save and the game starts again on the main
# screen, on the first install's coins and stars again. ./check runs it on the release driver. Any failing step or
# logged error fails it.
#
#   cloud_restart.sh DRIVE
set -uo pipefail
drive=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy

scripts="$here/cloud_restart"
name=cloud_restart
. "$here/installs_lib.sh"

# FIRST SECOND: the second install's last state shows the first's level, coins and stars.
same_save() {
    python3 - "$work/$1.state" "$work/$2.state" <<'PY' || exit 1
import json, sys
first, second = (json.load(open(path)) for path in sys.argv[1:])
wanted = {key: first[key] for key in ("maxLevel", "coins", "stars")}
found = {key: second[key] for key in wanted}
if found != wanted or wanted["coins"] == 0:
    sys.exit(f"cloud_restart: {sys.argv[2]} shows {found} where the cloud copy holds {wanted}")
PY
}

play_install first_install
play_install second_install
same_save first_install second_install
play_install first_install first_install_again
play_install second_install second_install_away
same_save first_install_again second_install_away
echo "cloud_restart: the second install took the first's save at its sign-in, and again once the cloud came back"

