#!/usr/bin/env bash
# With every server that the settings name away (a loopback port nothing listens on), silent (one that takes the
# connection and never answers) or lying (one that answers every request at once with rubbish), the game starts, a
# new player wins the first level, and a second launch finds it won (servers_away.drive). Then the same save is
# launched with the servers back as the game ships (none named: the local answers) and plays on from there. What
# the game logs about the servers is allowed; any other error fails the run.
#
#   servers_away.sh DRIVE
set -uo pipefail
drive=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
server=
trap '[ -n "$server" ] && kill "$server" 2>/dev/null; rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy

# A loopback server of each kind, its port in $port and its process in $server.
start_server() {  # silent | lying
    rm -f "$work/port"
    python3 - "$1" >"$work/port" 2>/dev/null <<'PY' &
import socket, sys, threading
kind = sys.argv[1]
listener = socket.socket()
listener.bind(("127.0.0.1", 0))
listener.listen(64)
print(listener.getsockname()[1], flush=True)
held = []
def answer(conn):
    try:
        conn.recv(65536)
        conn.sendall(b"HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 23\r\n\r\n{\"time\": \"tomorrow\", [")
        conn.close()
    except OSError:
        pass
while True:
    conn, _ = listener.accept()
    if kind == "silent":
        held.append(conn)
    else:
        threading.Thread(target=answer, args=(conn,), daemon=True).start()
PY
    server=$!
    for _ in $(seq 50); do [ -s "$work/port" ] && break; sleep 0.1; done
    port=$(cat "$work/port")
}

# The lines the game logs while its servers are away or lie: a module download that switches its address, and the
# time server's failure, each naming what failed.
allowed='切换CDN地址|Get ServerTime Fail'

run_with() {  # kind, port
    local data="$work/$1"
    mkdir -p "$data"
    local url="http://127.0.0.1:$2"
    printf '{"timeServer": "%s/time", "onlineConfigServer": "%s/config", "cdnRelease": "%s", "cdnReleaseBackup": "%s",
 "cdnDev": "%s", "cloudServer": "host=127.0.0.1 port=%s dbname=velvetrow user=velvetrow connect_timeout=2"}\n' \
        "$url" "$url" "$url" "$url" "$url" "$2" >"$data/settings.json"
    "$drive" --seed 1 --data-dir "$data" script "$here/servers_away.drive" >"$work/$1.out" 2>&1
    local rc=$? others
    others=$(grep '^\[error\]' "$work/$1.out" | grep -vE "$allowed")
    if [ "$rc" -gt 1 ] || [ -n "$others" ] || ! grep -q '"stars":2' "$work/$1.out"; then
        echo "with the servers $1 the game did not play on (exit $rc):" >&2
        echo "$others" >&2
        tail -20 "$work/$1.out" >&2
        exit 1
    fi
    # The servers are back as shipped: the same save plays its next level.
    rm "$data/settings.json"
    printf '%s\n' 'until MainSceneUI' 'wait 3' 'expect /stars 2' 'play 2' 'autoplay' 'until LevelSucessAlert' \
        'wait 2' 'restart' 'until MainSceneUI' 'wait 3' 'expect /stars 3' >"$work/back.drive"
    "$drive" --seed 1 --data-dir "$data" script "$work/back.drive" >"$work/$1.back" 2>&1 ||
        { echo "with the servers back after $1 the save did not play on:" >&2; tail -20 "$work/$1.back" >&2; exit 1; }
    echo "servers $1: the game started, won level 1, kept it, and played level 2 once they were back"
}

run_with away 9
start_server silent
run_with silent "$port"
kill "$server"
server=
start_server lying
run_with lying "$port"
