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

for needed in xdotool:xdotool import:imagemagick; do
    if ! command -v "${needed%%:*}" >/dev/null; then
        echo "FAIL: ${needed%%:*} is missing (Debian package ${needed#*:})"
        exit 1
    fi
done

rm -rf "$work" && mkdir -p "$work"
kept="${XDG_DATA_HOME:?the test sets the user data folder}/fusefight/match.txt"
rm -f "$kept"
if [ -f "$real_run/sans.ttf" ] && [ -f "$real_run/img/personnages/p4/p4droite2.png" ]; then
    run=$real_run
else
    run="$work/run"
    mkdir -p "$run"
    "$tool" art "$run" || { echo "FAIL: cannot write the test art"; exit 1; }
fi

fail() {
    echo "FAIL: $*"
    exit 1
}

(cd "$run" && exec "$game" --humans 2 --ais 2) >"$work/stdout.txt" 2>"$work/stderr.txt" &
pid=$!
trap 'kill "$pid" 2>/dev/null' EXIT

window=
for _ in $(seq 300); do
    window=$(xdotool search --onlyvisible --name '^Fusefight$' 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    kill -0 "$pid" 2>/dev/null || fail "the game ended before its window opened: $(cat "$work/stdout.txt" "$work/stderr.txt")"
    sleep 0.1
done
[ -n "$window" ] || fail "no window titled Fusefight"
geometry() { xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p'; }
[ "$(geometry)" = "600x725" ] || fail "window is $(geometry), expected 600x725 on an 800 x 800 screen"
xdotool windowfocus --sync "$window"

shot() { import -window "$window" "$work/$1.png" || fail "cannot take screenshot $1"; }
changed() { "$tool" diff "$work/$1.png" "$work/$2.png" "$3" "$4" "$5" "$6"; }
until_changed() {
    for _ in $(seq 100); do
        shot "$1"
        [ "$(changed "$2" "$1" "$3" "$4" "$5" "$6")" -gt 0 ] && return 0
        sleep 0.1
    done
    return 1
}
# The sum of a pixel's three channels.
light() { "$tool" pixel "$work/$1.png" "$2" "$3" | awk '{ print $1 + $2 + $3 }'; }

for _ in $(seq 100); do
    shot start
    [ "$("$tool" pixel "$work/start.png" 5 5)" = "75 75 75" ] && break
    sleep 0.1
done
[ "$("$tool" pixel "$work/start.png" 5 5)" = "75 75 75" ] || fail "the window shows no frame"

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

# The pause screen's menu opens on its last line, "Start it": three lines up,
# past the computer level, is the number of people, one fewer, then back down
# and start.
xdotool key Escape
for _ in $(seq 100); do
    shot menu
    [ $(( $(light menu 300 715) * 2 )) -lt "$(light before-pause 300 715)" ] && break
    sleep 0.1
done
xdotool key Up Up Up Left Down Down Down Return
for _ in $(seq 100); do
    [ -f "$kept" ] && break
    sleep 0.1
done
[ -f "$kept" ] || fail "the new match was not kept in $kept"
[ "$(cat "$kept")" = "$(printf 'humans 1\nais 2\nlevel classic')" ] || fail "kept '$(cat "$kept")'"
for _ in $(seq 100); do
    shot new-match
    [ "$("$tool" pixel "$work/new-match.png" 5 5)" = "75 75 75" ] && break
    sleep 0.1
done
[ "$("$tool" pixel "$work/new-match.png" 5 5)" = "75 75 75" ] || fail "the new match does not play"

"$closer" "$window" || fail "cannot send the close request"
for _ in $(seq 300); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the game is still running after the close request"
wait "$pid"
status=$?
trap - EXIT
[ "$status" -eq 0 ] || fail "the game ended with status $status: $(cat "$work/stderr.txt")"
echo "ok: two people walked, laid a bomb, paused, chose a new match and closed; screenshots in $work"
exit 0
