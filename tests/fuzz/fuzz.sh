#!/usr/bin/env bash
# Fuzzes the readers of outside data with AFL++ under ASan and UBSan, in build/fuzz (needs Debian's afl++ and
# gcc-12-plugin-dev). The targets are the files beside this script; the dev build replays their corpora instead.
#
#   tests/fuzz/fuzz.sh build                     build every target
#   tests/fuzz/fuzz.sh run TARGET [MINUTES]      fuzz one target from its corpus (10 minutes unless told)
#   tests/fuzz/fuzz.sh min TARGET FILE OUT       shrink an input that fails to the least that still fails
#
# Findings land in build/fuzz/findings/TARGET/default/{crashes,hangs}. Replay one with build/fuzz/fuzz_TARGET FILE.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
BUILD="$ROOT/build/fuzz"

# AFL++'s GCC plugin refuses a compiler whose configure line differs from the one it was built against, even for
# the same GCC release (a Debian point update changes only the package version in it). The plugin API is the same,
# so a copy of AFL++'s runtime folder whose plugin skips that comparison is used instead.
afl_runtime() {
    local stock=/usr/lib/afl probe="$BUILD/afl-probe"
    mkdir -p "$probe"
    echo 'int main() { return 0; }' >"$probe/probe.c"
    if AFL_QUIET=1 AFL_PATH=$stock afl-gcc-fast "$probe/probe.c" -o "$probe/probe" >/dev/null 2>&1; then
        export AFL_PATH=$stock
        return
    fi
    local patched="$BUILD/afl-runtime"
    if [ ! -f "$patched/.patched" ]; then
        rm -rf "$patched" && mkdir -p "$patched" && cp -a "$stock/." "$patched/"
        python3 - "$patched/afl-gcc-pass.so" <<'PY'
import re, subprocess, sys
path = sys.argv[1]
dump = subprocess.run(["objdump", "-d", path], capture_output=True, text=True, check=True).stdout
calls = re.findall(r"^\s*([0-9a-f]+):\s+e8(?: [0-9a-f]{2}){4}\s+call\s+\S+ <plugin_default_version_check@plt>", dump, re.M)
if len(calls) != 1:
    sys.exit("afl-gcc-pass.so: expected one call of the version check, found %d" % len(calls))
data = bytearray(open(path, "rb").read())
at = int(calls[0], 16)  # the text segment sits at its file offset in this library
assert data[at] == 0xE8
data[at:at + 5] = bytes([0xB8, 1, 0, 0, 0])  # mov $1, %eax: the check passes
open(path, "wb").write(data)
PY
        touch "$patched/.patched"
    fi
    export AFL_PATH=$patched
    AFL_QUIET=1 afl-gcc-fast "$probe/probe.c" -o "$probe/probe"
}

build() {
    afl_runtime
    local sanitize="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
    cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELVETROW_DEV=ON -DVELVETROW_BENCH=OFF \
        -DCMAKE_C_COMPILER=afl-gcc-fast -DCMAKE_CXX_COMPILER=afl-g++-fast \
        -DCMAKE_C_FLAGS="$sanitize" -DCMAKE_CXX_FLAGS="$sanitize" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
        -DVELVETROW_FUZZ_DRIVER=/usr/lib/afl/libAFLDriver.a >/dev/null
    AFL_QUIET=1 cmake --build "$BUILD" -j "${VELVETROW_JOBS:-3}" --target "${@:-fuzz_targets}"
}

run() {
    local target=$1 minutes=${2:-10}
    local out="$BUILD/findings/$target"
    mkdir -p "$out"
    # A finding already there is kept: resume where the last run stopped.
    local input="$ROOT/tests/fuzz/corpus/$target" dict=()
    [ -d "$out/default/queue" ] && input=-
    # The words of a format (keys, table names) that random changes would take long to find.
    [ -f "$ROOT/tests/fuzz/dict/$target.dict" ] && dict=(-x "$ROOT/tests/fuzz/dict/$target.dict")
    AFL_NO_UI=1 AFL_SKIP_CPUFREQ=1 AFL_AUTORESUME=1 AFL_NO_AFFINITY=1 \
        afl-fuzz -i "$input" -o "$out" "${dict[@]}" -t 1000 -m none -V $((minutes * 60)) -- "$BUILD/fuzz_$target"
}

minimise() {
    local target=$1 file=$2 out=$3
    AFL_SKIP_CPUFREQ=1 afl-tmin -i "$file" -o "$out" -t 1000 -m none -- "$BUILD/fuzz_$target"
}

case "${1:-}" in
    build) shift; build "$@" ;;
    run) shift; run "$@" ;;
    min) shift; minimise "$@" ;;
    *) sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//'; exit 2 ;;
esac
