#!/usr/bin/env bash
# user_files.sh -- the real program handed files that are no files: a replay
# that is a named pipe or a device is refused at once with status 2, and so is
# a named pipe, a folder or a device (as root) to record into, which is left
# as it was; in the player's folder, keys.txt and match.txt that are named pipes, endless
# devices, far too large or full of terminal controls each give one short
# warning and the match is played all the same.
# Usage: user_files.sh FUSEFIGHT GUI_TEST_TOOL WORK_DIR
set -u
game=$(realpath "$1")
tool=$(realpath "$2")
work=$3
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen}
export SDL_AUDIODRIVER=dummy
failed=0

rm -rf "$work" && mkdir -p "$work/run"
"$tool" art "$work/run" || { echo "FAIL: cannot write the test art"; exit 1; }
mkfifo "$work/pipe"

# expect_refused_replay WHAT FILE PROBLEM: --replay FILE ends at once with
# status 2 and the one line "FILE: PROBLEM" on standard error.
expect_refused_replay() {
    local what=$1 file=$2 problem=$3 out status
    # A guard against a program that waits for ever, not a time limit.
    out=$(cd "$work/run" && timeout 60 "$game" --replay "$file" 2>"$work/stderr.txt")
    status=$?
    if [ "$status" -ne 2 ] || [ -n "$out" ] || [ "$(cat "$work/stderr.txt")" != "$file: $problem" ]; then
        echo "FAIL $what: status $status, wrote '$out' and '$(cat "$work/stderr.txt")'"; failed=1
    else
        echo "ok   $what: $(cat "$work/stderr.txt")"
    fi
}

expect_refused_replay "a named pipe as the replay" "$work/pipe" "a named pipe, not a replay"
expect_refused_replay "an endless device as the replay" /dev/zero "a character device, not a replay"

# expect_refused_record WHAT FILE KIND: --record FILE is refused before any
# window opens, with status 2, "--record: FILE is KIND, not a file to keep a
# replay in" and the line pointing to --help on standard error; FILE stays what it was.
expect_refused_record() {
    local what=$1 file=$2 kind=$3 out status before
    before=$(stat -c '%F %t:%T %i' "$file")
    out=$(cd "$work/run" && SDL_VIDEODRIVER=dummy timeout 60 "$game" --record "$file" 2>"$work/stderr.txt")
    status=$?
    local first="fusefight: --record: $file is $kind, not a file to keep a replay in"
    if [ "$status" -ne 2 ] || [ -n "$out" ]; then
        echo "FAIL $what: status $status and '$out' on standard output, expected 2 and nothing"; failed=1
    elif [ "$(head -n 1 "$work/stderr.txt")" != "$first" ] || [ "$(sed 1d "$work/stderr.txt")" != "Try 'fusefight --help'." ]; then
        echo "FAIL $what: wrote '$(cat "$work/stderr.txt")'"; failed=1
    elif [ "$(stat -c '%F %t:%T %i' "$file")" != "$before" ]; then
        echo "FAIL $what: $file was $before, is now $(stat -c '%F %t:%T %i' "$file")"; failed=1
    else
        echo "ok   $what: $(head -n 1 "$work/stderr.txt")"
    fi
}

expect_refused_record "a named pipe to record into" "$work/pipe" "a named pipe"
mkdir "$work/folder.replay"
expect_refused_record "a folder to record into" "$work/folder.replay" "a folder"
if [ "$(id -u)" -eq 0 ]; then
    # The null device's numbers, in the test's own folder.
    mknod "$work/null.replay" c 1 3
    expect_refused_record "a device to record into" "$work/null.replay" "a character device"
else
    echo "skip a device to record into: making a device takes root"
fi

# expect_played WHAT WARNING...: with the player's folder as it stands, the
# game writes exactly the WARNINGs to standard error and plays the match: once
# asked to stop, it ends with status 0 and keeps a match of some turns.
expect_played() {
    local what=$1
    shift
    local expected pid status
    expected=$(printf '%s\n' "$@")
    rm -f "$folder/last-match.replay"
    (cd "$work/run" && exec "$game" --humans 0 --ais 2) >/dev/null 2>"$work/stderr.txt" &
    pid=$!
    # Played without sound, which the game says too.
    warnings() { grep -av '^fusefight: no sound: ' "$work/stderr.txt"; }
    for _ in $(seq 300); do
        [ "$(warnings)" = "$expected" ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    # Past the count-down (1.5 s), and then some turns.
    sleep 3
    kill -TERM "$pid" 2>/dev/null
    for _ in $(seq 300); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null
    wait "$pid"
    status=$?
    local turns
    turns=$(sed -n 's/^check turns \([0-9]*\) .*/\1/p' "$folder/last-match.replay" 2>/dev/null)
    if [ "$(warnings)" != "$expected" ]; then
        echo "FAIL $what: wrote '$(head -c 600 "$work/stderr.txt" | cat -v)', expected '$expected'"; failed=1
    elif [ "$status" -ne 0 ] || [ "${turns:-0}" -eq 0 ]; then
        echo "FAIL $what: status $status once asked to stop, ${turns:-no} turns kept"; failed=1
    else
        echo "ok   $what: $turns turns played"
    fi
}

export XDG_DATA_HOME="$work/data"
folder="$XDG_DATA_HOME/fusefight"
mkdir -p "$folder"
keys="$folder/keys.txt"
kept="$folder/match.txt"

mkfifo "$keys" "$kept"
expect_played "named pipes in the player's folder" \
    "fusefight: $kept: a named pipe, not a file of settings; the standard match is played" \
    "fusefight: $keys: a named pipe, not a file of settings; the standard keys are used"
rm -f "$keys" "$kept"

ln -s /dev/zero "$keys"
ln -s /dev/urandom "$kept"
expect_played "endless devices in the player's folder" \
    "fusefight: $kept: a character device, not a file of settings; the standard match is played" \
    "fusefight: $keys: a character device, not a file of settings; the standard keys are used"
rm -f "$keys" "$kept"

# Two hundred megabytes on one line, and a line that would clear the
# terminal, retitle it and ring its bell.
truncate -s 200M "$keys"
printf 'humans 0\x1b[2J\x1b]0;owned\x07\n' >"$kept"
expect_played "a huge file and terminal controls in the player's folder" \
    "fusefight: $kept: line 1 is not understood: 'humans 0\\x1b[2J\\x1b]0;owned\\x07'; the standard match is played" \
    "fusefight: $keys: 209715200 bytes, more than a file of settings can hold (262144); the standard keys are used"
rm -f "$keys" "$kept"

rm -rf "$work"
exit $failed
