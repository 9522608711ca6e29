#!/usr/bin/env bash
# end_to_end.sh -- the real program in a real window on an X display, started
# into the designed match of one person and three computer combatants: a
# screenshot at the start, the arrow key walks the keyboard combatant right,
# keypad 0 lays a bomb, whose blast is heard through SDL's disk audio driver,
# and a close request ends the match with status 0.
# Run it under xvfb-run.
# Usage: end_to_end.sh FUSEFIGHT GUI_TEST_TOOL SEND_CLOSE_REQUEST RUN_DIR WORK_DIR
# RUN_DIR is the game's own run directory; without the art in it, the test
# art is written into WORK_DIR and played with instead.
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
choose_run "$real_run"
echo "playing with the $art art in $run"

# What the game plays goes to a file, as 16-bit stereo samples at 44100 a second.
audio="$work/audio.raw"
bytes_per_second=$((44100 * 2 * 2))
(cd "$run" && SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$audio" exec "$game" --humans 1 --ais 3) >"$work/stdout.txt" 2>"$work/stderr.txt" &
pid=$!
# Whatever happens, the game started here does not outlive the test.
trap 'kill "$pid" 2>/dev/null' EXIT

game_window
expect_geometry 600x725
xdotool windowfocus --sync "$window"

# The first frame is there once the panel shows the grey every frame is
# cleared with; a window not yet drawn is black.
until_drawn start || fail "the window shows no frame"
# The keyboard combatant starts on tile (1, 13), the top-left corner of the
# arena, drawn at (40, 145); tile (2, 13) beside it is always clear.
if [ "$art" = test ]; then
    [ "$("$tool" box "$work/start.png" p1bas0)" = "40 145 33 52" ] || fail "combatant 1 not standing at (40, 145)"
fi

# Walk right until the sprite reaches into tile (2, 13), rows 145 to 204:
# the key is held from the count-down on, and steers from the first turn.
xdotool keydown Right
until_changed walking start 80 145 40 60
walked=$?
xdotool keyup Right
[ $walked -eq 0 ] || fail "the combatant did not walk right"
sleep 0.3
shot moved
if [ "$art" = test ]; then
    read -r x y w h <<<"$("$tool" box "$work/moved.png" p1bas0)"
    [ "$y" = 145 ] && [ "$x" -gt 40 ] && [ "$w" = 33 ] || fail "combatant 1 not standing right of its start: $x $y $w $h"
fi

# Keypad 0 lays the bomb on release, on tile (1, 13) or (2, 13).
laid_at=$(stat -c %s "$audio" 2>/dev/null || echo 0)
xdotool key KP_0
until_changed bomb moved 40 165 80 40 || fail "no bomb appeared"
if [ "$art" = test ]; then
    # The computer combatants' bombs lie far from this corner.
    read -r x y w h <<<"$("$tool" box "$work/bomb.png" bombe 0 125 200 120)"
    { [ "$x" = 40 ] || [ "$x" = 80 ]; } && [ "$y" = 165 ] && [ "$w" = 40 ] && [ "$h" = 40 ] ||
        fail "the bomb is not on tile (1, 13) or (2, 13): $x $y $w $h"
fi

# The fuse burns 1.6 s of turns. On a loaded machine the turns run slower
# than the sound is written, so the sound is listened to as it comes, for up
# to 15 s of it after the bomb was laid. The quiet tune alone never gets this
# loud: an effect was heard.
if [ -f "$run/sfx/blast.wav" ]; then
    loudest=0
    for _ in $(seq 600); do
        written=$(stat -c %s "$audio" 2>/dev/null || echo 0)
        if [ "$written" -gt $((laid_at + bytes_per_second)) ]; then
            loudest=$("$tool" loudest "$audio" $((laid_at + bytes_per_second))) || fail "cannot read the sound written"
            [ "$loudest" -gt 16000 ] && break
        fi
        [ "$written" -ge $((laid_at + 15 * bytes_per_second)) ] && break
        sleep 0.1
    done
    [ "$loudest" -gt 16000 ] || fail "nothing but the tune heard after the bomb went off (loudest sample $loudest)"
    grep -q 'no sound' "$work/stderr.txt" && fail "the game played silently: $(cat "$work/stderr.txt")"
fi

close_game "$window"
status=$?
trap - EXIT
[ "$status" -eq 0 ] || fail "the game ended with status $status: $(cat "$work/stderr.txt")"
grep -q '^Error' "$work/stdout.txt" && fail "the game reported: $(grep '^Error' "$work/stdout.txt")"
echo "ok: walked, laid a bomb, heard it and closed with status 0; screenshots in $work"
exit 0
