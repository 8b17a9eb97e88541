#!/usr/bin/env bash
# Starts the game in a real window on a virtual X display and checks it as a window manager would see it: the window
# appears, is portrait, fits the screen, can be resized, and closes cleanly when asked.
set -euo pipefail
game=$1
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "Xvfb or xdotool missing: skipped"; exit 77; }

data=$(mktemp -d)
# The server picks a free display itself and writes its number, so that runs side by side never share one.
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$data/display" >/dev/null 2>&1 &
xvfb=$!
cleanup() { kill "${game_pid:-}" 2>/dev/null || true; kill "$xvfb" 2>/dev/null || true; rm -rf "$data"; }
trap cleanup EXIT
# A loaded machine can take several seconds to bring the display up.
ready=""
display=""
for _ in $(seq 200); do
    [ -z "$display" ] && [ -s "$data/display" ] && display=:$(head -n 1 "$data/display")
    [ -n "$display" ] && DISPLAY=$display xdotool getmouselocation >/dev/null 2>&1 && { ready=1; break; }
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.1
done
[ -n "$ready" ] || { echo "the virtual display $display did not come up"; exit 1; }

DISPLAY=$display SDL_AUDIODRIVER=dummy "$game" --data-dir "$data" >"$data/log" 2>&1 &
game_pid=$!
window=""
for _ in $(seq 300); do
    window=$(DISPLAY=$display xdotool search --name '^Velvetrow$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
done
[ -n "$window" ] || { echo "no window appeared"; cat "$data/log"; exit 1; }

read -r width height < <(DISPLAY=$display xdotool getwindowgeometry "$window" | awk '/Geometry/ {split($2, s, "x"); print s[1], s[2]}')
echo "window $width x $height"
[ "$height" -gt "$width" ] || { echo "not portrait"; exit 1; }
[ "$height" -le 1000 ] || { echo "taller than the screen"; exit 1; }

DISPLAY=$display xdotool windowsize "$window" 500 800
sleep 0.3
kill -0 "$game_pid" || { echo "the game died on resize"; cat "$data/log"; exit 1; }

# Mouse and keys reach it without harm: a click is a touch, Escape is Back.
DISPLAY=$display xdotool mousemove --window "$window" 250 400 click 1 key --window "$window" Escape
sleep 0.3
kill -0 "$game_pid" || { echo "the game died on input"; cat "$data/log"; exit 1; }

# There is no window manager here to send a close request, so ask the way a session does at log-out.
kill -TERM "$game_pid"
for _ in $(seq 300); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$game_pid" 2>/dev/null; then echo "the game did not quit when its window closed"; exit 1; fi
wait "$game_pid" || { echo "the game exited with an error"; cat "$data/log"; exit 1; }
echo "real window: ok"
