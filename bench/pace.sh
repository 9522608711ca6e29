#!/usr/bin/env bash
# pace.sh -- the real game in a virtual X display without a graphics card,
# once with its deadline pacing and once with the plain 20 ms pause after each
# turn, each left to play for a while and then closed as a window manager
# would; prints each run's pace line (turns per second, the work of a frame,
# processor time).
#
# usage: pace.sh GAME FIXED_SLEEP_GAME RUN_DIR SEND_CLOSE_REQUEST [SECONDS] [SCREEN]
#   SCREEN is WIDTHxHEIGHT of the virtual display (default 800x800, which
#   holds the 600 x 725 window); with "full" after it, the game is switched
#   to full screen (F11) once its window shows.
set -euo pipefail

game=$(realpath "$1")
fixed=$(realpath "$2")
run_dir=$3
closer=$(realpath "$4")
seconds=${5:-20}
screen=${6:-800x800}
mode=${7:-window}

for needed in xvfb-run xdotool; do
    command -v "$needed" >/dev/null || { echo "pace.sh: $needed is missing" >&2; exit 1; }
done

one_run() {
    local program=$1 label=$2 log prefs
    log=$(mktemp)
    # A user folder of its own: the match a player kept on the pause screen,
    # or their own keys, must not change what is measured.
    prefs=$(mktemp -d)
    # The game reads its font and images from the run directory.
    (cd "$run_dir" && XDG_DATA_HOME="$prefs" xvfb-run -a -s "-screen 0 ${screen}x24" bash -c '
        "$1" --pace-report >/dev/null 2>"$2" &
        pid=$!
        window=""
        for _ in $(seq 100); do
            window=$(xdotool search --onlyvisible --name "^Fusefight$" 2>/dev/null | head -n 1) || true
            [ -n "$window" ] && break
            sleep 0.1
        done
        [ -n "$window" ] || { echo "no window" >&2; kill "$pid"; exit 1; }
        if [ "$5" = full ]; then xdotool windowfocus --sync "$window" key F11; fi
        sleep "$3"
        "$4" "$window"
        wait "$pid"
    ' _ "$program" "$log" "$seconds" "$closer" "$mode")
    printf '%-12s %s\n' "$label" "$(grep '^pace:' "$log")"
    rm -rf "$log" "$prefs"
}

echo "screen ${screen} (${mode}), ${seconds} s of play each"
one_run "$game" deadline
one_run "$fixed" fixed-sleep
