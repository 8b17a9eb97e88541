#!/usr/bin/env bash
# Building only the game or only the driver also compiles the tables and texts, renders the sounds and dresses the
# wardrobe: each program's step in the build graph waits for those three steps. Arguments: the ninja program and the
# build folder.
set -euo pipefail
ninja="$1"
build="$2"
status=0
for program in velvetrow velvetrow-drive; do
  inputs=$("$ninja" -C "$build" -t query "$program")
  for step in tools/tablec/tables tools/soundc/sounds tools/wardrobe/wardrobe; do
    if ! grep -qxF "    || $step" <<<"$inputs"; then
      echo "$program is built without $step: a build of it alone lacks what that step makes" >&2
      status=1
    fi
  done
done
exit $status
