#!/bin/sh
# sim_signals.sh -- a long simulator run stopped by SIGINT or SIGTERM ends the
# line it was writing, prints the summary of the games played so far and exits
# with the shell's status for that signal.
# Usage: sim_signals.sh <path to fusefight-sim> <work directory of its own>
set -u
sim=$1
dir=$2
rm -rf "$dir"
mkdir -p "$dir"
trap 'rm -rf "$dir"' EXIT

lines() { if [ -f "$1" ]; then wc -l <"$1"; else echo 0; fi; }

for case in INT:130 TERM:143; do
    sig=${case%%:*}
    want=${case##*:}
    "$sim" --games 100000 --seed 1 --json >"$dir/out" 2>"$dir/err" &
    pid=$!
    # Wait for a few games to be written before the signal comes.
    tries=0
    while [ "$(lines "$dir/out")" -lt 3 ] && [ $tries -lt 300 ]; do
        sleep 0.1
        tries=$((tries + 1))
    done
    kill -s "$sig" "$pid"
    wait "$pid"
    status=$?
    if [ "$status" -ne "$want" ]; then
        echo "SIG$sig: status $status, wanted $want" >&2
        exit 1
    fi
    if grep -v '^{"type":"[a-z]*",.*}$' "$dir/out" >/dev/null; then
        echo "SIG$sig left a line that is not a whole JSON object:" >&2
        grep -v '^{"type":"[a-z]*",.*}$' "$dir/out" >&2
        exit 1
    fi
    games=$(grep -c '^{"type":"game"' "$dir/out")
    if ! grep -q "^{\"type\":\"summary\",\"games\":$games," "$dir/out"; then
        echo "SIG$sig: no summary of the $games games played:" >&2
        tail -3 "$dir/out" >&2
        exit 1
    fi
done
echo "stopped cleanly by SIGINT and SIGTERM"
