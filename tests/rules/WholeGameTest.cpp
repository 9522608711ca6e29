// WholeGameTest.cpp -- whole games of four computer combatants from many
// seeds, checked after every turn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <sstream>

#include "BoardTestAccess.h"
#include "SilencedOutput.h"

namespace {

// The ring is row and column 0 and 14 of the 15 by 15 grid; a pillar is any tile with both
// coordinates even, so (2, 4) is one and (2, 3) is not.
bool isRingOrPillar(int x, int y)
{
    return x == 0 || y == 0 || x == 14 || y == 14 || (x % 2 == 0 && y % 2 == 0);
}

::testing::AssertionResult arenaIsSound(const Board& board)
{
    for (int x = 0; x < 15; x++) {
        for (int y = 0; y < 15; y++) {
            if (isRingOrPillar(x, y) && board.getTile(x, y) != Tile::unbreakableWall) {
                return ::testing::AssertionFailure() << "wall missing at " << x << "," << y;
            }
        }
    }
    // Bombs may lie only on columns and rows 1 to 13, off the ring.
    for (const Bomb& b : board.getBombs()) {
        if (b.Getx() < 1 || b.Getx() > 13 || b.Gety() < 1 || b.Gety() > 13) {
            return ::testing::AssertionFailure() << "bomb on the ring at " << b.Getx() << "," << b.Gety();
        }
    }
    for (const Character* c : board.getPlayers()) {
        int own = 0;
        // Each bomb adds 1 when it belongs to this combatant, since the comparison's bool counts
        // as 0 or 1.
        for (const Bomb& b : board.getBombs()) own += b.GetplayerId() == c->GetplayerId();
        // A placed count above the bombs still listed passes, because a wall falling on a bomb
        // removes it without handing it back; only more bombs listed than counted, or a negative
        // count, fails.
        if (c->Getspeed() < 1 || c->Getspeed() > 5 || c->Getrange() < 1 || c->Getrange() > 10 ||
            c->GetbombCapacity() < 1 || c->GetbombCapacity() > 8 || own > c->GetbombPlaced() ||
            c->GetbombPlaced() < 0) {
            return ::testing::AssertionFailure() << "combatant " << c->GetplayerId() << " out of bounds";
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST(WholeGameTest, FourComputerCombatantsAlwaysFinishTheirGames)
{
    // The computer combatants' lines to std::cout are swallowed until the end of the test, when
    // the stream gets its buffer back.
    SilencedOutput quiet;
    Board board(0, 4);
    int winners = 0;
    for (unsigned seed = 1; seed <= 12; seed++) {
        // The same Board is reused, and each seed starts its game from its own rand sequence.
        srand(seed);
        board.generateNewGame();
        int turn = 0;
        while (board.endGame() == 0) {
            board.oneTurn();
            turn++;
            ASSERT_TRUE(arenaIsSound(board)) << "seed " << seed << " turn " << turn;
            // Sudden death ends every game by turn 4870, so a longer game stops the test here
            // instead of looping.
            ASSERT_LE(turn, 4870) << "seed " << seed;
        }
        // endGame above 0 names a winner; games ending with no winner add nothing.
        winners += board.endGame() > 0;
    }
    EXPECT_GT(winners, 0) << "somebody should win now and then";
}
