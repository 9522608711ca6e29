#!/usr/bin/env bash
# net_pace.sh -- a match across machines on the loopback address, played by
# the real game on both sides, each in a virtual X display of its own: the
# host with two people and two computer combatants, the joiner in seat 2. On
# a quiet machine, then beside two busy processes of the same priority that
# keep both cores loaded, each side's turns per second, counted from its own
# replay over the seconds the script measured (the results between games
# left out), its frames per second from its pace report and its share of a
# core.
#
# usage: net_pace.sh GAME RUN_DIR SEND_CLOSE_REQUEST [SECONDS] [LOADS]
#   LOADS is "quiet busy" (the default), "quiet" or "busy".
set -euo pipefail

game=$(realpath "$1")
run_dir=$(realpath "$2")
closer=$(realpath "$3")
seconds=${4:-30}
loads=${5:-quiet busy}

for needed in xvfb-run xdotool bc; do
    command -v "$needed" >/dev/null || { echo "net_pace.sh: $needed is missing" >&2; exit 1; }
done

# A game's result shows for two seconds of play, in which no turn is played.
result_seconds=2

work=$(mktemp -d)
# shellcheck source=busy_loops.sh
source "$(dirname "${BASH_SOURCE[0]}")/busy_loops.sh"
trap 'stop_busy; rm -rf "$work"' EXIT

# One side inside its virtual display. Arguments: the game's options, then
# the folder for its files. Waits for play to begin (the pace report marks
# it), measures for SECONDS, closes the window and writes "key value" lines.
read -r -d '' inside <<'EOF' || true
set -u
dir=$1
shift
log=$dir/stderr.txt
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
now() { date +%s.%N; }
"$GAME" "$@" --record "$dir/match.replay" --pace-report >/dev/null 2>"$log" &
pid=$!
window=""
for _ in $(seq 300); do
    window=$(xdotool search --onlyvisible --name "^Fusefight" 2>/dev/null | head -n 1) || true
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "no window" >&2; kill "$pid"; exit 1; }
begun=""
for _ in $(seq 3000); do
    grep -q '^pace: play begins' "$log" 2>/dev/null && { begun=$(now); break; }
    sleep 0.02
done
[ -n "$begun" ] || { echo "play never began: $(cat "$log")" >&2; kill "$pid"; exit 1; }
cpu0=$(cpu_ticks "$pid"); t0=$(now)
sleep "$SECONDS_OF_PLAY"
cpu1=$(cpu_ticks "$pid"); t1=$(now)
"$CLOSER" "$window"
wait "$pid"
{
    echo "cpu_ticks $((cpu1 - cpu0))"
    echo "measured $(echo "$t1 - $t0" | bc)"
    echo "played $(echo "$t1 - $begun" | bc)"
    grep '^pace: [0-9]' "$log" | sed 's/^/report /' || true
} >"$dir/report"
EOF

# side NAME DIR OPTIONS...: one side in the background, in its own display
# and user folder.
side() {
    local dir=$1
    shift
    mkdir -p "$dir/prefs"
    (cd "$run_dir" && GAME="$game" CLOSER="$closer" SECONDS_OF_PLAY="$seconds" XDG_DATA_HOME="$dir/prefs" \
        SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 800x800x24" bash -c "$inside" _ "$dir" "$@") &
}

# figures DIR LABEL: the line of one side's figures.
figures() {
    local dir=$1 label=$2 hz ticks measured share turns games played frames frame_seconds
    hz=$(getconf CLK_TCK)
    ticks=$(awk '$1 == "cpu_ticks" { print $2 }' "$dir/report")
    measured=$(awk '$1 == "measured" { print $2 }' "$dir/report")
    share=$(echo "scale=1; 100 * $ticks / $hz / $measured" | bc)
    turns=$(awk '$1 == "check" && $2 == "turns" { print $3 }' "$dir/match.replay")
    games=$(grep -c '^game ' "$dir/match.replay" || true)
    played=$(awk '$1 == "played" { print $2 }' "$dir/report")
    frames=$(sed -n 's/.* \([0-9]*\) frames in \([0-9.]*\) s.*/\1/p' "$dir/report")
    frame_seconds=$(sed -n 's/.* \([0-9]*\) frames in \([0-9.]*\) s.*/\2/p' "$dir/report")
    printf '  %-7s %7s turns/s  %7s frames/s  %5s %% of a core  (%s turns, %s games over, %s s)\n' "$label" \
        "$(echo "scale=2; $turns / ($played - $games * $result_seconds)" | bc)" \
        "$(echo "scale=2; $frames / $frame_seconds" | bc)" "$share" "$turns" "$games" "$played"
}

for load in $loads; do
    if [ "$load" = busy ]; then
        start_busy
        echo "beside two busy processes (load of both cores), ${seconds} s of play:"
    else
        echo "quiet machine, ${seconds} s of play:"
    fi
    rm -rf "$work/host" "$work/joiner"
    port=$((20000 + RANDOM % 20000))
    side "$work/host" --host "$port" --humans 2 --ais 2
    host=$!
    sleep 1
    side "$work/joiner" --join "127.0.0.1:$port"
    joiner=$!
    wait "$host" "$joiner"
    figures "$work/host" host
    figures "$work/joiner" joiner
    stop_busy
done
