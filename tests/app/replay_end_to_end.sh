#!/usr/bin/env bash
# replay_end_to_end.sh -- the real program records a match played with real
# keys on an X display; the headless simulator and the window then play it
# back to the same turns, scores and board; keys pressed while it plays move
# nobody; the last match is kept in the data folder when no file is named;
# a damaged replay is refused before any window opens, and one that plays
# otherwise than recorded says at which turn. Run it under xvfb-run.
# Usage: replay_end_to_end.sh FUSEFIGHT FUSEFIGHT_SIM GUI_TEST_TOOL SEND_CLOSE_REQUEST RUN_DIR WORK_DIR
set -u
game=$(realpath "$1")
sim=$(realpath "$2")
tool=$(realpath "$3")
closer=$(realpath "$4")
real_run=$5
work=$6
# shellcheck source=window_test_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/window_test_lib.sh"

require_tools xdotool:xdotool

rm -rf "$work" && mkdir -p "$work"
choose_run "$real_run"
# The game's data folder, where the last match is kept, is the test's own.
export XDG_DATA_HOME="$work/data"
last="$XDG_DATA_HOME/fusefight/last-match.replay"

# To the error output, so that a failure inside $(window ...) is still seen.
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null' EXIT

# start NAME ARGS...: the game in the background, its output in NAME.*.txt.
start() {
    local name=$1
    shift
    (cd "$run" && exec "$game" "$@") >"$work/$name.stdout.txt" 2>"$work/$name.stderr.txt" &
    pid=$!
}

# window TITLE_PATTERN: waits for the game's window and focuses it.
window() {
    local id
    id=$(await_window "$1")
    case $? in
        1) fail "the game ended before its window opened: $(cat "$work"/*.stderr.txt)" ;;
        2) fail "no window titled $1" ;;
    esac
    xdotool windowfocus --sync "$id"
    echo "$id"
}

# finish WINDOW NAME: closes the window and returns the game's status.
finish() {
    close_game "$1" "$2: the game"
    local status=$?
    pid=
    return $status
}

# 1. A match played with real keys, recorded to a named file.
start record --humans 1 --ais 3 --record "$work/keys.replay"
id=$(window '^Fusefight$') || exit 1
window=$id
until_counted_down counted-down || fail "the match did not start after its count-down"
xdotool keydown Right
sleep 0.6
xdotool keyup Right
xdotool key KP_0
xdotool keydown Down
sleep 0.4
xdotool keyup Down
sleep 0.5
finish "$id" record || fail "recording: status $? $(cat "$work/record.stderr.txt")"
[ -s "$work/keys.replay" ] || fail "no replay written to the named file"
[ -e "$last" ] && fail "a named file was asked for, yet the last match was kept too"
grep -q '^[0-9][0-9]* e$' "$work/keys.replay" || fail "no walk to the right recorded: $(head -20 "$work/keys.replay")"
grep -q '^1 [a-z-]*\*$' "$work/keys.replay" || fail "no bomb recorded: $(head -20 "$work/keys.replay")"
check=$(tail -n 1 "$work/keys.replay")
read -r _ _ turns _ scores <<<"$(sed 's/ board .*//' <<<"$check")"

# 2. Headless, as fast as it goes.
"$sim" --replay "$work/keys.replay" --no-timing >"$work/sim.txt" 2>&1 || fail "headless playback: $(cat "$work/sim.txt")"
grep -q "played back as recorded" "$work/sim.txt" || fail "headless playback: $(cat "$work/sim.txt")"

# 3. In the window, fast-forwarded with Tab held as in a match, with the
# people's keys pressed all along.
start watch --replay "$work/keys.replay"
id=$(window '^Fusefight replay') || exit 1
xdotool keydown Tab
xdotool keydown Up
xdotool key KP_0 space Return
xdotool keyup Up
for _ in $(seq 300); do
    grep -q "played back as recorded" "$work/watch.stdout.txt" && break
    grep -q "parts from the recording" "$work/watch.stderr.txt" && break
    sleep 0.1
done
xdotool keyup Tab
grep -qx "$work/keys.replay: played back as recorded, $turns turns, scores $scores" "$work/watch.stdout.txt" ||
    fail "the window did not play $turns turns to scores $scores: $(cat "$work/watch.stdout.txt" "$work/watch.stderr.txt" | grep -v 'going in a bomb')"
