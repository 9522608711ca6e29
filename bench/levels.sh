#!/bin/sh
# levels.sh -- the simulator runs behind docs/levels.md: the classic level's
# baseline and the sharp level against each mix of seats.
# Usage: bench/levels.sh <path to fusefight-sim> [games, default 1000]
set -eu
sim=$1
games=${2:-1000}
for seats in classic,classic,classic,classic classic,classic,classic,sharp idle,classic,classic,classic \
    idle,sharp,sharp,sharp sharp,sharp,sharp,sharp sharp,sharp,sharp,classic; do
    "$sim" --games "$games" --seed 1 --quiet --seats "$seats"
done
