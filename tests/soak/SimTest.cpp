// SimTest.cpp -- the simulator's pieces: its command line, its statistics and
// the promise that a game's seed alone decides it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MatchPlayer.h"
#include "RunSummary.h"
#include "SimOptions.h"

TEST(SimOptionsTest, ReadsEveryOptionInBothSpellings)
{
    const ParsedOptions p =
        parseSimOptions({"--games", "7", "--seed=4294967295", "--ais=2", "--json", "--quiet", "--no-timing"});
    ASSERT_EQ(p.error, "");
    EXPECT_EQ(p.options.games, 7);
    EXPECT_EQ(p.options.seed, 4294967295u);
    EXPECT_EQ(p.options.seats, std::vector<SimSeat>(2));
    EXPECT_TRUE(p.options.json);
    EXPECT_TRUE(p.options.quiet);
    EXPECT_FALSE(p.options.timing);
}

TEST(SimOptionsTest, AReplayIsPlayedWithTheOutputOptionsOnly)
{
    const ParsedOptions p = parseSimOptions({"--replay", "match.replay", "--json", "--no-timing"});
    ASSERT_EQ(p.error, "");
    EXPECT_EQ(p.options.replay, "match.replay");
    EXPECT_TRUE(p.options.json);
    EXPECT_EQ(parseSimOptions({"--replay=last match.replay"}).options.replay, "last match.replay");
    EXPECT_EQ(parseSimOptions({}).options.replay, "") << "seeded games unless a replay is named";
}

TEST(SimOptionsTest, RefusesWhatItCannotUse)
{
    const std::vector<std::vector<std::string>> refused = {
        {"--games", "0"},   {"--games", "-3"},  {"--games", "12x"},       {"--games"},
        {"--seed", "-1"},   {"--seed", "4294967296"}, {"--seed", ""},     {"--ais", "1"},
        {"--ais", "5"},     {"--ais", "four"},  {"--turbo"},              {"games"},
        {"--json=yes"},     {"--games", "+5"},  {"--seed", "0"},
        {"--replay"},       {"--replay="},      {"--replay", "a.replay", "--games", "3"},
        {"--seed", "1", "--replay", "a.replay"},  {"--seats", "sharp,sharp", "--replay", "a.replay"},
        {"--seats", "classic"},                      {"--seats", "classic,sharp,sharp,sharp,sharp"},
        {"--seats", "classic,,sharp"},               {"--seats", "classic,clever"},
        {"--seats", "sharp,idle"},                   {"--ais", "3", "--seats", "sharp,sharp"},
        {"--seats", "sharp,sharp", "--seats", "sharp,sharp"},
    };
    for (const std::vector<std::string>& args : refused) {
        std::string shown;
        for (const std::string& a : args) shown += a + " ";
        EXPECT_NE(parseSimOptions(args).error, "") << shown;
    }
}

TEST(SimOptionsTest, SeatsNameEachCombatantInOrder)
{
    const ParsedOptions p = parseSimOptions({"--seats", "idle,classic,sharp"});
    ASSERT_EQ(p.error, "");
    ASSERT_EQ(p.options.seats.size(), 3u);
    EXPECT_TRUE(p.options.seats[0].idle);
    EXPECT_EQ(p.options.seats[1].level, ComputerLevel::classic);
    EXPECT_EQ(p.options.seats[2].level, ComputerLevel::sharp);
    EXPECT_EQ(p.options.seats[2].name(), "sharp");
    EXPECT_EQ(p.options.seats[0].name(), "idle");
    // A refused seat says which name it could not read.
    EXPECT_NE(parseSimOptions({"--seats=classic,clever"}).error.find("'clever'"), std::string::npos);
}

TEST(RunSummaryTest, CountsWinsAndGameLengths)
{
    RunSummary s(3);
    const std::vector<GameResult> games = {
        {1, 2, 900, false}, {2, 0, 3100, true}, {3, 2, 1200, false}, {4, 3, 400, false}};
    for (const GameResult& g : games) s.add(g);
    EXPECT_EQ(s.games(), 4);
    EXPECT_EQ(s.winsOf(1), 0);
    EXPECT_EQ(s.winsOf(2), 2);
    EXPECT_EQ(s.winsOf(3), 1);
    EXPECT_EQ(s.gamesWithoutWinner(), 1);
    EXPECT_EQ(s.gamesInSuddenDeath(), 1);
    EXPECT_EQ(s.totalTurns(), 5600);
    EXPECT_DOUBLE_EQ(s.meanTurns(), 1400);
    EXPECT_DOUBLE_EQ(s.medianTurns(), 1050);  // between 900 and 1200
    EXPECT_EQ(s.maxTurns(), 3100);
    s.add({5, 1, 1000, false});
    EXPECT_DOUBLE_EQ(s.medianTurns(), 1000);
}

TEST(MatchPlayerTest, SeedsFollowEachOtherAndWrapRound)
{
    EXPECT_EQ(gameSeed(10, 0), 10u);
    EXPECT_EQ(gameSeed(10, 5), 15u);
    // The C library plays seed 0 as seed 1: a run wraps round to 1.
    EXPECT_EQ(gameSeed(4294967295u, 1), 1u);
    EXPECT_EQ(gameSeed(4294967294u, 3), 2u);
}

TEST(MatchPlayerTest, AGameOwesNothingToTheGamesBeforeIt)
{
    SilencedOutput quiet;
    Board run(0, 4);
    std::vector<GameResult> inRun;
    for (int k = 0; k < 4; k++) inRun.push_back(playSeededGame(run, gameSeed(40, k)));

    for (int k : {3, 1}) {
        Board fresh(0, 4);
        const GameResult alone = playSeededGame(fresh, gameSeed(40, k));
        EXPECT_EQ(alone.seed, inRun[k].seed);
        EXPECT_EQ(alone.turns, inRun[k].turns) << "game " << k;
        EXPECT_EQ(alone.winner, inRun[k].winner) << "game " << k;
        EXPECT_EQ(alone.suddenDeath, inRun[k].suddenDeath) << "game " << k;
    }
}

TEST(MatchPlayerTest, SuddenDeathIsReportedExactlyForGamesOutlastingTheClock)
{
    SilencedOutput quiet;
    Board board(0, 4);
    int suddenDeathGames = 0;
    for (unsigned int seed = 1; seed <= 10; seed++) {
        const GameResult g = playSeededGame(board, seed);
        ASSERT_GT(g.turns, 0);
        EXPECT_EQ(g.suddenDeath, g.turns >= Board::gameTurns) << "seed " << seed << ", " << g.turns << " turns";
        suddenDeathGames += g.suddenDeath;
    }
    // Seed 5 is known to run into sudden death, so both answers are exercised.
    EXPECT_GT(suddenDeathGames, 0);
}
