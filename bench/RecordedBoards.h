// RecordedBoards.h -- boards brought to a chosen moment of a seeded game, for
// the benchmarks to measure from.
#ifndef FUSEFIGHT_RECORDED_BOARDS_H
#define FUSEFIGHT_RECORDED_BOARDS_H

#include "Board.h"

// A seeded game of four computer combatants played for `turns` turns on
// board. The first seed from `seed` on whose game lasts at least `turns` plus
// `margin` turns is used, so that the game is still on when measuring starts
// and for `margin` turns after; returns that seed.
unsigned int playToTurn(Board& board, unsigned int seed, int turns, int margin);

// The grid of board as the combatants receive it.
struct GridCopy {
    int tiles[widthB][heightB];
};
GridCopy copyGrid(const Board& board);

#endif
