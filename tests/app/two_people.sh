#!/usr/bin/env bash
# two_people.sh -- the real program on an X display as two people and two
# computer combatants play it: the second person walks with the key where a
# sits and lays a bomb with Space, Escape pauses and dims the arena and
# resumes, a new match of one person and two computer combatants started
# from the pause screen is kept in the user's folder for the next start, and
# a close request ends the match with status 0. (Full screen
# needs a window manager, which the virtual display lacks: WindowTest covers
# it.) Run it under xvfb-run with an 800 x 800 screen.
# Usage: two_people.sh FUSEFIGHT GUI_TEST_TOOL SEND_CLOSE_REQUEST RUN_DIR WORK_DIR
set -u
game=$(realpath "$1")
tool=$(realpath "$2")
closer=$(realpath "$3")
real_run=$4
work=$5
# shellcheck source=window_test_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/window_test_lib.sh"

require_tools xdotool:xdotool import:imagemagick
rm -rf "$work" && mkdir -p "$work"
kept="${XDG_DATA_HOME:?the test sets the user data folder}/fusefight/match.txt"
rm -f "$kept"
choose_run "$real_run"

(cd "$run" && exec "$game" --humans 2 --ais 2) >"$work/stdout.txt" 2>"$work/stderr.txt" &
pid=$!
trap 'kill "$pid" 2>/dev/null' EXIT

game_window
expect_geometry 600x725 "on an 800 x 800 screen"
xdotool windowfocus --sync "$window"

# The sum of a pixel's three channels.
light() { "$tool" pixel "$work/$1.png" "$2" "$3" | awk '{ print $1 + $2 + $3 }'; }

until_drawn start || fail "the window shows no frame"

# The second person starts on tile (13, 13), the top-right corner, and walks
# left into tile (12, 13), x 480 to 519 of the window.
xdotool keydown a
until_changed walking start 480 145 40 60
walked=$?
xdotool keyup a
[ $walked -eq 0 ] || fail "the second person did not walk left"
sleep 0.3
shot moved

xdotool key space
until_changed bomb moved 480 165 80 40 || fail "Space laid no bomb for the second person"

# Escape pauses after the turn it comes in: the bottom row of the arena dims.
shot before-pause
xdotool key Escape
for _ in $(seq 100); do
    shot paused
    [ $(( $(light paused 300 715) * 2 )) -lt "$(light before-pause 300 715)" ] && break
    sleep 0.1
done
[ $(( $(light paused 300 715) * 2 )) -lt "$(light before-pause 300 715)" ] || fail "Escape did not dim the arena"
sleep 0.3
shot still-paused
[ "$(changed paused still-paused 0 0 600 725)" -eq 0 ] || fail "the paused frame changed"
xdotool key Escape
for _ in $(seq 100); do
    shot resumed
    [ "$(light resumed 300 715)" -eq "$(light before-pause 300 715)" ] && break
    sleep 0.1
done
[ "$(light resumed 300 715)" -eq "$(light before-pause 300 715)" ] || fail "Escape did not resume"

# The pause menu opens on Resume: two lines down is the number of people,
# one fewer, which gives the freed seat to a computer combatant; one line up
# is the new match.
xdotool key Escape
for _ in $(seq 100); do
    shot menu
    [ $(( $(light menu 300 715) * 2 )) -lt "$(light before-pause 300 715)" ] && break
    sleep 0.1
done
xdotool key Down Down Left Up Return
for _ in $(seq 100); do
    [ -f "$kept" ] && break
    sleep 0.1
done
[ -f "$kept" ] || fail "the new match was not kept in $kept"
[ "$(cat "$kept")" = "$(printf 'humans 1\nais 3\nlevel classic')" ] || fail "kept '$(cat "$kept")'"
until_drawn new-match || fail "the new match does not play"

close_game "$window"
status=$?
trap - EXIT
[ "$status" -eq 0 ] || fail "the game ended with status $status: $(cat "$work/stderr.txt")"
echo "ok: two people walked, laid a bomb, paused, chose a new match and closed; screenshots in $work"
exit 0
