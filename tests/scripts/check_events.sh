#!/usr/bin/env bash
# The event check passes a tree whose events are raised as their listeners take them, and names the file and the
# event for a raise that reaches nobody: a plain raise of an event heard as an array, a literal or a constant name,
# either side of a ?:.
set -uo pipefail
check=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "$*"; echo "--- the check said:"; cat "$root/out"; exit 1; }
put() { mkdir -p "$(dirname "$root/$1")"; printf '%s\n' "${@:2}" >"$root/$1"; }

put src/play/Panel.h 'struct Panel { static constexpr std::string_view kRefresh = "Panel_Refresh"; };'
put src/play/Panel.cpp \
    'void Panel::OnEnable() {' \
    '    ObserverMgr::Add_WithArray(kRefresh, this, &Panel::Refresh);' \
    '    ObserverMgr::Add_Int("Panel_Count", this, &Panel::Count);' \
    '    ObserverMgr::Add("Panel_Hide", this, &Panel::Hide);' \
    '}'
put src/play/Board.cpp \
    'void Board::Hit() {' \
    '    ObserverMgr::Notify_WithArray(Panel::kRefresh, 3, false);' \
    '    ObserverMgr::Notify_Int("Panel_Count", 2);' \
    '    ObserverMgr::Notify(big ? "Panel_Hide" : "Nobody_Listens");' \
    '    // ObserverMgr::Notify("Panel_Count"); a comment is not a raise' \
    '}'
"$check" "$root" >"$root/out" 2>&1 || fail "a tree whose raises all reach their listeners failed"

put src/play/Board.cpp \
    'void Board::Hit() {' \
    '    ObserverMgr::Notify(Panel::kRefresh);' \
    '    ObserverMgr::Notify_WithArray(' \
    '        "Panel_Count", 2);' \
    '    ObserverMgr::Notify_Bool(big ? "Panel_Hide" : "Nobody_Listens", true);' \
    '}'
"$check" "$root" >"$root/out" 2>&1 && fail "a tree with raises that reach nobody passed"
expect() { grep -qxF "$1" "$root/out" || fail "expected: $1"; }
expect 'src/play/Board.cpp: "Panel_Refresh" is raised with payload none, but its listeners take object: it reaches nobody'
expect 'src/play/Board.cpp: "Panel_Count" is raised with payload object, but its listeners take int: it reaches nobody'
expect 'src/play/Board.cpp: "Panel_Hide" is raised with payload bool, but its listeners take none: it reaches nobody'
[ "$(wc -l <"$root/out")" -eq 3 ] || fail "expected three complaints"
exit 0
