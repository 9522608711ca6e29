#!/usr/bin/env bash
# small_screen.sh -- the real program on a screen lower than its picture:
# the window opens scaled down to fit, proportions kept, and the picture
# fills it. Run it under xvfb-run with a 640 x 600 screen.
# Usage: small_screen.sh FUSEFIGHT GUI_TEST_TOOL SEND_CLOSE_REQUEST WORK_DIR
set -u
game=$(realpath "$1")
tool=$(realpath "$2")
closer=$(realpath "$3")
work=$4
# shellcheck source=window_test_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/window_test_lib.sh"

require_tools xdotool:xdotool import:imagemagick

rm -rf "$work" && mkdir -p "$work"
write_test_art "$work/run"
(cd "$work/run" && exec "$game" --humans 1 --ais 3) >"$work/stdout.txt" 2>"$work/stderr.txt" &
pid=$!
trap 'kill "$pid" 2>/dev/null' EXIT

window=$(await_window '^Fusefight$')
case $? in
    1)
        wait "$pid"
        fail "the game ended with status $? before its window opened: $(cat "$work/stdout.txt" "$work/stderr.txt")"
        ;;
    2) fail "no window titled Fusefight" ;;
esac
# 600 x 725 scaled by 600 / 725: 497 x 600.
expect_geometry 497x600 "on a 640 x 600 screen"

# The picture fills the window: the panel's grey at the top left, and the
# arena's outer ring of unbreakable walls reaching the window's left, right
# and bottom edges (give or take the pixel that SDL's rounding of the scale
# leaves), its top about 125 x 600 / 725 = 103 pixels down.
for _ in $(seq 100); do
    import -window "$window" "$work/shot.png" || fail "cannot take a screenshot"
    [ "$("$tool" pixel "$work/shot.png" 2 2)" = "75 75 75" ] && break
    sleep 0.1
done
[ "$("$tool" pixel "$work/shot.png" 2 2)" = "75 75 75" ] || fail "the panel does not start at the window's corner"
read -r x y w h <<<"$("$tool" box "$work/shot.png" murblinde)"
[ "$x" = 0 ] && [ $((x + w)) -ge 496 ] && [ $((y + h)) -ge 599 ] && [ "$y" -ge 102 ] && [ "$y" -le 105 ] ||
    fail "the arena's ring is not where the scale puts it: $x $y $w $h"

"$closer" "$window" || fail "cannot send the close request"
wait "$pid"
status=$?
trap - EXIT
[ "$status" -eq 0 ] || fail "the game ended with status $status: $(tail -n 20 "$work/stderr.txt")"
echo "ok: the window opened at $geometry, the whole picture in it"
