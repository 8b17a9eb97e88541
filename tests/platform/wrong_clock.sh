#!/usr/bin/env bash
# The competitive activities with the device's clock eleven minutes off the time server's, and then right again: the
# cup rank (cup_rank_clock.drive) and the water challenge (water_challenge_clock.drive). The game is given a loopback
# time server that answers every request with the instant at which the driver's virtual clock starts, read from the
# driver itself, so that the device's clock and the server's agree until a journey moves the device's.
#
#   wrong_clock.sh DRIVE
set -uo pipefail
drive=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
server=
trap '[ -n "$server" ] && kill "$server" 2>/dev/null; rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy

# The device's time before the first frame is where the virtual clock starts.
start=$(printf 'state\n' | "$drive" --data-dir "$work/probe" script - 2>/dev/null |
    python3 -c 'import json, sys; print(json.loads(sys.stdin.readline())["clock"]["device"])') ||
    { echo "the driver's state line holds no clock" >&2; exit 1; }

# The time server's reply, as the game reads it: its time is the second field, less its last character.
python3 - "$start" >"$work/port" 2>/dev/null <<'PY' &
import http.server, sys
body = ('{"serverTime": %s}' % sys.argv[1]).encode()
class Answer(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        self.send_response(200)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)
    def log_message(self, *args):
        pass
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Answer)
print(server.server_address[1], flush=True)
server.serve_forever()
PY
server=$!
for _ in $(seq 50); do [ -s "$work/port" ] && break; sleep 0.1; done
port=$(cat "$work/port")
[ -n "$port" ] || { echo "the time server did not start" >&2; exit 1; }

for journey in cup_rank_clock water_challenge_clock; do
    mkdir -p "$work/$journey"
    printf '{"timeServer": "http://127.0.0.1:%s/time"}\n' "$port" >"$work/$journey/settings.json"
    "$drive" --seed 1 --data-dir "$work/$journey" script "$here/$journey.drive" >"$work/$journey.out" 2>&1 || {
        echo "$journey, with the clock off:" >&2
        tail -30 "$work/$journey.out" >&2
        exit 1
    }
    grep -q 'Get ServerTime Success' "$work/$journey.out" || { echo "$journey never heard the time server" >&2; exit 1; }
done
echo "with the device's clock eleven minutes off, a win added no cups and no stage and the buttons told the clock;" \
    "set right, the next win added its cup and its stage"
