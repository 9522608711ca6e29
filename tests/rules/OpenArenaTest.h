// OpenArenaTest.h -- the rules' tests' common ground: a board of two
// combatants on an open arena (the ring of walls, pillars when asked, and no
// breakable wall, bomb, fire or power-up), and bombs laid by hand.
#ifndef FUSEFIGHT_OPEN_ARENA_TEST_H
#define FUSEFIGHT_OPEN_ARENA_TEST_H

#include <gtest/gtest.h>

#include "Board.h"
#include "BoardTestAccess.h"

class OpenArenaTest : public ::testing::Test {
protected:
    explicit OpenArenaTest(bool withPillars = false) : pillars(withPillars) {}

    void SetUp() override { BoardTestAccess::openArena(board, pillars); }

    // Both combatants in the top right corner, out of the way of the blasts
    // a test sets off elsewhere.
    void standAside()
    {
        first.init(13, 13);
        second.init(13, 12);
    }

    // A bomb of owner's on (x, y), counted among the bombs owner has laid,
    // whose fuse has turnsLeft bomb phases to go.
    void lay(int x, int y, int range, int owner = 1, int turnsLeft = Bomb::fuseTurns)
    {
        BoardTestAccess::bombs(board).emplace_back(x, y, range, owner);
        BoardTestAccess::grid(board)[x][y] = Tile::bomb;
        Character& c = *board.getPlayers()[owner - 1];
        c.SetbombPlaced(c.GetbombPlaced() + 1);
        for (int i = turnsLeft; i < Bomb::fuseTurns; i++) BoardTestAccess::bombs(board).back().checkExplosion();
    }

    Board board{2, 0};
    Character& first = *board.getPlayers()[0];
    Character& second = *board.getPlayers()[1];

private:
    bool pillars;
};

#endif
