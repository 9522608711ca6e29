#!/usr/bin/env bash
# settings_window.sh -- the real program with the player's settings and keys
# in its user folder: muted from the start, the crossed speaker in the
# panel's corner; M heard again and the change kept in settings.txt at once;
# a keys.txt with a line the game cannot use named in a warning and left as
# it is. Run it under xvfb-run.
# Usage: settings_window.sh FUSEFIGHT GUI_TEST_TOOL SEND_CLOSE_REQUEST WORK_DIR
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
folder="$work/data/fusefight"
mkdir -p "$folder"
printf '# my keys\n1 up\n' >"$folder/keys.txt"
cp "$folder/keys.txt" "$work/keys-before.txt"
printf 'mute on\nnumbers on\n' >"$folder/settings.txt"

(cd "$work/run" && XDG_DATA_HOME="$work/data" SDL_AUDIODRIVER=dummy exec "$game" --humans 1 --ais 3) \
    >"$work/stdout.txt" 2>"$work/stderr.txt" &
pid=$!
trap 'kill "$pid" 2>/dev/null' EXIT
game_window
xdotool windowfocus --sync "$window"
until_drawn muted || fail "the window was never drawn"

# The speaker's cross, red, in the panel's top right corner.
speaker="584 16"
[ "$("$tool" pixel "$work/muted.png" $speaker)" = "255 72 48" ] ||
    fail "no crossed speaker while muted: $("$tool" pixel "$work/muted.png" $speaker)"
grep -q "keys.txt, line 2: no key is named; line left out" "$work/stderr.txt" ||
    fail "the unusable line is not named: $(cat "$work/stderr.txt")"

xdotool key m
for _ in $(seq 100); do
    grep -q '^mute off$' "$folder/settings.txt" && break
    sleep 0.1
done
grep -q '^mute off$' "$folder/settings.txt" || fail "M was not kept: $(cat "$folder/settings.txt")"
grep -q '^numbers on$' "$folder/settings.txt" || fail "the other settings were lost: $(cat "$folder/settings.txt")"
for _ in $(seq 100); do
    shot heard
    [ "$("$tool" pixel "$work/heard.png" $speaker)" = "75 75 75" ] && break
    sleep 0.1
done
[ "$("$tool" pixel "$work/heard.png" $speaker)" = "75 75 75" ] || fail "the speaker stays after M"

close_game "$window"
status=$?
trap - EXIT
[ "$status" -eq 0 ] || fail "the game ended with status $status: $(tail -n 20 "$work/stderr.txt")"
cmp -s "$folder/keys.txt" "$work/keys-before.txt" || fail "keys.txt was written though no key was changed"
[ -e "$folder/settings.txt.new" ] && fail "a file was left aside"
echo "ok: muted from the settings, M kept, keys.txt untouched"
