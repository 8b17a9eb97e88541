#!/usr/bin/env bash
# The text check names the language and the id of every text that a language lacks, and every translation whose
# placeholders differ from the English ones; a complete set passes.
set -uo pipefail
check=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
fail() { echo "$*"; echo "--- the check said:"; cat "$folder/out"; exit 1; }

printf '# English\n100 = Play\n101 = Level {0} of {1}\n' >"$folder/Language_EN.lang"
printf '100 = Spielen\n  # a comment\n\n101 = Level {1} von {0}\n' >"$folder/Language_DE.lang"
"$check" "$folder" >"$folder/out" 2>&1 || fail "a complete set of languages failed"

printf '100 = Jouer\n' >"$folder/Language_FR.lang"
printf '100 = Jogar\n101 = Nível {0}\n102 = Extra\n' >"$folder/Language_PT.lang"
"$check" "$folder" >"$folder/out" 2>&1 && fail "missing texts passed"
grep -qx "FR lacks the text 101" "$folder/out" || fail "the missing French text is not named"
grep -qx "EN lacks the text 102" "$folder/out" || fail "a text that only Portuguese has is not named"
grep -qx "DE lacks the text 102" "$folder/out" || fail "a text that only Portuguese has is not named for German"
grep -q "Language_PT.lang:2: the PT text 101 has the placeholders \"{0}\", the English one \"{0}{1}\"" "$folder/out" ||
    fail "the lost placeholder is not named"
[ "$(wc -l <"$folder/out")" -eq 5 ] || fail "expected five complaints"
exit 0
