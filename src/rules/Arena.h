// Arena.h -- the size of the arena, its seats, the length of a turn and the
// meaning of its tile codes, shared by the rules, the combatants, the match,
// the network and the drawing.
#ifndef FUSEFIGHT_ARENA_H
#define FUSEFIGHT_ARENA_H

constexpr int heightB = 15;
constexpr int widthB = 15;

// The tiles inside the ring of unbreakable walls, the same range on both axes:
// the only tiles a combatant stands on, a bomb lies on or a falling wall hits.
constexpr int firstInnerTile = 1;
constexpr int lastInnerTile = 13;

// The arena has four start corners: four combatants at most, numbered 1 to 4.
constexpr int seatCount = 4;

// Every duration of the rules is counted in turns; a turn is meant to last
// 20 ms of real time, 50 a second.
constexpr int turnMilliseconds = 20;
constexpr int turnsPerSecond = 1000 / turnMilliseconds;

// Turns between two checks of a match's board against another copy of it:
// the machines of a match across machines, and a replay against its playback.
constexpr int turnsBetweenBoardChecks = 50;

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
