// Arena.h -- the size of the arena and the meaning of its tile codes, shared by
// the rules, the combatants and the drawing.
#ifndef FUSEFIGHT_ARENA_H
#define FUSEFIGHT_ARENA_H

constexpr int heightB = 15;
constexpr int widthB = 15;

// The tiles inside the ring of unbreakable walls, the same range on both axes:
// the only tiles a combatant stands on, a bomb lies on or a falling wall hits.
constexpr int firstInnerTile = 1;
constexpr int lastInnerTile = 13;

// Codes of Board::board, indexed [x][y] (x from the left, y from the bottom).
namespace Tile {
constexpr int empty = 0;
constexpr int breakableWall = 1;
constexpr int unbreakableWall = 2;
constexpr int bomb = 3;
}  // namespace Tile

// The live grid as handed to the combatants: read only.
using GridView = const int (*)[heightB];

#endif
