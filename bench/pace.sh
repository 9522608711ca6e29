#!/usr/bin/env bash
# pace.sh -- the real game in a virtual X display without a graphics card:
# a match of four computer combatants played for a while in the 600 x 725
# window and full screen at 1920 x 1080, on a quiet machine and beside two
# busy processes of the same priority that keep both cores loaded; then the
# game's processor share on its pause screen and on its main menu.
#
# Turns per second are counted from the match's replay (its turns over the
# seconds of play the script itself measured, the results between games left
# out), never from the game's own clock; frames per second come from the
# game's pace report; the share of one core from /proc/PID/stat over the
# seconds measured.
#
# usage: pace.sh GAME RUN_DIR SEND_CLOSE_REQUEST [SECONDS] [IDLE_SECONDS] [LOADS]
#   LOADS is "quiet busy" (the default), "quiet" or "busy".
set -euo pipefail

game=$(realpath "$1")
run_dir=$(realpath "$2")
closer=$(realpath "$3")
seconds=${4:-30}
idle_seconds=${5:-10}
loads=${6:-quiet busy}

for needed in xvfb-run xdotool; do
    command -v "$needed" >/dev/null || { echo "pace.sh: $needed is missing" >&2; exit 1; }
done

# A game's result shows for two seconds of play, in which no turn is played.
result_seconds=2
# The count-down before a match's first turn: 3, 2, 1, half a second each.
countdown_seconds=1.5

# shellcheck source=busy_loops.sh
source "$(dirname "${BASH_SOURCE[0]}")/busy_loops.sh"
trap stop_busy EXIT

# The script that runs inside the virtual display. Arguments: the game, what
# to measure (play, pause or menu), seconds, the close request program, full
# or window, the report file. Writes "key value" lines to the report file.
read -r -d '' inside <<'EOF' || true
set -u
game=$1 what=$2 seconds=$3 closer=$4 mode=$5 report=$6
log=$(dirname "$report")/stderr.txt
replay=$(dirname "$report")/match.replay
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
now() { date +%s.%N; }
case $what in
    menu) "$game" >/dev/null 2>"$log" & ;;
    *) "$game" --humans 0 --ais 4 --record "$replay" --pace-report >/dev/null 2>"$log" & ;;
esac
pid=$!
window=""
for _ in $(seq 300); do
    window=$(xdotool search --onlyvisible --name "^Fusefight$" 2>/dev/null | head -n 1) || true
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "no window" >&2; kill "$pid"; exit 1; }
shown=$(now)
if [ "$mode" = full ]; then xdotool windowfocus --sync "$window" key F11; fi
if [ "$what" = play ]; then
    # Play begins with the first turn, which the pace report marks.
    begun=""
    for _ in $(seq 1000); do
        grep -q '^pace: play begins' "$log" 2>/dev/null && { begun=$(now); break; }
        sleep 0.02
    done
    # A game that does not mark it: the count-down after its window showed.
    [ -n "$begun" ] || begun=$(echo "$shown + $COUNTDOWN" | bc)
    cpu0=$(cpu_ticks "$pid"); t0=$(now)
    sleep "$seconds"
else
    sleep 3
    if [ "$what" = pause ]; then
        xdotool windowfocus --sync "$window" key Escape
        sleep 1
    fi
    cpu0=$(cpu_ticks "$pid"); t0=$(now)
    sleep "$seconds"
fi
cpu1=$(cpu_ticks "$pid"); t1=$(now)
"$closer" "$window"
wait "$pid"
{
    echo "cpu_ticks $((cpu1 - cpu0))"
    echo "measured $(echo "$t1 - $t0" | bc)"
    [ "$what" = play ] && echo "played $(echo "$t1 - $begun" | bc)"
    grep '^pace: [0-9]' "$log" | sed 's/^/report /' || true
} >"$report"
EOF

# one_run WHAT SCREEN MODE: prints one line of figures.
one_run() {
    local what=$1 screen=$2 mode=$3 dir prefs
    dir=$(mktemp -d)
    # A user folder of its own: the match a player kept, or their own keys
    # and settings, must not change what is measured.
    prefs=$(mktemp -d)
    (cd "$run_dir" && COUNTDOWN=$countdown_seconds XDG_DATA_HOME="$prefs" \
        xvfb-run -a -s "-screen 0 ${screen}x24" bash -c "$inside" _ \
        "$game" "$what" "$seconds_for" "$closer" "$mode" "$dir/report")
    local hz ticks measured share
    hz=$(getconf CLK_TCK)
    ticks=$(awk '$1 == "cpu_ticks" { print $2 }' "$dir/report")
    measured=$(awk '$1 == "measured" { print $2 }' "$dir/report")
    share=$(echo "scale=1; 100 * $ticks / $hz / $measured" | bc)
    if [ "$what" = play ]; then
        local turns games played turns_per_second frames frame_seconds frames_per_second
        turns=$(awk '$1 == "check" && $2 == "turns" { print $3 }' "$dir/match.replay")
        games=$(grep -c '^game ' "$dir/match.replay" || true)
        played=$(awk '$1 == "played" { print $2 }' "$dir/report")
        turns_per_second=$(echo "scale=2; $turns / ($played - $games * $result_seconds)" | bc)
        frames=$(sed -n 's/.* \([0-9]*\) frames in \([0-9.]*\) s.*/\1/p' "$dir/report")
        frame_seconds=$(sed -n 's/.* \([0-9]*\) frames in \([0-9.]*\) s.*/\2/p' "$dir/report")
        frames_per_second=$(echo "scale=2; $frames / $frame_seconds" | bc)
        printf '  %-10s %-9s %7s turns/s  %7s frames/s  %5s %% of a core  (%s turns, %s games over, %s s)\n' \
            "$screen" "$mode" "$turns_per_second" "$frames_per_second" "$share" "$turns" "$games" "$played"
        echo "             the game's own report: $(sed -n 's/^report pace: //p' "$dir/report")"
    else
        printf '  %-10s %-9s %-6s %5s %% of a core over %s s\n' "$screen" "$mode" "$what" "$share" "$measured"
    fi
    rm -rf "$dir" "$prefs"
}

for load in $loads; do
    if [ "$load" = busy ]; then
        start_busy
        echo "beside two busy processes (load of both cores), ${seconds} s of play:"
    else
        echo "quiet machine, ${seconds} s of play:"
    fi
    seconds_for=$seconds
    one_run play 800x800 window
    one_run play 1920x1080 full
    seconds_for=$idle_seconds
    one_run pause 800x800 window
    one_run menu 800x800 window
    stop_busy
done
