// ArenaInvariants.cpp -- the checks run after every turn of the soak and
// replay games.
#include "ArenaInvariants.h"

namespace {

// The ring is index 0 and the last index on either axis, so the check follows widthB and heightB.
bool isRingOrPillar(int x, int y)
{
    return x == 0 || y == 0 || x == widthB - 1 || y == heightB - 1 || (x % 2 == 0 && y % 2 == 0);
}

// Inner tiles run from 1 to widthB - 2 and 1 to heightB - 2; on a 15 by 15 arena that is 1 to 13.
bool isInnerTile(int x, int y) { return x >= 1 && x <= widthB - 2 && y >= 1 && y <= heightB - 2; }

::testing::AssertionResult wallsStand(const Board& board)
{
    for (int x = 0; x < widthB; x++) {
        for (int y = 0; y < heightB; y++) {
            if (isRingOrPillar(x, y) && board.getTile(x, y) != Tile::unbreakableWall) {
                // The message gives the tile's actual value so the failure shows what replaced the
                // wall.
                return ::testing::AssertionFailure()
                       << "tile " << x << "," << y << " should be unbreakable wall, holds " << board.getTile(x, y);
            }
        }
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult bombsLieInside(const Board& board)
{
    for (const Bomb& b : board.getBombs()) {
        // The first bomb found off the inner tiles fails the check; the rest are not looked at.
        if (!isInnerTile(b.Getx(), b.Gety())) {
            return ::testing::AssertionFailure() << "bomb of combatant " << b.GetplayerId() << " at " << b.Getx()
                                                 << "," << b.Gety();
        }
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult powerUpsInRange(const Character& c)
{
    const double speed = c.Getspeed();
    // Speed is read as a double and must also be whole: 2.5 fails even though it lies between 1
    // and 5.
    if (speed < 1 || speed > 5 || speed != static_cast<int>(speed)) {
        return ::testing::AssertionFailure() << "combatant " << c.GetplayerId() << " speed " << speed;
    }
    if (c.Getrange() < 1 || c.Getrange() > 10) {
        return ::testing::AssertionFailure() << "combatant " << c.GetplayerId() << " range " << c.Getrange();
    }
    if (c.GetbombCapacity() < 1 || c.GetbombCapacity() > 8) {
        return ::testing::AssertionFailure() << "combatant " << c.GetplayerId() << " capacity "
                                             << c.GetbombCapacity();
    }
    return ::testing::AssertionSuccess();
}

// Bombs buried by a falling wall are never given back, so the count may run
// ahead of the list, never behind it.
::testing::AssertionResult bombCountCoversList(const Board& board, const Character& c)
{
    int lying = 0;
    for (const Bomb& b : board.getBombs()) lying += b.GetplayerId() == c.GetplayerId();
    // Two bombs lying against three counted passes; three lying against two counted fails.
    if (lying > c.GetbombPlaced()) {
        return ::testing::AssertionFailure() << "combatant " << c.GetplayerId() << " has " << lying
                                             << " bombs lying but counts " << c.GetbombPlaced();
    }
    return ::testing::AssertionSuccess();
}

}  // namespace

::testing::AssertionResult arenaInvariantsHold(const Board& board)
{
    ::testing::AssertionResult walls = wallsStand(board);
    // The checks run in a fixed order and return at the first failure, so the message names only
    // the first broken rule: walls, then bombs, then each combatant's ranges before its bomb
    // count.
    if (!walls) return walls;
    ::testing::AssertionResult bombs = bombsLieInside(board);
    if (!bombs) return bombs;
    for (const Character* c : board.getPlayers()) {
        ::testing::AssertionResult ranges = powerUpsInRange(*c);
        if (!ranges) return ranges;
        ::testing::AssertionResult count = bombCountCoversList(board, *c);
        if (!count) return count;
    }
    return ::testing::AssertionSuccess();
}
