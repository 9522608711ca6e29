# window_test_lib.sh -- what the window tests share, sourced by each of them:
# the tools they need, the run directory, the game's window, screenshots and
# the close request. The functions use the script's own variables: work (its
# work directory), tool (gui_test_tool), closer (send_close_request), pid (the
# game started) and window (the game's window).
# shellcheck shell=bash disable=SC2154,SC2034

# require_tools COMMAND:PACKAGE...: each COMMAND is installed, or the test
# fails naming the Debian package it comes in.
require_tools() {
    local needed
    for needed in "$@"; do
        if ! command -v "${needed%%:*}" >/dev/null; then
            echo "FAIL: ${needed%%:*} is missing (Debian package ${needed#*:})"
            exit 1
        fi
    done
}

# write_test_art DIR: the test art, made by gui_test_tool, into DIR.
write_test_art() {
    mkdir -p "$1"
    "$tool" art "$1" || { echo "FAIL: cannot write the test art"; exit 1; }
}

# choose_run REAL_RUN: sets run to the game's own run directory REAL_RUN when
# the build put the art there, and art to "game"; otherwise writes the test
# art into $work/run and sets art to "test".
choose_run() {
    if [ -f "$1/sans.ttf" ] && [ -f "$1/img/personnages/p4/p4droite2.png" ]; then
        run=$1
        art="game"
    else
        run="$work/run"
        write_test_art "$run"
        art="test"
    fi
}

fail() {
    echo "FAIL: $*"
    exit 1
}

# await_window TITLE_PATTERN: prints the id of the first visible window whose
# title matches, looking for 30 s while the game runs. Status 1 if the game
# ended first, 2 if no such window opened.
await_window() {
    local id
    for _ in $(seq 300); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 2
}

# game_window: sets window to the game's window titled Fusefight; a game that
# ended first fails the test with what it wrote to $work/stdout.txt and
# $work/stderr.txt.
game_window() {
    window=$(await_window '^Fusefight$')
    case $? in
        1) fail "the game ended before its window opened: $(cat "$work/stdout.txt" "$work/stderr.txt")" ;;
        2) fail "no window titled Fusefight" ;;
    esac
}

# expect_geometry SIZE [SCREEN]: sets geometry to the window's size, as
# WIDTHxHEIGHT, which must be SIZE; SCREEN says on what screen, for the
# failure.
expect_geometry() {
    geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
    [ "$geometry" = "$1" ] || fail "window is $geometry, expected $1${2:+ $2}"
}

# shot NAME: a screenshot of the window into $work/NAME.png.
shot() { import -window "$window" "$work/$1.png" || fail "cannot take screenshot $1"; }
# Pixels that differ between two screenshots within a box.
changed() { "$tool" diff "$work/$1.png" "$work/$2.png" "$3" "$4" "$5" "$6"; }
# until_changed NAME BEFORE X Y W H: screenshots NAME until the box differs
# from BEFORE; the game draws one frame per turn, so this waits for a turn
# or several, however slow the machine.
until_changed() {
    for _ in $(seq 100); do
        shot "$1"
        [ "$(changed "$2" "$1" "$3" "$4" "$5" "$6")" -gt 0 ] && return 0
        sleep 0.1
    done
    return 1
}
# until_drawn NAME: screenshots NAME until the panel shows the grey every
# frame is cleared with, for 10 s at most; a window not yet drawn, or showing
# a waiting screen, is black.
until_drawn() {
    for _ in $(seq 100); do
        shot "$1"
        [ "$("$tool" pixel "$work/$1.png" 5 5)" = "75 75 75" ] && return 0
        sleep 0.1
    done
    return 1
}

# close_game WINDOW [WHO]: sends WINDOW the close request and waits up to
# 30 s for the game to end; WHO (the game, by default) names it when it does
# not. Its status is the game's.
close_game() {
    "$closer" "$1" || fail "cannot send the close request"
    for _ in $(seq 300); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "${2:-the game} is still running after the close request"
    wait "$pid"
}
