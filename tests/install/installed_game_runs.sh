#!/usr/bin/env bash
# installed_game_runs.sh -- the installed game, started from a folder holding
# none of its files, and again after the whole installation has been moved
# elsewhere, plays until it is told to stop, and stops cleanly.
# Usage: installed_game_runs.sh PREFIX WORK_DIR
set -u
prefix=$(realpath "$1")
work=$2
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen}
# The player's own folder stays inside the test.
export XDG_DATA_HOME="$2/player"
failed=0

# plays PROGRAM WHAT: runs PROGRAM in an empty folder for a few seconds, long
# enough for the first frames and the combatants' first steps, then asks it
# to stop as a desktop session would.
plays() {
    local program=$1 what=$2
    local elsewhere="$work/elsewhere"
    rm -rf "$elsewhere" && mkdir -p "$elsewhere"
    (cd "$elsewhere" && exec "$program") >"$work/stdout.txt" 2>"$work/stderr.txt" &
    local pid=$!
    sleep 3
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid"
        echo "FAIL $what: ended by itself with status $?: $(cat "$work/stdout.txt" "$work/stderr.txt")"
        failed=1
        return
    fi
    # SDL turns the termination signal into a close request.
    kill -TERM "$pid"
    local status=0
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        kill -KILL "$pid"
        echo "FAIL $what: still running after being told to stop"
        failed=1
        return
    fi
    wait "$pid"
    status=$?
    if [ "$status" -ne 0 ] || grep -q '^Error' "$work/stdout.txt"; then
        echo "FAIL $what: status $status: $(cat "$work/stdout.txt" "$work/stderr.txt")"
        failed=1
    else
        echo "ok   $what"
    fi
}

rm -rf "$work" && mkdir -p "$work"
plays "$prefix/bin/fusefight" "the installed game started from another folder"
cp -a "$prefix" "$work/moved"
plays "$work/moved/bin/fusefight" "the installation moved to another folder"
rm -rf "$work/moved" "$work/elsewhere"
exit $failed
