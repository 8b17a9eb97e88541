#!/usr/bin/env bash
# The event check passes a tree whose events are raised as their listeners take them, and names the file and the
# event for a raise that reaches nobody (a plain raise of an event heard as an array; a literal or a constant name,
# either side of a ?:) and for a listener that hears nothing (its handler in a table of event names, its kind that
# of the method); then names an event raised that nobody hears (a misspelt name, a constant of another class, a name
# passed to a function that raises it) and a listener of an event that nothing raises, unless the tree's list of
# events left alone gives the reason, and names a line of that list that gives none or no longer holds.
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
put src/play/Bar.h 'struct Bar { void OnCoins(const EventArgs& args); void OnHide(); };'
put src/play/Bar.cpp \
    'void Bar::Listen() {' \
    '    static const Entry kEntries[] = {{"Bar_Coins", &Bar::OnCoins}, {"Panel_Hide", &Bar::OnHide}};' \
    '    for (const Entry& e : kEntries) ObserverMgr::Add_WithArray(e.event, this, e.method);' \
    '}'
put scripts/events-left-alone '# Left alone on purpose.' "Nobody_Listens	told for whoever wants it"
put src/play/Board.cpp \
    'void Board::Land(std::string_view name) { ObserverMgr::Notify_WithArray(name); }' \
    'void Board::Hit() {' \
    '    Land("Bar_Coins");' \
    '    ObserverMgr::Notify_WithArray("Bar_Coins", 10);' \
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
    '    ObserverMgr::Notify("Bar_Coins");' \
    '}'
"$check" "$root" >"$root/out" 2>&1 && fail "a tree with raises that reach nobody passed"
expect() { grep -qxF "$1" "$root/out" || fail "expected: $1"; }
expect 'src/play/Board.cpp: "Panel_Refresh" is raised with payload none, but its listeners take object: it reaches nobody'
expect 'src/play/Board.cpp: "Panel_Count" is raised with payload object, but its listeners take int: it reaches nobody'
expect 'src/play/Board.cpp: "Panel_Hide" is raised with payload bool, but its listeners take none: it reaches nobody'
expect 'src/play/Board.cpp: "Bar_Coins" is raised with payload none, but its listeners take object: it reaches nobody'
expect 'src/play/Bar.cpp: "Bar_Coins" is heard with payload object, but it is raised with none: it hears nothing'
expect 'src/play/Panel.cpp: "Panel_Hide" is heard with payload none, but it is raised with bool: it hears nothing'
expect 'src/play/Bar.cpp: "Panel_Hide" is heard with payload none, but it is raised with bool: it hears nothing'
expect 'src/play/Panel.cpp: "Panel_Refresh" is heard with payload object, but it is raised with none: it hears nothing'
expect 'src/play/Panel.cpp: "Panel_Count" is heard with payload int, but it is raised with object: it hears nothing'
[ "$(wc -l <"$root/out")" -eq 9 ] || fail "expected nine complaints"

put src/play/Bar.h 'struct Bar { static constexpr std::string_view kEvent = "Bar_Event";' \
    '    void OnCoins(const EventArgs& args); void OnHide(); };'
put src/play/Panel.h 'struct Panel { static constexpr std::string_view kRefresh = "Panel_Refresh";' \
    '    static constexpr std::string_view kEvent = "Panel_Event"; };'
put src/play/Panel.cpp \
    'void Panel::OnEnable() {' \
    '    ObserverMgr::Add_WithArray(kRefresh, this, &Panel::Refresh);' \
    '    ObserverMgr::Add_Int("Panel_Count", this, &Panel::Count);' \
    '    ObserverMgr::Add("Panel_Hide", this, &Panel::Hide);' \
    '    ObserverMgr::Add(kEvent, this, &Panel::Hide);' \
    '    ObserverMgr::Add("Panel_Gone", this, &Panel::Hide);' \
    '}'
put src/play/Board.cpp \
    'void Board::Land(std::string_view name) { ObserverMgr::Notify_WithArray(name); }' \
    'void Board::Hit() {' \
    '    Land("Bar_Cions");' \
    '    ObserverMgr::Notify_WithArray("Bar_Coins", 10);' \
    '    ObserverMgr::Notify_WithArray(Panel::kRefresh, 3, false);' \
    '    ObserverMgr::Notify_Int("Panel_Count", 2);' \
    '    ObserverMgr::Notify(big ? "Panel_Hide" : "Nobody_Listens");' \
    '    ObserverMgr::Notify(Bar::kEvent);' \
    '    ObserverMgr::Notify_WithArray("Panel_Refersh");' \
    '}'
put scripts/events-left-alone '# Left alone on purpose.' "Nobody_Listens	told for whoever wants it" 'Panel_Gone' \
    "Panel_Count	nobody hears it"
"$check" "$root" >"$root/out" 2>&1 && fail "a tree with events that nobody hears or raises passed"
expect 'src/play/Board.cpp: "Bar_Cions" is raised, but no listener hears it'
expect 'src/play/Board.cpp: "Panel_Refersh" is raised, but no listener hears it'
expect 'src/play/Board.cpp: "Bar_Event" is raised, but no listener hears it'
expect 'src/play/Panel.cpp: "Panel_Event" is heard, but nothing raises it'
expect 'src/play/Panel.cpp: "Panel_Gone" is heard, but nothing raises it'
expect 'scripts/events-left-alone:3: "Panel_Gone" is listed without the reason it is left alone'
expect 'scripts/events-left-alone:4: "Panel_Count" is raised and heard: it no longer belongs in the list'
[ "$(wc -l <"$root/out")" -eq 7 ] || fail "expected seven complaints"
exit 0
