// MemoryTest.cpp -- long play must not make the heap grow: after the first
// games have sized every list, the live heap stays where it was.
#include <gtest/gtest.h>

#include <cstddef>

#include "HeapProbe.h"
#include "MatchPlayer.h"

namespace {

// The lists of bombs, fire and items keep the largest size they ever reached;
// a later game may need a little more room than the warm-up did.
constexpr std::size_t listGrowthAllowance = 16 * 1024;

}  // namespace

TEST(MemoryTest, ThousandsOfTurnsLeaveTheHeapFlat)
{
    SilencedOutput quiet;
    Board board(0, 4);
    for (unsigned int seed = 500; seed < 503; seed++) playSeededGame(board, seed);
    const std::size_t before = liveHeapBytes();

    long long turns = 0;
    for (unsigned int seed = 503; seed < 513; seed++) {
        srand(seed);
        board.generateNewGame();
        while (board.endGame() == 0) {
            // The window draws from a copy of the board every turn; copies
            // share the combatants and must give back all they hold.
            const Board frameCopy = board;
            board.oneTurn();
            turns++;
        }
    }
    const std::size_t after = liveHeapBytes();
    ASSERT_GT(turns, 10000);
    EXPECT_LE(after, before + listGrowthAllowance) << "heap grew by " << (after - before) << " bytes over "
                                                   << turns << " turns";
}
