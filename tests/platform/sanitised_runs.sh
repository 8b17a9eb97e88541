#!/usr/bin/env bash
# The long runs under ASan and UBSan: the developer driver and the fuzz targets built with clang-19 in build/fuzz (as
# tests/fuzz/fuzz.sh builds them, with the game's data), then the bot's soak over a range of levels in two halves,
# the monkey fresh and on a save past every gate, and libFuzzer over every fuzz target's corpus, four runs at a time.
#
#   tests/platform/sanitised_runs.sh                    levels 1-1000 once, 10,000 monkey steps each, 12,000 inputs
#   LEVELS=1-100 STEPS=2000 INPUTS=2000 tests/platform/sanitised_runs.sh          a shorter run
#
# SEED picks the soak's and the monkeys' seed (1), OUT the folder of the logs (build/fuzz/runs), BUILD another build
# of the same kind (the asan preset's build/asan with its fuzz targets, say) and NO_BUILD=1 skips the build. Each run
# writes NAME.out and NAME.err; the last lines tell each run's outcome, and the script exits 1 if any failed.
set -uo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
BUILD="${BUILD:-$ROOT/build/fuzz}"
OUT="${OUT:-$BUILD/runs}"
LEVELS="${LEVELS:-1-1000}" STEPS="${STEPS:-10000}" INPUTS="${INPUTS:-12000}" SEED="${SEED:-1}"
if [ "${NO_BUILD:-0}" != 1 ]; then
    "$ROOT/tests/fuzz/fuzz.sh" build velvetrow-drive fuzz_targets tables sounds wardrobe || exit 1
fi
first="${LEVELS%-*}" last="${LEVELS#*-}"
if ! [[ "$first" =~ ^[0-9]+$ && "$last" =~ ^[0-9]+$ && "$first" -le "$last" ]]; then
    echo "LEVELS wants A-B" >&2
    exit 2
fi
middle=$(((first + last) / 2))
mkdir -p "$OUT"
export SDL_AUDIODRIVER=dummy UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
drive="$BUILD/velvetrow-drive"

# NAME COMMAND...: runs the command with its output in OUT and notes how it ended.
run() {
    local name=$1 started
    shift
    started=$(date +%s)
    "$@" >"$OUT/$name.out" 2>"$OUT/$name.err"
    echo "$name exit $? in $(($(date +%s) - started)) s, load $(cut -d' ' -f1 /proc/loadavg)" >>"$OUT/outcomes"
}
# Each run plays on a data folder of its own, made afresh.
data() {
    rm -rf "$OUT/data-$1"
    echo "$OUT/data-$1"
}
fuzz() {
    local target=$1 dict=()
    mkdir -p "$BUILD/queue/$target" "$BUILD/findings/$target"
    [ -f "$ROOT/tests/fuzz/dict/$target.dict" ] && dict=(-dict="$ROOT/tests/fuzz/dict/$target.dict")
    # A generous time-out: on a loaded machine a sanitised input can take many times its usual second.
    run "fuzz_$target" "$BUILD/fuzz_$target" "${dict[@]}" -runs="$INPUTS" -timeout=10 -rss_limit_mb=4096 \
        -print_final_stats=1 -artifact_prefix="$BUILD/findings/$target/" "$BUILD/queue/$target" \
        "$ROOT/tests/fuzz/corpus/$target"
}

: >"$OUT/outcomes"
run soak_first_half "$drive" --seed "$SEED" --data-dir "$(data soak1)" soak --levels "$first-$middle" &
run soak_second_half "$drive" --seed "$SEED" --data-dir "$(data soak2)" soak --levels "$((middle + 1))-$last" &
run monkey_fresh "$drive" --seed "$SEED" --data-dir "$(data monkey1)" monkey --steps "$STEPS" &
run monkey_reach "$drive" --seed "$SEED" --data-dir "$(data monkey2)" monkey --steps "$STEPS" --reach 1500 &
wait
targets=()
for source in "$ROOT"/tests/fuzz/*.cpp; do targets+=("$(basename "$source" .cpp)"); done
for ((i = 0; i < ${#targets[@]}; i += 4)); do
    for target in "${targets[@]:i:4}"; do fuzz "$target" & done
    wait
done
rm -rf "$OUT"/data-*
cat "$OUT/outcomes"
! grep -qv ' exit 0 ' "$OUT/outcomes"
