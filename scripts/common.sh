# Shared by ./run and ./check: install what is missing, then configure and build a preset.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Each step says how long the script had run when it began, so that a log shows where the time goes.
step() { printf '\033[1;35m==>\033[0m %s \033[2m(at %d min %02d s)\033[0m\n' "$*" $((SECONDS / 60)) $((SECONDS % 60)); }

install_missing() {
    local wanted missing=()
    wanted=$(grep -v '^#' "$ROOT/scripts/packages.txt" | tr -s ' \n' ' ')
    for pkg in $wanted; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    step "Installing ${#missing[@]} missing packages: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q "${missing[@]}"
}

build_preset() {
    local preset=$1
    step "Configuring the $preset build"
    cmake --preset "$preset" -S "$ROOT" >/dev/null
    step "Building ($preset)"
    cmake --build "$ROOT/build/$preset" -j "${VELVETROW_JOBS:-$(nproc)}"
}
