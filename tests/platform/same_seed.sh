#!/usr/bin/env bash
# Two runs of the driver with one seed, each from a fresh save, go through the same states step for step, with
# account ids of their own.
set -uo pipefail
drive=$1
script=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
play() {  # seed, output
    mkdir -p "$work/$2.data"
    (cd "$work" && rm -f same_seed.png && "$drive" --data-dir "$work/$2.data" --seed "$1" script "$script") >"$work/$2" 2>&1 \
        || { echo "run $2 (seed $1) failed:"; cat "$work/$2"; exit 1; }
    mv "$work/same_seed.png" "$work/$2.png" || exit 1
}
play 7 first
play 7 second
grep -q . "$work/first" || { echo "the script printed no state"; exit 1; }
cmp -s "$work/first.png" "$work/second.png" || { echo "one seed, two different pictures"; exit 1; }
# Each install makes an account id of its own, whatever the seed, and logs it; each run logs its own data folder.
own_id='Gen New AccountId:'
same() { grep -v "$own_id" "$work/$1" | sed "s|$work/$1.data|DATA|g"; }
diff <(same first) <(same second) >"$work/diff" ||
    { echo "one seed, two different runs:"; cat "$work/diff"; exit 1; }
ids=$(grep -h "$own_id" "$work/first" "$work/second" | sort | uniq -d)
[ -z "$ids" ] || { echo "two installs on one seed made one account id: $ids"; exit 1; }
echo "same seed, same $(wc -l <"$work/first") lines of state"
