#!/usr/bin/env bash
# Fuzzes the readers of outside data with libFuzzer (clang-19) under ASan and UBSan, in build/fuzz. The targets are
# the files beside this script; the dev build replays their corpora instead.
#
#   tests/fuzz/fuzz.sh build                     build every target (installs clang-19 and its libFuzzer if missing)
#   tests/fuzz/fuzz.sh check                     compile and link every target with clang-19 and libFuzzer in the
#                                                asan preset's build (build/asan), as CI does, so that the game keeps
#                                                compiling under clang-19's warnings
#   tests/fuzz/fuzz.sh run TARGET [MINUTES]      fuzz one target from its corpus (10 minutes unless told)
#   tests/fuzz/fuzz.sh min TARGET FILE OUT       shrink an input that fails to the least that still fails
#
# Findings land in build/fuzz/findings/TARGET/ (crash-*, timeout-*, leak-*), and the inputs that a run found worth
# keeping in build/fuzz/queue/TARGET/, where the next run resumes. Replay one with build/fuzz/fuzz_TARGET FILE.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
BUILD="$ROOT/build/fuzz"
PACKAGES=(clang-19 libclang-rt-19-dev)

install_missing() {
    local missing=()
    for pkg in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q "${missing[@]}"
}

build() {
    install_missing
    # The game's code is instrumented for coverage; only the targets link libFuzzer's main.
    local flags="-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=all -fno-omit-frame-pointer"
    # Assertions stay on; light optimisation and line tables keep the run fast and its reports readable.
    cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -gline-tables-only" \
        -DCMAKE_C_FLAGS_DEBUG="-O1 -gline-tables-only" -DVELVETROW_DEV=ON -DVELVETROW_BENCH=OFF \
        -DCMAKE_C_COMPILER=clang-19 -DCMAKE_CXX_COMPILER=clang++-19 \
        -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
        -DVELVETROW_LIBFUZZER=ON >/dev/null
    cmake --build "$BUILD" -j "${VELVETROW_JOBS:-3}" --target "${@:-fuzz_targets}"
}

# The same sources, warnings and libFuzzer main as the fuzzing build, in the sanitiser build that CI makes anyway.
check() {
    install_missing
    cmake --preset asan -S "$ROOT" >/dev/null
    cmake --build "$ROOT/build/asan" -j "${VELVETROW_JOBS:-3}" --target fuzz_targets
}

run() {
    local target=$1 minutes=${2:-10}
    local queue="$BUILD/queue/$target" findings="$BUILD/findings/$target" dict=()
    mkdir -p "$queue" "$findings"
    # The words of a format (keys, table names) that random changes would take long to find.
    [ -f "$ROOT/tests/fuzz/dict/$target.dict" ] && dict=(-dict="$ROOT/tests/fuzz/dict/$target.dict")
    # New inputs go to the queue, which comes first; the committed corpus only seeds it.
    "$BUILD/fuzz_$target" "${dict[@]}" -max_total_time=$((minutes * 60)) -timeout=1 -rss_limit_mb=4096 \
        -print_final_stats=1 -artifact_prefix="$findings/" "$queue" "$ROOT/tests/fuzz/corpus/$target"
}

minimise() {
    local target=$1 file=$2 out=$3
    "$BUILD/fuzz_$target" -minimize_crash=1 -max_total_time=60 -exact_artifact_path="$out" "$file"
}

case "${1:-}" in
    build) shift; build "$@" ;;
    check) check ;;
    run) shift; run "$@" ;;
    min) shift; minimise "$@" ;;
    *) sed -n '2,13p' "$0" | sed 's/^# \{0,1\}//'; exit 2 ;;
esac
