#!/usr/bin/env bash
# startup_failures.sh -- runs the real program in run directories that each
# lack one file, and with command lines it cannot use, and checks the lines it
# writes and its exit status.
# Usage: startup_failures.sh FUSEFIGHT GUI_TEST_TOOL WORK_DIR
set -u
game=$(realpath "$1")
tool=$(realpath "$2")
work=$3
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen}
failed=0

# Ways to spoil a file of the run directory.
remove() { rm "$1"; }
# A PNG whose header claims 30000 x 30000 pixels: decoding it would take
# gigabytes.
oversize() { printf '\x00\x00\x75\x30\x00\x00\x75\x30' | dd of="$1" bs=1 seek=16 conv=notrunc status=none; }
scribble() { echo "no picture here" >"$1"; }

# [damage=HOW] expect_failure WHAT MESSAGE NAMED FILE...: with FILE... spoilt
# (removed unless told otherwise) in a full run directory the program must
# end with status 1, nothing on standard output, and as its last word on
# standard error one line starting with MESSAGE and naming NAMED. A file needed
# only once play begins fails after the sound has had its say: what the sound
# said may come before, but no other line may tell of the failure.
expect_failure() {
    local what=$1 message=$2 named=$3
    shift 3
    local run="$work/run"
    rm -rf "$run" && mkdir -p "$run"
    "$tool" art "$run" || { echo "FAIL $what: cannot write the test art"; failed=1; return; }
    local file
    for file in "$@"; do "${damage:-remove}" "$run/$file" || { failed=1; return; }; done
    local out last status
    # A guard against a program that never stops, not a time limit.
    out=$(cd "$run" && timeout 120 "$game" 2>"$work/stderr.txt")
    status=$?
    last=$(tail -n 1 "$work/stderr.txt")
    local told
    told=$(grep -cF -e "$message" -e "$named" "$work/stderr.txt")
    if [ "$status" -ne 1 ]; then
        echo "FAIL $what: status $status, expected 1"; failed=1
    elif [ -n "$out" ]; then
        echo "FAIL $what: wrote '$out' on standard output, expected nothing there"; failed=1
    elif [ "$told" -ne 1 ] || [ "${last#"$message"}" = "$last" ] || [[ "$last" != *"$named"* ]]; then
        echo "FAIL $what: wrote '$(cat "$work/stderr.txt")' on standard error, expected its last line" \
            "'$message...$named...' and no other line about it"; failed=1
    else
        echo "ok   $what: $last"
    fi
}

images="Error encountered while loading images : "
expect_failure "a missing wall image" "$images" "img/murblinde.jpg: looked in the current directory $work/run" \
    img/murblinde.jpg
# Every fixed image is read before any is checked: the last missing one is named.
expect_failure "two missing images" "$images" "img/rangeDown.png" img/case.png img/rangeDown.png
expect_failure "a missing icon" "$images" "img/personnages/joueur3.png" img/personnages/joueur3.png
# Everyone stands in the first frame, so the standing image is needed at once.
expect_failure "a missing combatant image" "Error while loading player animation : " \
    "img/personnages/p3/p3bas0.png" img/personnages/p3/p3bas0.png
damage=oversize expect_failure "a picture too large to draw" "$images" \
    "img/bombe.png is 30000 x 30000 pixels" img/bombe.png
damage=scribble expect_failure "a wall that is no picture" "$images" "img/murcassable.jpg" img/murcassable.jpg
damage=scribble expect_failure "a combatant image that is no picture" "Error while loading player animation : " \
    "img/personnages/p2/p2bas0.png" img/personnages/p2/p2bas0.png
expect_failure "a missing font" "Error encountered while loading the font : " "sans.ttf" sans.ttf
damage=scribble expect_failure "a font that is no font" "Error encountered while loading the font : " "sans.ttf" sans.ttf

