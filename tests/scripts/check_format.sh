#!/usr/bin/env bash
# The format check passes files that clang-format leaves as they are, names each file that it would change (once,
# however many lines), and --fix formats them so that the check passes again.
set -uo pipefail
check=$1
style=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "$*"; echo "--- the check said:"; cat "$root/out"; exit 1; }
cp "$style" "$root/.clang-format"
mkdir -p "$root/src/core" "$root/tests"
printf 'int Twice(int n) { return n * 2; }\n' >"$root/src/core/Good.cpp"
"$check" "$root" >"$root/out" 2>&1 || fail "a formatted tree failed"

printf 'int  Twice( int n ){\nreturn n*2;}\nint   Thrice(int n) { return n * 3; }\n' >"$root/src/core/Bad.cpp"
printf '#pragma once\nstruct  Cell{int row;};\n' >"$root/tests/Bad Name.h"
"$check" "$root" >"$root/out" 2>&1 && fail "unformatted files passed"
grep -qxF "src/core/Bad.cpp: clang-format would change its layout" "$root/out" || fail "the unformatted file is not named"
grep -qxF "tests/Bad Name.h: clang-format would change its layout" "$root/out" || fail "a name with a space is lost"
grep -q "Good.cpp" "$root/out" && fail "a formatted file is named"
[ "$(grep -c 'would change' "$root/out")" -eq 2 ] || fail "expected one line per file"

"$check" --fix "$root" >"$root/out" 2>&1 || fail "--fix failed"
"$check" "$root" >"$root/out" 2>&1 || fail "the tree still fails after --fix"
exit 0
