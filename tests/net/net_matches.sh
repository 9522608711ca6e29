#!/bin/sh
# net_matches.sh -- whole matches between separate simulator programs on the
# loopback address: every seat ends on the same board with the same scores,
# and the replays they keep are the same file, which plays back as a match
# on one machine; a peer killed mid-match is dropped while the others play
# on, and a computer combatant takes its seat from the next game; a match
# over a link losing some of its datagrams and holding each back a while
# still ends alike everywhere.
# Every program is watched while any other is awaited: the test fails at
# once, naming it, when one ends with an error or runs past its limit,
# rather than waiting for seats that will never be taken.
# Usage: net_matches.sh <fusefight-sim> <net_lossy_relay> <work directory of its own>
set -u
sim=$1
relay=$2
dir=$3
rm -rf "$dir"
mkdir -p "$dir"
# The longest any program may run, in seconds: a few times what the slowest
# case takes on a machine busy with two builds.
limit=120
# Every program started, by name; those stopped on purpose are left out of
# the watch.
started=""
watched=""
wrappers=""
cleanup() {
    for prog in $started; do
        [ -f "$dir/$prog.status" ] || kill -9 "$(cat "$dir/$prog.pid")" 2>/dev/null
    done
    for w in $wrappers; do wait "$w" 2>/dev/null; done
    rm -rf "$dir"
}
trap cleanup EXIT

