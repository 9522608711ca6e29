// SoakTest.cpp -- many seeded games of four computer combatants, the arena
// checked after every turn. FUSEFIGHT_SOAK_GAMES sets how many (the default
// suits CI, sanitizers included) and FUSEFIGHT_SOAK_SEED where they start.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ArenaInvariants.h"
#include "MatchPlayer.h"

namespace {

constexpr int ciGames = 24;
constexpr unsigned int ciFirstSeed = 1000;

long long environmentNumber(const char* name, long long fallback)
{
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') return fallback;
    return std::strtoll(text, nullptr, 10);
}

}  // namespace

TEST(SoakTest, EveryTurnOfManyGamesKeepsTheArenaSound)
{
    const int games = static_cast<int>(environmentNumber("FUSEFIGHT_SOAK_GAMES", ciGames));
    const auto firstSeed = static_cast<unsigned int>(environmentNumber("FUSEFIGHT_SOAK_SEED", ciFirstSeed));
    ASSERT_GT(games, 0) << "FUSEFIGHT_SOAK_GAMES must be a positive number";
    SilencedOutput quiet;
    Board board(0, 4);
    int decided = 0;
    for (int k = 0; k < games; k++) {
        const unsigned int seed = gameSeed(firstSeed, k);
        srand(seed);
        board.generateNewGame();
        ASSERT_TRUE(arenaInvariantsHold(board)) << "seed " << seed << " before the first turn";
        int turn = 0;
        while (board.endGame() == 0) {
            ASSERT_LT(turn, longestGameTurns) << "seed " << seed << " still undecided";
            board.oneTurn();
            turn++;
            ASSERT_TRUE(arenaInvariantsHold(board)) << "seed " << seed << " turn " << turn;
        }
        decided += board.endGame() > 0;
    }
    // Games with no survivor happen, but a run where nobody ever wins means
    // the combatants kill themselves or sudden death does all the work.
    EXPECT_GT(decided, games / 2) << decided << " of " << games << " games had a winner";
}
