#!/bin/bash
# net_match.sh -- the real program hosts a match on an X display and a
# headless simulator seat joins it over the loopback address: the waiting
# screen shows until the seat is taken, the match then plays, the person at
# the window steers seat 1 with the arrow keys, the joined seat leaves after
# its turns and the host plays on, and a close request ends it with status 0.
# Then the real program joins a headless host: when the host leaves, the
# window says so until it is closed, with status 3. Each time both machines'
# replays hold the same turns for as long as both played, and play back as
# recorded. Run it under xvfb-run with an 800 x 800 screen.
# Usage: net_match.sh FUSEFIGHT FUSEFIGHT_SIM GUI_TEST_TOOL SEND_CLOSE_REQUEST RUN_DIR WORK_DIR
set -u
game=$(realpath "$1")
sim=$(realpath "$2")
tool=$(realpath "$3")
closer=$(realpath "$4")
real_run=$5
work=$6
# shellcheck source=window_test_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/window_test_lib.sh"

require_tools xdotool:xdotool import:imagemagick

rm -rf "$work" && mkdir -p "$work"
choose_run "$real_run"

# Every file the machines wrote is shown with the failure.
fail() {
    echo "FAIL: $*"
    for f in "$work"/*.txt; do [ -f "$f" ] && { echo "== $f"; cat "$f"; }; done
    exit 1
}

turns=300
(cd "$run" && exec "$game" --host 0 --humans 2 --ais 2 --record "$work/host.replay") \
    >"$work/host-out.txt" 2>"$work/host-err.txt" &
pid=$!
peer=
trap 'kill "$pid" $peer 2>/dev/null' EXIT

window=$(await_window '^Fusefight - hosting on ')
case $? in
    1) fail "the game ended before its window opened" ;;
    2) fail "no window of a hosted match" ;;
esac
port=$(sed -n 's/.*: hosting on UDP port \([0-9]*\)$/\1/p' "$work/host-out.txt")
[ -n "$port" ] || fail "the game did not say its port"
xdotool windowfocus --sync "$window"

pixel() { "$tool" pixel "$work/$1.png" "$2" "$3"; }

# The waiting screen is dark, with text on it.
sleep 0.5
shot waiting
[ "$(pixel waiting 5 5)" = "0 0 0" ] || fail "the waiting screen is not dark: $(pixel waiting 5 5)"

"$sim" --join "127.0.0.1:$port" --turns $turns --record "$work/peer.replay" \
    >"$work/peer-out.txt" 2>"$work/peer-err.txt" &
peer=$!
until_drawn playing || fail "the match did not start once the seat was taken"

# Seat 1 walks up for as long as the joined seat plays: through the
# count-down, however long a loaded machine makes it, and into the turns.
xdotool keydown Up
wait "$peer"
status=$?
peer=
xdotool keyup Up
[ $status -eq 0 ] || fail "the joined seat ended with status $status"
for _ in $(seq 100); do
    grep -q 'seat 2 left' "$work/host-err.txt" && break
    sleep 0.1
done
grep -q 'seat 2 left' "$work/host-err.txt" || fail "the host did not tell that seat 2 left"
kill -0 "$pid" 2>/dev/null || fail "the host stopped when seat 2 left"

close_game "$window"
status=$?
[ $status -eq 0 ] || fail "the host ended with status $status"

# The replays' set-up lines and their commands for the first $turns turns: a
# run crossing that turn is cut there. The format's version is left out: it
# follows what a replay holds (a seat handed to the computer, board lines).
first_turns() {
    awk -v last=$turns '
        /^(seed|humans|computers) / { print; next }
        /^[0-9]+( |$)/ {
            if (done >= last) next
            n = $1
            if (done + n > last) n = last - done
            done += n
            rest = $0
            sub(/^[0-9]+/, "", rest)
            print n rest
        }' "$1"
}
# same_turns A B: the replays A and B agree on their first $turns turns and
# both play back as recorded.
same_turns() {
    [ -f "$work/$1.replay" ] || fail "$1 kept no replay"
    [ -f "$work/$2.replay" ] || fail "$2 kept no replay"
    first_turns "$work/$1.replay" >"$work/$1-turns.txt"
    first_turns "$work/$2.replay" >"$work/$2-turns.txt"
    cmp -s "$work/$1-turns.txt" "$work/$2-turns.txt" || fail "$1 and $2 played other turns"
    for r in "$1" "$2"; do
        "$sim" --replay "$work/$r.replay" --quiet --no-timing >"$work/$r-playback.txt" 2>&1 ||
            fail "the replay of $r does not play back as recorded"
    done
}
same_turns host peer
# The host played on: seat 2 is the computer's from the game after it left.
grep -q '^handover [0-9]* seat 2 level classic$' "$work/host.replay" ||
    fail "the host's replay does not hand seat 2 to the computer"
grep -q '^[0-9]* [ns]' "$work/host-turns.txt" || fail "the arrow keys did not steer seat 1"

# The window joins; the headless host plays its turns, waits for its peer to
# leave for a few seconds, and leaves.
turns=200
"$sim" --host 0 --humans 2 --ais 2 --turns $turns --record "$work/far-host.replay" \
    >"$work/far-host-out.txt" 2>"$work/far-host-err.txt" &
peer=$!
for _ in $(seq 100); do
    grep -q '^port ' "$work/far-host-out.txt" && break
    sleep 0.1
done
port=$(sed -n 's/^port //p' "$work/far-host-out.txt")
(cd "$run" && exec "$game" --join "127.0.0.1:$port" --record "$work/joined.replay") \
    >"$work/joined-out.txt" 2>"$work/joined-err.txt" &
pid=$!
window=$(await_window '^Fusefight - the host ended the match$')
case $? in
    1) fail "the joined game ended before saying the host left" ;;
    2) fail "the joined game did not say the host left" ;;
esac
shot host-gone
[ "$(pixel host-gone 5 5)" = "0 0 0" ] || fail "the joined game does not show why the match is over"
wait "$peer"
status=$?
peer=
[ $status -eq 0 ] || fail "the headless host ended with status $status"
close_game "$window" "the joined game"
status=$?
[ $status -eq 3 ] || fail "the joined game ended with status $status, expected 3"
grep -q 'the host ended the match' "$work/joined-err.txt" || fail "the joined game did not say why on standard error"
same_turns far-host joined
echo "a hosted match played with a joined seat, turn for turn"
