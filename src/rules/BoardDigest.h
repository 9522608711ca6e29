// BoardDigest.h -- everything on the board that a turn can change, boiled
// down to one 64-bit number: machines playing the same match compare it, and
// replays keep it to tell where a match parts from its recording.
#ifndef FUSEFIGHT_BOARD_DIGEST_H
#define FUSEFIGHT_BOARD_DIGEST_H

#include <cstdint>

#include "Board.h"

// The grid, the clock and the falling walls, each combatant's place, life and
// power-ups, bombs, fire and power-ups lying. What goes in and in which order
// never changes: replays and the network protocol both carry it.
std::uint64_t boardDigestNumber(const Board& board);

#endif
