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
    // Kept replays grow with the match, as they should: this match keeps none.
    Match match(0, std::vector<ComputerLevel>(4, ComputerLevel::classic), 1, Match::Recording::none);
    for (unsigned int seed = 500; seed < 503; seed++) playSeededGame(match, seed);
    const std::size_t before = liveHeapBytes();

    long long turns = 0;
    for (unsigned int seed = 503; seed < 513; seed++) {
        srand(seed);
        match.layOutNextGame();
        while (!match.isGameOver()) {
            // The window draws from a copy of the board every turn; copies
            // share the combatants and must give back all they hold.
            const Board frameCopy = match.board();
            match.playTurn({});
            turns++;
        }
    }
    const std::size_t after = liveHeapBytes();
    ASSERT_GT(turns, 10000);
    EXPECT_LE(after, before + listGrowthAllowance) << "heap grew by " << (after - before) << " bytes over "
                                                   << turns << " turns";
}
