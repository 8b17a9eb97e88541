#!/usr/bin/env bash
# The include check passes a layered tree, and names the file, the line and the rule for a header that includes a
# later folder, an engine file that includes the game, and a file in a folder outside the order, however the include
# is written: quoted from src/, in angle brackets, or as a path from the including file.
set -uo pipefail
check=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "$*"; echo "--- the check said:"; cat "$root/out"; exit 1; }
put() { mkdir -p "$(dirname "$root/$1")"; printf '%s\n' "${@:2}" >"$root/$1"; }

put src/engine/base/Log.h '#pragma once' '#include <string>'
put src/engine/base/Log.cpp '#include "engine/base/Log.h"'
put src/core/Answer.h '#pragma once' '#include "engine/base/Log.h"'
put src/ui/BaseAlert.h '#pragma once' '#include "core/Answer.h"' '#include "ui/widgets/Frame.h"'
put src/ui/widgets/Frame.h '#pragma once' '#include "../../core/Answer.h"' '#include <glm/vec2.hpp>' '#include <string>'
put src/play/flow/LevelScene.h '#pragma once' '#include "play/Board.h"' '#include "elements/obstacles/Ice.h"'
put src/play/Board.h '#pragma once'
put src/elements/obstacles/Ice.h '#pragma once'
put src/core/Ads.cpp '#include "core/Answer.h"' '#include "debug/Panel.h"'
put src/debug/Panel.h '#pragma once' '#include "meta/daily/Daily.h"'
put src/meta/daily/Daily.h '#pragma once'
put tests/engine/LogTest.cpp '#include "engine/base/Log.h"' '#include "support/TestLog.h"'
"$check" "$root" >"$root/out" 2>&1 || fail "a layered tree failed"

put src/play/Board.h '#pragma once' '#include "play/specials/Bomb.h"' '#include "flow/LevelScene.h"'
put src/core/Answer.h '#pragma once' '#include "engine/base/Log.h"' '  #  include "ui/BaseAlert.h"' '#include <play/Board.h>'
put src/engine/base/Log.h '#pragma once' '#include <string>' '#include "../../core/Answer.h"'
put src/play/specials/Bomb.h '#pragma once'
put src/engine/base/Log.cpp '#include "engine/base/Log.h"' '#include "app/App.h"'
put tests/engine/LogTest.cpp '#include "engine/base/Log.h"' '#include "core/Answer.h"'
put src/extras/Thing.cpp '#include "core/Answer.h"'
"$check" "$root" >"$root/out" 2>&1 && fail "a tree that breaks every rule passed"
expect() { grep -qxF "$1" "$root/out" || fail "expected: $1"; }
expect 'src/core/Answer.h:3: includes "ui/BaseAlert.h": a header includes no header of a later folder'
expect 'src/play/Board.h:2: includes "play/specials/Bomb.h": a header includes no header of a later folder'
expect 'src/core/Answer.h:4: includes <play/Board.h>: a header includes no header of a later folder'
expect 'src/play/Board.h:3: includes "flow/LevelScene.h": a header includes no header of a later folder'
expect 'src/engine/base/Log.h:3: includes "../../core/Answer.h": a header includes no header of a later folder'
expect 'src/engine/base/Log.h:3: includes "../../core/Answer.h": an engine file includes no header of the game'
expect 'src/engine/base/Log.cpp:2: includes "app/App.h": an engine file includes no header of the game'
expect 'tests/engine/LogTest.cpp:2: includes "core/Answer.h": an engine file includes no header of the game'
expect "src/extras/Thing.cpp: its folder is not in the folders' order in scripts/check-rules"
[ "$(wc -l <"$root/out")" -eq 10 ] || fail "expected nine complaints and a summary"
exit 0