xdotool search --name '^Fusefight replay: over$' >/dev/null || fail "the title does not say the replay is over"
finish "$id" watch || fail "watching: status $?"

# 3b. Where the replay stands, drawn over the arena's bottom walls, since
# full screen hides the title: Right goes ten seconds on, past the end of
# this short match, where the bar is full; Left and P bring it back to its
# start, paused, where the bar is all but empty and the state's word changes.
start bar --replay "$work/keys.replay"
window=$(window '^Fusefight replay') || exit 1
# await_title PATTERN: waits up to 30 s for the game's title to match.
await_title() {
    for _ in $(seq 300); do
        xdotool search --name "$1" >/dev/null && return 0
        sleep 0.1
    done
    fail "no window titled $1"
}
# The bar's last pixel, its right end, in the middle of its height; its
# middle is 280.
bar_end=(449 705)
played="255 176 48"
track="90 90 90"
xdotool key Right
await_title '^Fusefight replay: over$'
shot bar-over
[ "$("$tool" pixel "$work/bar-over.png" "${bar_end[@]}")" = "$played" ] ||
    fail "the bar is not full at the end: $("$tool" pixel "$work/bar-over.png" "${bar_end[@]}")"
xdotool key Left p
await_title '^Fusefight replay \(paused\)$'
shot bar-start
# P may come a frame or two after Left, each frame a turn: the bar stands
# short of its middle.
[ "$("$tool" pixel "$work/bar-start.png" 280 705)" = "$track" ] ||
    fail "the bar is not back at the start: $("$tool" pixel "$work/bar-start.png" 280 705)"
[ "$(changed bar-over bar-start 0 685 100 40)" -gt 0 ] || fail "the strip says the same over and paused"
finish "$window" bar || fail "watching the bar: status $?"

# 4. No file named: the match is kept as the last one.
start keep --humans 0 --ais 2
id=$(window '^Fusefight$') || exit 1
window=$id
until_counted_down keep-counted-down || fail "the match to keep did not start after its count-down"
sleep 1
finish "$id" keep || fail "keeping: status $?"
[ -s "$last" ] || fail "no last match kept in $XDG_DATA_HOME/fusefight"
"$sim" --replay "$last" --no-timing --quiet >"$work/last.txt" 2>&1 || fail "the last match: $(cat "$work/last.txt")"

# 5. A damaged replay: one line, status 2, no window.
head -c -5 "$work/keys.replay" >"$work/cut.replay"
(cd "$run" && exec "$game" --replay "$work/cut.replay") >"$work/cut.stdout.txt" 2>"$work/cut.stderr.txt"
status=$?
[ $status -eq 2 ] || fail "a damaged replay gave status $status"
[ "$(wc -l <"$work/cut.stderr.txt")" -eq 1 ] && grep -q "^$work/cut.replay:[0-9]*: the last line is cut short" "$work/cut.stderr.txt" ||
    fail "a damaged replay was not refused in one line: $(cat "$work/cut.stderr.txt")"

# 6. Another seed: another match, which must not pass for the recorded one.
sed 's/^seed .*/seed 12345/' "$work/keys.replay" >"$work/reseeded.replay"
start reseeded --replay "$work/reseeded.replay"
id=$(window '^Fusefight replay') || exit 1
xdotool keydown Tab
for _ in $(seq 300); do
    grep -q "parts from the recording" "$work/reseeded.stderr.txt" && break
    sleep 0.1
done
xdotool keyup Tab
# Another arena from the first turn: the first board line tells, or in a
# match too short for one, the check line after the last turn.
parts=$(sed -n 's/^board \([0-9]*\) .*/\1/p' "$work/keys.replay" | head -n 1)
grep -q "^$work/reseeded.replay: the playback parts from the recording at turn ${parts:-$turns}: " "$work/reseeded.stderr.txt" ||
    fail "the reseeded replay did not say where it parts: $(grep -v 'going in a bomb' "$work/reseeded.stderr.txt")"
finish "$id" reseeded
status=$?
[ $status -eq 3 ] || fail "a replay parting from its recording ended with status $status"
echo "ok: recorded with keys, played back headless and in the window alike, its progress on screen, last match kept, damage refused"
exit 0
