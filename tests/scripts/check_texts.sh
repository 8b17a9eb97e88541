#!/usr/bin/env bash
# The text check names the language and the id of every text that a language lacks, every translation whose
# placeholders differ from the English ones, and a Thai paragraph that ends on a piece without Thai letters after a
# plain space; a complete set passes.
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

thai=$(mktemp -d)
trap 'rm -rf "$folder" "$thai"' EXIT
printf '200 = Win for x{0}!\n201 = Level {0}\n202 = Level {0}\n203 = Sign in with Google\n' >"$thai/Language_EN.lang"
printf '200 = \340\270\212\340\270\231\340\270\260 x{0}!\n201 = \340\270\224\340\271\210\340\270\262\340\270\231\302\240{0}\n' >"$thai/Language_TH.lang"
printf '202 = {0}\n203 = Google \340\270\224\340\271\210\340\270\262\340\270\231\n' >>"$thai/Language_TH.lang"
"$check" "$thai" >"$folder/out" 2>&1 && fail "a Thai text that ends on a lone piece passed"
grep -q "Language_TH.lang:1: the TH text 200 ends on \"x{0}!\" after a plain space" "$folder/out" ||
    fail "the Thai text whose x{0}! can stand alone is not named"
[ "$(wc -l <"$folder/out")" -eq 1 ] || fail "expected one complaint about Thai: a no-break space, a text with no Thai letters and one that ends on a Thai word pass"
exit 0
