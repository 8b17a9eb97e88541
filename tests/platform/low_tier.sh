#!/usr/bin/env bash
# A journey played on one of the two lowest tiers of device (a phone of four cores, or a screen under 542 pixels
# wide), which load the weak devices' templates and take their branches: it must end exactly as on the top tier,
# since a tier may change how the game looks, never what it plays or pays. Arguments: the driver, the tier (Low or
# SuperLow) and the journey.
set -uo pipefail
drive=$(realpath "$1")
tier=$2
journey=$(realpath "$3")
case "$tier" in
  Low) settings='{"device.cpuCount": "4"}' ;;
  SuperLow) settings='{"device.screenWidth": "500"}' ;;
  *) echo "no such tier: $tier" >&2; exit 2 ;;
esac
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data"
echo "$settings" >"$work/data/settings.json"
cd "$work" || exit 1
"$drive" --data-dir "$work/data" script "$journey" >"$work/out.txt" 2>&1
status=$?
grep -q "device: tier $tier," "$work/out.txt" || { echo "the game did not measure the device as $tier" >&2; exit 1; }
[ $status -eq 0 ] || { grep '\[error\]' "$work/out.txt" | head -5 >&2; exit $status; }
