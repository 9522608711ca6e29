// ReplayTest.cpp -- the scripted games must come out exactly as recorded in
// replay-expected.txt, and keep the arena sound on the way.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "ArenaInvariants.h"
#include "ScriptedReplay.h"

namespace {

std::string readFile(const std::string& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The first line where the two texts part, to show instead of two walls of text.
std::string firstDifference(const std::string& expected, const std::string& actual)
{
    std::istringstream e(expected), a(actual);
    std::string le, la;
    for (int n = 1;; n++) {
        const bool moreE = static_cast<bool>(std::getline(e, le));
        const bool moreA = static_cast<bool>(std::getline(a, la));
        if (!moreE && !moreA) return "no difference";
        if (le != la || moreE != moreA) {
            return "line " + std::to_string(n) + "\n  expected: " + (moreE ? le : "<end>") +
                   "\n  actual:   " + (moreA ? la : "<end>");
        }
    }
}

}  // namespace

TEST(ReplayTest, ScriptedGamesMatchTheRecordedSummary)
{
    const std::string expected = readFile(FUSEFIGHT_REPLAY_EXPECTED);
    ASSERT_FALSE(expected.empty()) << "cannot read " << FUSEFIGHT_REPLAY_EXPECTED;
    int unsoundTurns = 0;
    const std::string actual =
        scriptedReplaySummary(replayFirstSeed, replayGames, [&](const Board& board, int turn) {
            if (unsoundTurns > 0) return;
            const ::testing::AssertionResult sound = arenaInvariantsHold(board);
            if (!sound) {
                unsoundTurns++;
                ADD_FAILURE() << "turn " << turn << ": " << sound.message();
            }
            if (turn > longestGameTurns) {
                unsoundTurns++;
                ADD_FAILURE() << "a game ran past turn " << longestGameTurns;
            }
        });
    EXPECT_EQ(expected, actual) << firstDifference(expected, actual)
                                << "\nIf the change of results is wanted, rebuild the target replay_expected"
                                   " and commit tests/soak/replay-expected.txt.";
}

TEST(ReplayTest, SameSeedsGiveTheSameSummaryOnAFreshBoard)
{
    // The board keeps its combatants from game to game: a game must owe
    // nothing to the one before it, or a single game could not be replayed.
    const std::string both = scriptedReplaySummary(replayFirstSeed, 2);
    const std::string secondAlone = scriptedReplaySummary(replayFirstSeed + 1, 1);
    const std::size_t secondStart = both.find("game 2 ");
    ASSERT_NE(secondStart, std::string::npos);
    std::string secondInRun = both.substr(secondStart);
    secondInRun.replace(0, 6, "game 1");
    EXPECT_EQ(secondAlone, secondInRun);
}
