// WallSpiral.h -- the order in which sudden death drops its walls, for the
// rules that drop them and the combatants that keep out from under them.
#ifndef FUSEFIGHT_WALL_SPIRAL_H
#define FUSEFIGHT_WALL_SPIRAL_H

#include "Arena.h"

class WallSpiral {
public:
    // Every inner tile gets its wall in the end.
    static constexpr int length = 169;

    // The n-th tile (1..length) of the spiral: up the left column, along the
    // top row, down the right column, back along the bottom row, one ring
    // further in each time.
    static void tile(int n, int& tileX, int& tileY);
    // How far the spiral has come, read from the arena: the number of its
    // first tiles that are all unbreakable wall. A pillar next in line counts
    // as fallen already, since a wall dropped on it changes nothing.
    static int fallenOn(GridView grid);
};

#endif
