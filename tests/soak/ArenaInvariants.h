// ArenaInvariants.h -- what must hold on the arena after every turn of every
// game, whoever plays.
#ifndef FUSEFIGHT_ARENA_INVARIANTS_H
#define FUSEFIGHT_ARENA_INVARIANTS_H

#include <gtest/gtest.h>

#include "Board.h"

// A game still undecided when the 170th wall falls due ends then, in its
// 4871st turn at the latest.
constexpr int longestGameTurns = 4871;

// The rim and the pillars stand, bombs lie on inner tiles, power-ups stay in
// their ranges and no combatant has more bombs out than it counts.
::testing::AssertionResult arenaInvariantsHold(const Board& board);

#endif
