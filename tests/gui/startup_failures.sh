#!/usr/bin/env bash
# startup_failures.sh -- runs the real program in run directories that each
# lack one file, and checks the line it writes and its exit status.
# Usage: startup_failures.sh FUSEFIGHT GUI_TEST_TOOL WORK_DIR
set -u
game=$(realpath "$1")
tool=$(realpath "$2")
work=$3
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen}
failed=0

# expect_failure WHAT MESSAGE NAMED FILE...: with FILE... removed from a full
# run directory the program must write one line starting with MESSAGE and
# naming NAMED, and end with status 1.
expect_failure() {
    local what=$1 message=$2 named=$3
    shift 3
    local run="$work/run"
    rm -rf "$run" && mkdir -p "$run"
    "$tool" art "$run" || { echo "FAIL $what: cannot write the test art"; failed=1; return; }
    local file
    for file in "$@"; do rm "$run/$file" || { failed=1; return; }; done
    local out status
    # A guard against a program that never stops, not a time limit.
    out=$(cd "$run" && timeout 120 "$game" 2>"$work/stderr.txt")
    status=$?
    local lines
    lines=$(printf '%s\n' "$out" | grep -c '')
    if [ "$status" -ne 1 ]; then
        echo "FAIL $what: status $status, expected 1"; failed=1
    elif [ "$lines" -ne 1 ] || [ "${out#"$message"}" = "$out" ] || [[ "$out" != *"$named"* ]]; then
        echo "FAIL $what: wrote '$out', expected one line '$message...$named...'"; failed=1
    else
        echo "ok   $what: $out"
    fi
}

images="Error encountered while loading images : "
expect_failure "a missing wall image" "$images" "img/murblinde.jpg" img/murblinde.jpg
# Every fixed image is read before any is checked: the last missing one is named.
expect_failure "two missing images" "$images" "img/rangeDown.png" img/case.png img/rangeDown.png
expect_failure "a missing icon" "$images" "img/personnages/joueur3.png" img/personnages/joueur3.png
# Everyone stands in the first frame, so the standing image is needed at once.
expect_failure "a missing combatant image" "Error while loading player animation : " \
    "img/personnages/p3/p3bas0.png" img/personnages/p3/p3bas0.png
expect_failure "a missing font" "Error encountered while loading the font : " "sans.ttf" sans.ttf

rm -rf "$work/run"
exit $failed