fail() {
    echo "$1" >&2
    for f in "$dir"/*.out "$dir"/*.err; do
        [ -f "$f" ] && { echo "== $f" >&2; cat "$f" >&2; }
    done
    exit 1
}

# start NAME PROGRAM ARGS...: runs the program in the background, its output
# in NAME.out and NAME.err, its exit status in NAME.status once it ends;
# sets pid to the program's own.
start() {
    name=$1
    shift
    date +%s >"$dir/$name.started"
    (
        "$@" >"$dir/$name.out" 2>"$dir/$name.err" &
        echo $! >"$dir/$name.pid.part" && mv "$dir/$name.pid.part" "$dir/$name.pid"
        wait $!
        echo $? >"$dir/$name.status.part" && mv "$dir/$name.status.part" "$dir/$name.status"
    ) 2>/dev/null &
    wrappers="$wrappers $!"
    started="$started $name"
    watched="$watched $name"
    until [ -f "$dir/$name.pid" ]; do sleep 0.01; done
    pid=$(cat "$dir/$name.pid")
}

# stop NAME: kills the program on purpose; it is watched no more.
stop() {
    kill -9 "$(cat "$dir/$1.pid")" 2>/dev/null
    rest=""
    for prog in $watched; do [ "$prog" = "$1" ] || rest="$rest $prog"; done
    watched=$rest
    until [ -f "$dir/$1.status" ]; do sleep 0.01; done
}

# watch: fails at once when a program watched has ended with an error or has
# run past the limit.
watch() {
    now=$(date +%s)
    for prog in $watched; do
        if [ -f "$dir/$prog.status" ]; then
            status=$(cat "$dir/$prog.status")
            [ "$status" -eq 0 ] || fail "$prog ended with status $status"
        elif [ $((now - $(cat "$dir/$prog.started"))) -gt $limit ]; then
            fail "$prog was still running after $limit seconds"
        fi
    done
}

# wait_for NAME PATTERN: until a line of NAME's output or errors matches.
wait_for() {
    until grep -q "$2" "$dir/$1.out" "$dir/$1.err" 2>/dev/null; do
        watch
        [ -f "$dir/$1.status" ] && fail "$1 ended without '$2'"
        sleep 0.1
    done
}

# finished NAME: until the program has ended, with status 0.
finished() {
    until [ -f "$dir/$1.status" ]; do
        watch
        sleep 0.1
    done
    watch
}

# host NAME ARGS...: starts a host; sets port.
host() {
    name=$1
    shift
    start "$name" "$sim" --host 0 --record "$dir/$name.replay" "$@"
    wait_for "$name" '^port '
    port=$(sed -n 's/^port //p' "$dir/$name.out")
}

# join NAME ADDRESS ARGS...: starts a peer.
join() {
    name=$1
    address=$2
    shift 2
    start "$name" "$sim" --join "$address" --record "$dir/$name.replay" "$@"
}

result() { grep '^turns ' "$dir/$1.out"; }

# same_match TURNS NAME...: every seat played TURNS turns to the same board and
# scores, kept the same replay, and the replay plays back to that board.
same_match() {
    turns=$1
    first=$2
    shift 2
    expected=$(result "$first")
    case "$expected" in
        "turns $turns scores "*) ;;
        *) fail "$first: '$expected' is no result of $turns turns" ;;
    esac
    for name in "$@"; do
        [ "$(result "$name")" = "$expected" ] || fail "$name ended otherwise than $first"
        cmp -s "$dir/$first.replay" "$dir/$name.replay" || fail "$name kept another replay than $first"
    done
    board=${expected##* board }
    "$sim" --replay "$dir/$first.replay" --quiet --no-timing >"$dir/$first.playback" ||
        fail "the replay of $first does not play back"
    grep -q "board $board\$" "$dir/$first.playback" || fail "the replay of $first plays back to another board"
}

# Two seats of people, two computer combatants.
host two-host --humans 2 --ais 2 --seed 11 --turns 4000
join two-peer "127.0.0.1:$port" --turns 4000
finished two-host
finished two-peer
same_match 4000 two-host two-peer

# Four seats of people, one joining by the loopback name.
host four-host --humans 4 --ais 0 --seed 12 --turns 4000
join four-a "127.0.0.1:$port" --turns 4000
join four-b "localhost:$port" --turns 4000
join four-c "127.0.0.1:$port" --turns 4000
for name in four-host four-a four-b four-c; do finished "$name"; done
same_match 4000 four-host four-a four-b four-c

# A peer killed mid-match: silent, dropped, its combatant stands still for
# the rest of the game, a computer combatant plays the seat from the next,
# and the others play the match out together.
host drop-host --humans 3 --ais 1 --seed 13 --turns 2500 --pace 4
join drop-gone "127.0.0.1:$port" --turns 2500
wait_for drop-host 'seat 2 joined'
join drop-stays "127.0.0.1:$port" --turns 2500
wait_for drop-host 'seat 3 joined'
sleep 1
stop drop-gone
finished drop-host
finished drop-stays
grep -q 'seat 2 left: its combatant stands still' "$dir/drop-stays.err" || fail "the peer left was not told"
grep -q '(seat 2)' "$dir/drop-host.err" || fail "the host did not say whom it dropped"
same_match 2500 drop-host drop-stays
grep -q '^handover [0-9]* seat 2 level classic$' "$dir/drop-host.replay" ||
    fail "the replay does not hand seat 2 to the computer"
computer=$(grep '^seat 2 played by a computer combatant' "$dir/drop-host.out")
[ -n "$computer" ] || fail "no computer combatant took seat 2 in a later game"
[ "$(grep '^seat 2 played by' "$dir/drop-stays.out")" = "$computer" ] ||
    fail "the peer left saw seat 2 played otherwise than the host"
case "$computer" in
    *", 0 bombs laid") fail "the computer combatant in seat 2 laid no bomb: $computer" ;;
esac

# A bad network: 5 % lost each way (dozens of datagrams each way in the
# match, each repaired), 50 to 80 ms held back each way (100 ms or more added
# to every round trip), overtaking. A datagram lost five times running backs
# the network library's retransmissions off past the game's 5-second
# patience, which says nothing about the match itself: with 10 % lost the
# waits for a turn on a busy machine reached 2.6 s and put that at about one
# run in fifty; at 5 % no wait passed 1.5 s in ten thousand turns.
host lossy-host --humans 2 --ais 2 --seed 14 --turns 600
start relay "$relay" "$port" 5 50 30
wait_for relay '^port '
relay_port=$(sed -n 's/^port //p' "$dir/relay.out")
join lossy-peer "127.0.0.1:$relay_port" --turns 600
finished lossy-host
finished lossy-peer
stop relay
same_match 600 lossy-host lossy-peer
# The input delay covers the round trip it measured.
delay=$(sed -n 's/^seat 1 of 2, input delay \([0-9]*\) turns$/\1/p' "$dir/lossy-host.out")
[ "${delay:-0}" -ge 7 ] || fail "an input delay of '$delay' turns for a round trip of 100 ms or more"

echo "matches across machines ended alike everywhere"
