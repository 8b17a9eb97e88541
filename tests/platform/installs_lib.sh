# What the tests of two installs over one cloud share: sourced by whole_game.sh and cloud_restart.sh after they set
# `drive`, `work` and `scripts` (the folder of the installs' .drive files), and `name` for their messages; `seed`, when
# set, is the driver's --seed of every install.

# INSTALL [SCRIPT]: plays $scripts/SCRIPT.drive (INSTALL.drive by default) on the device INSTALL, over the shared
# cloud, and keeps the last state line it printed in $work/SCRIPT.state. A failing step or a logged error stops the
# test with the log's errors and last lines.
play_install() {
    local script=${2:-$1}
    if ! "$drive" --data-dir "$work/$1" --cloud "$work/cloud" ${seed:+--seed "$seed"} script "$scripts/$script.drive" \
        >"$work/$script.log" 2>&1; then
        grep -E '^\[error\]' "$work/$script.log" | head -20
        echo "$name: $script failed (last lines above)" >&2
        tail -5 "$work/$script.log" >&2
        exit 1
    fi
    grep '^{' "$work/$script.log" | tail -1 >"$work/$script.state"
}