# expect_refusal WHAT FIRST_LINE ARGS...: the program must refuse ARGS with
# status 2 before opening a window: FIRST_LINE, then only the line pointing to
# --help, on standard error, nothing on standard output. No display is offered, so a window that
# opened anyway would show as a different failure.
expect_refusal() {
    local what=$1 first=$2
    shift 2
    local out status
    out=$(cd "$work" && SDL_VIDEODRIVER=dummy timeout 120 "$game" "$@" 2>"$work/stderr.txt")
    status=$?
    if [ "$status" -ne 2 ] || [ -n "$out" ]; then
        echo "FAIL $what: status $status and '$out' on standard output, expected 2 and nothing"; failed=1
    elif [ "$(head -n 1 "$work/stderr.txt")" != "fusefight: $first" ] ||
        [ "$(sed 1d "$work/stderr.txt")" != "Try 'fusefight --help'." ]; then
        echo "FAIL $what: wrote '$(cat "$work/stderr.txt")'"; failed=1
    else
        echo "ok   $what: $(head -n 1 "$work/stderr.txt")"
    fi
}

mkdir -p "$work"
expect_refusal "too many people" "--humans wants a whole number from 0 to 4, not '9'" --humans 9
expect_refusal "too many combatants" \
    "2 people and 3 computer combatants make 5 combatants; a match has 2 to 4" --humans 2 --ais=3
expect_refusal "an unknown option" \
    "unknown option '--fullscreen'; the options are --humans, --ais, --level, --first-to, --games, --record, --replay, --host, --join, --pace-report, --help, --version" --fullscreen
expect_refusal "a replay to go nowhere" \
    "--record: there is no folder no-such-folder to write no-such-folder/match.replay in" --record no-such-folder/match.replay

# No display and no driver asked for: SDL could only draw into memory, and
# the game says so instead of playing unseen. A kept match that cannot be
# played is named before that, on its own line.
mkdir -p "$work/run-nodisplay" "$work/user-data/fusefight"
"$tool" art "$work/run-nodisplay" || failed=1
printf 'humans 3\nais 3\n' >"$work/user-data/fusefight/match.txt"
out=$(cd "$work/run-nodisplay" && XDG_DATA_HOME="$work/user-data" env -u DISPLAY -u WAYLAND_DISPLAY \
    -u SDL_VIDEODRIVER timeout 120 "$game" 2>&1)
status=$?
kept="fusefight: $work/user-data/fusefight/match.txt: 3 people and 3 computer combatants make 6 combatants"
if [ "$status" -ne 1 ] || [[ "$out" != *"fusefight: no display found"* ]] || [[ "$out" != *"$kept"* ]]; then
    echo "FAIL no display: status $status, wrote '$out'"; failed=1
else
    echo "ok   no display: $(printf '%s\n' "$out" | grep 'no display')"
fi
rm -rf "$work/run-nodisplay" "$work/user-data"

# A reader of standard output that goes away after the first trace line of
# a match of four computer combatants: the match plays on, the trace is lost.
mkdir -p "$work/run-pipe"
"$tool" art "$work/run-pipe" || failed=1
(cd "$work/run-pipe" && timeout 8 "$game" --humans 0 --ais 4 2>"$work/stderr.txt" | head -n 1 >"$work/first.txt"
 exit "${PIPESTATUS[0]}")
status=$?
first=$(cat "$work/first.txt")
if [ "$status" -ne 124 ]; then
    echo "FAIL a closed standard output: the game ended with status $status (124: ran until stopped)"; failed=1
else
    echo "ok   a closed standard output: the game played on after '$first'"
fi
rm -rf "$work/run-pipe"

for asked in --help --version; do
    out=$(cd "$work" && SDL_VIDEODRIVER=dummy timeout 120 "$game" "$asked" 2>"$work/stderr.txt")
    status=$?
    expected='^usage: fusefight '
    [ "$asked" = --version ] && expected='^fusefight [0-9]+\.[0-9]+'
    if [ "$status" -ne 0 ] || ! printf '%s\n' "$out" | head -n 1 | grep -Eq "$expected" || [ -s "$work/stderr.txt" ]; then
        echo "FAIL $asked: status $status, wrote '$out' and '$(cat "$work/stderr.txt")'"; failed=1
    else
        echo "ok   $asked: $(printf '%s\n' "$out" | head -n 1)"
    fi
done

rm -rf "$work/run"
exit $failed
