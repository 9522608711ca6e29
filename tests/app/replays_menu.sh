#!/usr/bin/env bash
# replays_menu.sh -- the real program on an X display, with a user folder of
# the test's own: a match played from the main menu is kept by "Keep this
# replay" on its pause menu, which says so; the main menu's Replays screen
# then lists it after the last match, and it is watched from there by keys,
# muted while watched (the crossed speaker shown, the change kept in
# settings.txt), and left with Escape for the main menu. Run it under
# xvfb-run with an 800 x 800 screen.
# Usage: replays_menu.sh FUSEFIGHT GUI_TEST_TOOL SEND_CLOSE_REQUEST RUN_DIR WORK_DIR
set -u
game=$(realpath "$1")
tool=$(realpath "$2")
closer=$(realpath "$3")
real_run=$4
work=$5
# shellcheck source=window_test_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/window_test_lib.sh"

require_tools xdotool:xdotool import:imagemagick tesseract:tesseract-ocr
rm -rf "$work" && mkdir -p "$work"
export XDG_DATA_HOME="$work/user-data"
folder="$XDG_DATA_HOME/fusefight"
choose_run "$real_run"

fail() {
    echo "FAIL: $*"
    for f in "$work"/*.txt; do [ -f "$f" ] && { echo "== $f"; cat "$f"; }; done
    exit 1
}
# until_file PATTERN: waits up to 10 s for a file matching PATTERN.
until_file() {
    for _ in $(seq 100); do
        compgen -G "$1" >/dev/null && return 0
        sleep 0.1
    done
    return 1
}
# replay_lines NAME: how many lines of the Replays screen in $work/NAME.png
# read as a replay's, by any of the words each one has; read twice as large
# and dark on light, the lines' letters being small.
replay_lines() {
    convert "$work/$1.png" -resize 200% -colorspace Gray -negate "$work/$1-large.png"
    tesseract "$work/$1-large.png" - 2>/dev/null | tee "$work/$1-read.txt" | grep -cE 'turns|person|computers|scores'
}

# The pointer rests off the window: an item under it would be selected.
xdotool mousemove 0 0
(cd "$run" && SDL_AUDIODRIVER=dummy exec "$game") >"$work/stdout.txt" 2>"$work/stderr.txt" &
pid=$!
trap 'kill "$pid" 2>/dev/null' EXIT
game_window
xdotool windowfocus --sync "$window"
until_word menu Play || fail "no main menu on the first screen"

# Play, then the pause menu: up from Resume, Quit, Main menu, then Keep
# this replay.
xdotool key Return
until_counted_down match || fail "Return did not start a match"
xdotool key Escape
until_word paused Resume || fail "Escape did not open the pause menu"
xdotool key Up Up Up Return
until_file "$folder/replays/*.replay" || fail "Keep this replay kept nothing"
until_word kept-note Kept || fail "the pause menu did not say where the replay went"

# Down to Main menu: the match is written as the last match.
xdotool key Down Return
until_file "$folder/last-match.replay" || fail "Main menu did not keep the last match"
until_word main-menu Play || fail "Main menu did not open the main menu"

# Seven down from Play: the people, the computers, their level, the
# match's length, Host, Join, Replays. The last match first, the kept one
# after it.
xdotool key Down Down Down Down Down Down Down Return
until_word replays Last || fail "the Replays screen does not list the last match"
lines=$(replay_lines replays)
[ "$lines" -eq 2 ] || fail "the Replays screen shows $lines replays, not 2: $(cat "$work/replays-read.txt")"

xdotool key Down Return
await_window '^Fusefight replay' >/dev/null || fail "the kept replay was not watched"
until_drawn watching || fail "the replay was not drawn"
until_changed playing watching 0 125 600 600 || fail "the replay does not play"

# M mutes it as in play: the crossed speaker, and the settings keep it.
speaker="584 16"
xdotool key m
for _ in $(seq 100); do
    grep -q '^mute on$' "$folder/settings.txt" 2>/dev/null && break
    sleep 0.1
done
grep -q '^mute on$' "$folder/settings.txt" || fail "M in the replay was not kept"
for _ in $(seq 100); do
    shot muted
    [ "$("$tool" pixel "$work/muted.png" $speaker)" = "255 72 48" ] && break
    sleep 0.1
done
[ "$("$tool" pixel "$work/muted.png" $speaker)" = "255 72 48" ] || fail "no crossed speaker in the muted replay"

xdotool key Escape
await_window '^Fusefight$' >/dev/null || fail "Escape did not leave the replay"
until_word back-at-menu Play || fail "Escape did not go back to the main menu"
close_game "$window"
status=$?
trap - EXIT
[ "$status" -eq 0 ] || fail "the game ended with status $status"
echo "ok: a match kept from its pause menu, listed, watched from the Replays screen, muted and left for the menu"
