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

# read_words NAME: the words that optical character recognition reads in
# $work/NAME.png, one a line: "x y w h word".
read_words() {
    tesseract "$work/$1.png" - tsv 2>/dev/null |
        awk -F'\t' 'NR > 1 && $12 != "" && $11 > 30 { print $7, $8, $9, $10, $12 }'
}
# word_centre NAME WORD: "x y", the centre of the first word read in
# $work/NAME.png that starts with WORD; nothing when none does.
word_centre() {
    read_words "$1" | awk -v w="$2" 'index($5, w) == 1 { print int($1 + $3 / 2), int($2 + $4 / 2); exit }'
}
# until_word NAME WORD: screenshots NAME until WORD is read in it, for 60 s
# at most (recognition itself takes seconds on a loaded machine).
until_word() {
    for _ in $(seq 60); do
        shot "$1"
        [ -n "$(word_centre "$1" "$2")" ] && return 0
        sleep 0.5
    done
    return 1
}
# click_word NAME WORD: clicks the middle of WORD as read in $work/NAME.png.
click_word() {
    local at
    at=$(word_centre "$1" "$2")
    [ -n "$at" ] || fail "no '$2' read in $1.png: $(read_words "$1" | cut -d' ' -f5 | tr '\n' ' ')"
    # shellcheck disable=SC2086
    xdotool mousemove --window "$window" $at click 1
}
# white_in NAME X Y W H: how many pixels of the box in $work/NAME.png are
# pure white, as the count-down's numbers are and the arena's art is not.
white_in() { convert "$work/$1.png" -crop "${4}x${5}+${2}+${3}" txt:- | grep -c '#FFFFFF'; }
# until_counted_down NAME: screenshots NAME until the match is drawn and the
# count-down's numbers over the middle of the arena are gone, for 30 s at
# most: turns are played from then on.
until_counted_down() {
    for _ in $(seq 150); do
        shot "$1"
        [ "$("$tool" pixel "$work/$1.png" 5 5)" = "75 75 75" ] && [ "$(white_in "$1" 200 325 200 200)" -lt 20 ] &&
            return 0
        sleep 0.1
    done
    return 1
}
