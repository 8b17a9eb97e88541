# What the kill tests share: sourced by kill_*.sh after they set `drive`, `runs`, `jobs` and `work`.
#
# A kill test makes one data folder before the thing it guards, runs a script from copies of it, kills each run with
# SIGKILL at a random instant, launches the game again on what the kill left, and sorts what that launch found into
# the outcomes the test allows; anything else is a loss.

# A copy of a data folder. The picture cache is shared through hard links (its files are replaced whole, never
# written again), so that a run costs no copy of it.
clone() {  # from, to
    mkdir "$2"
    for item in "$1"/*; do
        if [ -d "$item" ]; then cp -al "$item" "$2/"; else cp "$item" "$2/"; fi
    done
}

fail() {  # message, [output to show]
    echo "$1" >&2
    [ -n "${2:-}" ] && tail -20 "$2" >&2
    exit 1
}

# Prints a Python expression over `s`, the last state line of a run's output; false when the run printed none.
state_of() {  # output, expression
    python3 -c '
import json, sys
lines = [l for l in open(sys.argv[1], encoding="utf-8") if l.startswith("{")]
if not lines: sys.exit(1)
s = json.loads(lines[-1])
print(eval(sys.argv[2]))' "$1" "$2"
}

# Runs `kill_one N` for N in 1..runs, `jobs` at a time; each writes its verdict line to "$work/runN.result".
kill_all() {
    for run in $(seq 1 "$runs"); do
        kill_one "$run" &
        while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n; done
    done
    wait
    cat "$work"/run*.result >"$work/results"
}

# How many runs ended with a verdict; and the lines that are none of the allowed ones (the losses).
count() { grep -c "^$1 " "$work/results"; }
losses() {  # allowed verdicts as an extended pattern, e.g. 'claimed|unclaimed'
    grep -vE "^($1) " "$work/results"
}
