#!/usr/bin/env bash
# The driver stops on SIGTERM and on SIGINT as a player closing the game stops it: the game closes and keeps its save,
# and the run exits with 128 + the signal at once instead of running on with the game paused.
set -uo pipefail
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'state\nwait 100000\n' >"$work/long.drive"
printf 'state\n' >"$work/again.drive"

for signal in TERM INT; do
    data="$work/$signal.data"
    SDL_AUDIODRIVER=dummy "$drive" --data-dir "$data" script "$work/long.drive" >"$work/$signal.out" 2>&1 &
    pid=$!
    for _ in $(seq 600); do grep -q '^{' "$work/$signal.out" && break; sleep 0.1; done
    grep -q '^{' "$work/$signal.out" || { echo "the driver never reached the game"; kill -9 "$pid"; exit 1; }
    kill -s "$signal" "$pid"
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$pid" 2>/dev/null; then
        echo "SIG$signal did not stop the driver within 10 s"
        kill -9 "$pid"
        exit 1
    fi
    wait "$pid"
    code=$?
    expected=$((128 + $(kill -l "$signal")))
    [ "$code" = "$expected" ] || { echo "SIG$signal: the driver exited $code, not $expected"; tail -5 "$work/$signal.out"; exit 1; }
    # What it left loads again without a complaint.
    SDL_AUDIODRIVER=dummy "$drive" --data-dir "$data" script "$work/again.drive" >"$work/$signal.again" 2>&1 ||
        { echo "after SIG$signal the save does not load cleanly:"; tail -5 "$work/$signal.again"; exit 1; }
done
echo "SIGTERM and SIGINT stop the driver and keep its save"
