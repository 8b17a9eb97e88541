# What the tests of two installs over one cloud share: sourced by whole_game.sh and cloud_restart.sh after they set
# `drive`, `work` and `scripts` (the folder of the installs' .drive files), and `name` for their messages.

# INSTALL: plays $scripts/INSTALL.drive on a device of its own over the shared cloud, and keeps the last state line it
# printed in $work/INSTALL.state. A failing step or a logged error stops the test with the log's errors and last lines.
play_install() {
    if ! "$drive" --data-dir "$work/$1" --cloud "$work/cloud" script "$scripts/$1.drive" >"$work/$1.log" 2>&1; then
        grep -E '^\[error\]' "$work/$1.log" | head -20
        echo "$name: $1 failed (last lines above)" >&2
        tail -5 "$work/$1.log" >&2
        exit 1
    fi
    grep '^{' "$work/$1.log" | tail -1 >"$work/$1.state"
}
