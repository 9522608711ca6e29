#!/bin/bash
# net.sh -- matches across machines on the loopback address, played by
# simulator seats: for 2 and 4 seats, once as fast as the lockstep lets the
# turns through (turns per second) and once at the game's pace of a turn
# every 20 ms (bytes per second per seat, and how long a seat waited for a
# turn's commands beyond the input delay). Prints each seat's network line.
#
# usage: net.sh FUSEFIGHT_SIM [TURNS]
set -euo pipefail

sim=$(realpath "$1")
turns=${2:-3000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

one_run() {
    local seats=$1 label=$2
    shift 2
    "$sim" --host 0 --humans "$seats" --ais $((4 - seats > 0 ? 4 - seats : 0)) --seed 3 --turns "$turns" "$@" \
        >"$work/host.out" 2>/dev/null &
    local host=$!
    for _ in $(seq 100); do
        grep -q '^port ' "$work/host.out" 2>/dev/null && break
        sleep 0.05
    done
    local port
    port=$(sed -n 's/^port //p' "$work/host.out")
    local peers=()
    for k in $(seq 2 "$seats"); do
        "$sim" --join "127.0.0.1:$port" --turns "$turns" "$@" >"$work/peer$k.out" 2>/dev/null &
        peers+=($!)
    done
    wait "$host" "${peers[@]}"
    echo "$seats seats, $label:"
    for f in "$work/host.out" "$work"/peer*.out; do
        sed -n "s/^network: /  $(sed -n 's/^seat \([0-9]*\) of.*, input delay \([0-9]*\) turns$/seat \1, delay \2:/p' "$f") /p" "$f"
    done
    rm -f "$work"/*.out
}

for seats in 2 4; do
    one_run "$seats" "as fast as the turns arrive"
    one_run "$seats" "one turn every 20 ms" --pace 20
done
