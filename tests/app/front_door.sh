#!/usr/bin/env bash
# front_door.sh -- the real program on an X display, started as a player
# would: with no match option it opens on its main menu, whose words are read
# back by optical character recognition; Return or a click on Play starts the
# match; any match option starts straight into the match; and a match hosted
# headless by the simulator is joined from the menu by clicking Join and
# typing its address, after a join that fails has said why and gone back to
# the menu. Run it under xvfb-run with an 800 x 800 screen.
# Usage: front_door.sh FUSEFIGHT FUSEFIGHT_SIM GUI_TEST_TOOL SEND_CLOSE_REQUEST RUN_DIR WORK_DIR
set -u
game=$(realpath "$1")
sim=$(realpath "$2")
tool=$(realpath "$3")
closer=$(realpath "$4")
real_run=$5
work=$6
# shellcheck source=window_test_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/window_test_lib.sh"

require_tools xdotool:xdotool import:imagemagick tesseract:tesseract-ocr
rm -rf "$work" && mkdir -p "$work"
folder="${XDG_DATA_HOME:?the test sets the user data folder}/fusefight"
rm -f "$folder/match.txt" "$folder/recent-joins.txt"
choose_run "$real_run"

# The words the main menu's first screen shows, each read back.
menu_words=(Play Join Replays Settings Quit)

peer=
fail() {
    echo "FAIL: $*"
    for f in "$work"/*.txt; do [ -f "$f" ] && { echo "== $f"; cat "$f"; }; done
    exit 1
}

# start NAME ARGS...: the game with ARGS, its window in $window.
start() {
    local name=$1
    shift
    # The pointer rests off the window: an item under it would be selected.
    xdotool mousemove 0 0
    (cd "$run" && exec "$game" "$@") >"$work/$name-out.txt" 2>"$work/$name-err.txt" &
    pid=$!
    trap 'kill "$pid" $peer 2>/dev/null' EXIT
    game_window
    xdotool windowfocus --sync "$window"
}
# until_menu NAME: screenshots NAME until the menu's panel shows.
until_menu() {
    for _ in $(seq 100); do
        shot "$1"
        [ "$("$tool" pixel "$work/$1.png" 45 362)" = "28 28 32" ] && return 0
        sleep 0.1
    done
    return 1
}
closed_with() {
    close_game "$window"
    local status=$?
    [ "$status" -eq "$1" ] || fail "the game ended with status $status, expected $1"
}

# With no option: the main menu, Play selected; Return starts the kept match.
start plain
until_menu menu || fail "no menu on the first screen"
for word in "${menu_words[@]}"; do
    [ -n "$(word_centre menu "$word")" ] || fail "'$word' not read on the first screen: $(read_words menu | cut -d' ' -f5 | tr '\n' ' ')"
done
xdotool key Return
until_drawn by-key || fail "Return did not start a match"
[ -f "$folder/match.txt" ] || fail "the match started was not kept"
closed_with 0

# A click on Play starts it as well.
start click
until_menu menu-again || fail "no menu on the second start"
click_word menu-again Play
until_drawn by-click || fail "a click on Play did not start a match"
closed_with 0

# Any match option goes straight into the match: its first frame is drawn
# with no menu over it.
for option in "--ais 3" "--level classic"; do
    # shellcheck disable=SC2086
    start option $option
    until_drawn "option${option// /}" || fail "$option did not start straight into the match"
    closed_with 0
done

# A join that fails says why over the menu, and Back returns to the address.
start join
until_menu join-menu || fail "no menu to join from"
click_word join-menu Join
until_word join-screen Address || fail "Join did not open the address screen"
xdotool type --delay 20 "127.0.0.1:1"
xdotool key Return
until_word join-failed failed || fail "a join to nobody did not say it failed"
kill -0 "$pid" 2>/dev/null || fail "a failed join ended the program"
xdotool key Escape
until_word join-again Address || fail "going back from the failure did not return to the address"

# The address of a match the simulator hosts, typed, joins it.
"$sim" --host 0 --humans 2 --ais 2 --turns 300 >"$work/host-out.txt" 2>"$work/host-err.txt" &
peer=$!
for _ in $(seq 100); do
    grep -q '^port ' "$work/host-out.txt" && break
    sleep 0.1
done
port=$(sed -n 's/^port //p' "$work/host-out.txt")
[ -n "$port" ] || fail "the simulator did not say its port"
for _ in $(seq 12); do xdotool key BackSpace; done
xdotool type --delay 20 "127.0.0.1:$port"
xdotool key Return
await_window '^Fusefight - seat 2 of 2' >/dev/null || fail "the typed address did not join the match"
wait "$peer"
status=$?
peer=
[ "$status" -eq 0 ] || fail "the headless host ended with status $status"
grep -qx "127.0.0.1:$port" "$folder/recent-joins.txt" || fail "the address joined was not kept"
# The host has left: Escape goes back to the main menu, which lists the
# address first on its join screen.
await_window '^Fusefight - the host ended the match$' >/dev/null || fail "the joined game did not say the host left"
xdotool key Escape
until_menu back-at-menu || fail "Escape did not go back to the main menu"
closed_with 0
trap - EXIT
echo "ok: the main menu opened, Return and a click started matches, options skipped it, and a match was joined"
