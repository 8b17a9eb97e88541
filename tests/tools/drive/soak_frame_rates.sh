#!/usr/bin/env bash
# A few levels play clean under the soak's bot at a slow phone's 20 frames a second, a fast screen's 120 and with a
# frame of half a second every two seconds or so: every swap is taken, every board settles with each piece on its
# cell, and nothing logs an error.
set -uo pipefail
drive=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
failed=0
for frames in "--frame-rate 20" "--frame-rate 120" "--long-frames 2"; do
    # shellcheck disable=SC2086
    if ! "$drive" --data-dir "$data" $frames --seed 3 soak --levels 1,6,37 2> >(grep '^soak:' >&2) | grep -v '^\['; then
        echo "soak_frame_rates: a fault with $frames" >&2
        failed=1
    fi
done
exit $failed
