#!/bin/sh
# net_matches.sh -- whole matches between separate simulator programs on the
# loopback address: every seat ends on the same board with the same scores,
# and the replays they keep are the same file, which plays back as a match
# on one machine; a peer killed mid-match is dropped while the others play
# on, and a computer combatant takes its seat from the next game; a match
# over a link losing 10 % of its datagrams and holding each back 100 ms or
# more still ends alike everywhere.
# Usage: net_matches.sh <fusefight-sim> <net_lossy_relay> <work directory of its own>
set -u
sim=$1
relay=$2
dir=$3
rm -rf "$dir"
mkdir -p "$dir"
pids=""
cleanup() {
    for p in $pids; do kill -9 "$p" 2>/dev/null; done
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

# wait_for FILE PATTERN: until a line of FILE matches, for 30 seconds at most.
wait_for() {
    tries=0
    until grep -q "$2" "$1" 2>/dev/null; do
        tries=$((tries + 1))
        [ $tries -gt 300 ] && fail "no '$2' in $1"
        sleep 0.1
    done
}

# host NAME ARGS...: starts a host in the background; sets port.
host() {
    name=$1
    shift
    "$sim" --host 0 --record "$dir/$name.replay" "$@" >"$dir/$name.out" 2>"$dir/$name.err" &
    host_pid=$!
    pids="$pids $host_pid"
    wait_for "$dir/$name.out" '^port '
    port=$(sed -n 's/^port //p' "$dir/$name.out")
}

# join NAME ADDRESS ARGS...: starts a peer in the background; sets peer_pid.
join() {
    name=$1
    address=$2
    shift 2
    "$sim" --join "$address" --record "$dir/$name.replay" "$@" >"$dir/$name.out" 2>"$dir/$name.err" &
    peer_pid=$!
    pids="$pids $peer_pid"
}

# finished PID NAME: the program ended with status 0.
finished() {
    wait "$1"
    status=$?
    [ "$status" -eq 0 ] || fail "$2 ended with status $status"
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
finished "$host_pid" two-host
finished "$peer_pid" two-peer
same_match 4000 two-host two-peer

# Four seats of people.
host four-host --humans 4 --ais 0 --seed 12 --turns 4000
join four-a "127.0.0.1:$port" --turns 4000
a=$peer_pid
join four-b "localhost:$port" --turns 4000
b=$peer_pid
join four-c "127.0.0.1:$port" --turns 4000
c=$peer_pid
for p in $host_pid $a $b $c; do finished "$p" four; done
same_match 4000 four-host four-a four-b four-c

# A peer killed mid-match: silent, dropped, its combatant stands still for
# the rest of the game, a computer combatant plays the seat from the next,
# and the others play the match out together.
host drop-host --humans 3 --ais 1 --seed 13 --turns 2500 --pace 4
join drop-gone "127.0.0.1:$port" --turns 2500
gone=$peer_pid
wait_for "$dir/drop-host.err" 'seat 2 joined'
join drop-stays "127.0.0.1:$port" --turns 2500
stays=$peer_pid
wait_for "$dir/drop-host.err" 'seat 3 joined'
sleep 1
kill -9 "$gone"
wait "$gone" 2>/dev/null
finished "$host_pid" drop-host
finished "$stays" drop-stays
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

# A bad network: 10 % lost each way, 50 to 80 ms held back each way (100 ms
# or more added to every round trip), overtaking. Longer holds make the
# network library's retransmissions back off past the host's patience under
# the sanitizers now and then, which says nothing about the match itself.
host lossy-host --humans 2 --ais 2 --seed 14 --turns 600
"$relay" "$port" 10 50 30 >"$dir/relay.out" 2>&1 &
relay_pid=$!
pids="$pids $relay_pid"
wait_for "$dir/relay.out" '^port '
relay_port=$(sed -n 's/^port //p' "$dir/relay.out")
join lossy-peer "127.0.0.1:$relay_port" --turns 600
finished "$host_pid" lossy-host
finished "$peer_pid" lossy-peer
same_match 600 lossy-host lossy-peer
# The input delay covers the round trip it measured.
delay=$(sed -n 's/^seat 1 of 2, input delay \([0-9]*\) turns$/\1/p' "$dir/lossy-host.out")
[ "${delay:-0}" -ge 7 ] || fail "an input delay of '$delay' turns for a round trip of 100 ms or more"

echo "matches across machines ended alike everywhere"
