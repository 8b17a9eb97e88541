#!/usr/bin/env bash
# A save bound to an account on one install, taken over on a second by signing in: the second install reads its
# design tables again in the same process and opens the main screen on the cloud copy's coins and stars. ./check runs
# it on the release driver, which the whole-game run cannot replay (its player draws the levels' other layout group).
# Any failing step or logged error fails it.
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

play_install first_install
play_install second_install
python3 - "$work/first_install.state" "$work/second_install.state" <<'PY' || exit 1
import json, sys
first, second = (json.load(open(path)) for path in sys.argv[1:])
wanted = {key: first[key] for key in ("maxLevel", "coins", "stars")}
found = {key: second[key] for key in wanted}
if found != wanted or wanted["coins"] == 0:
    sys.exit(f"cloud_restart: the second install shows {found} where the cloud copy holds {wanted}")
PY
echo "cloud_restart: the second install took the first's save from the cloud and opened on its coins and stars"
