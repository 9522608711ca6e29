// SimTest.cpp -- the simulator's pieces: its command line, its statistics and
// the promise that a game's seed alone decides it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameTally.h"
#include "MatchPlayer.h"
#include "Report.h"
#include "RunSummary.h"
#include "SimOptions.h"

namespace {

// Four classic computer seats, used by every match below that has no keyboard seat, so those
// matches all face the same opponents.
const std::vector<ComputerLevel> fourClassic(4, ComputerLevel::classic);

}  // namespace

TEST(SimOptionsTest, ReadsEveryOptionInBothSpellings)
{
    // Mixes the spaced form "--games 7" with the joined form "--seed=…"; 4294967295 is the largest
    // unsigned 32-bit value and must be read whole, while 4294967296 appears among the refused
    // lines.
    const ParsedOptions p =
        parseSimOptions({"--games", "7", "--seed=4294967295", "--ais=2", "--json", "--quiet", "--no-timing"});
    ASSERT_EQ(p.error, "");
    EXPECT_EQ(p.options.games, 7);
    EXPECT_EQ(p.options.seed, 4294967295u);
    // "--ais=2" must give exactly two seats, each equal to a value-initialised SimSeat.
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
    // The joined form keeps the space inside the path, so everything after '=' is the file name.
    EXPECT_EQ(parseSimOptions({"--replay=last match.replay"}).options.replay, "last match.replay");
    EXPECT_EQ(parseSimOptions({}).options.replay, "") << "seeded games unless a replay is named";
}

TEST(SimOptionsTest, RefusesWhatItCannotUse)
{
    // Each entry is one command line that must be refused: malformed, signed or out-of-range
    // numbers, seed 0, unknown flags, a value given to a switch, a replay mixed with game-shaping
    // options, seat lists shorter than two or longer than four, with an empty or unknown name,
    // seats given twice or with --ais, and a ladder mixed with seats, ais, replay or json.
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
        {"--ladder", "--seats", "classic,sharp"},    {"--ladder", "--ais", "4"},
        {"--ladder", "--replay", "a.replay"},         {"--ladder", "--json"},
    };
    for (const std::vector<std::string>& args : refused) {
        std::string shown;
        // Joins the arguments so a failed expectation names the command line that slipped through.
        for (const std::string& a : args) shown += a + " ";
        EXPECT_NE(parseSimOptions(args).error, "") << shown;
    }
}

TEST(SimOptionsTest, ALadderCapsItsPairsWithGamesOnlyWhenAsked)
{
    const ParsedOptions plain = parseSimOptions({"--ladder", "--seed", "9"});
    ASSERT_EQ(plain.error, "");
    EXPECT_TRUE(plain.options.ladder);
    // Without --games, gamesGiven stays false; with it, both the flag and the count are kept.
    EXPECT_FALSE(plain.options.gamesGiven);
    EXPECT_EQ(plain.options.seed, 9u);
    const ParsedOptions capped = parseSimOptions({"--ladder", "--games", "36"});
    ASSERT_EQ(capped.error, "");
    EXPECT_TRUE(capped.options.gamesGiven);
    EXPECT_EQ(capped.options.games, 36);
}

TEST(SimOptionsTest, SeatsNameEachCombatantInOrder)
{
    // Names are read left to right into seats; "idle" sets the idle flag rather than a level, and
    // name() gives back the name that chose the seat.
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
        {1, 2, 900, false, {}}, {2, 0, 3100, true, {}}, {3, 2, 1200, false, {}}, {4, 3, 400, false, {}}};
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
    // A fifth game makes the count odd, so the median is the middle of 400, 900, 1000, 1200, 3100.
    s.add({5, 1, 1000, false, {}});
    EXPECT_DOUBLE_EQ(s.medianTurns(), 1000);
}

TEST(RunSummaryTest, AddsUpEachSeatsFigures)
{
    RunSummary s(2);
    GameResult first{1, 1, 1000, false, {}};
    // By the totals checked below, each record reads kills, self-kills, wall deaths, bombs laid,
    // good items, bad items, turns survived, fallen; seat 1 sums to bombs 12+20 = 32 and survival
    // (1000+1500)/2 = 1250, seat 2 to (999+3100)/2 = 2049.5.
    first.seats = {{1, 0, 0, 12, 3, 1, 1000, false}, {0, 0, 0, 8, 2, 0, 999, true}};
    GameResult second{2, 2, 3200, true, {}};
    second.seats = {{0, 1, 0, 20, 5, 2, 1500, true}, {0, 0, 1, 15, 4, 3, 3100, true}};
    s.add(first);
    s.add(second);
    const SeatTotals& one = s.totalsOf(1);
    EXPECT_EQ(one.kills, 1);
    EXPECT_EQ(one.selfKills, 1);
    EXPECT_EQ(one.bombsLaid, 32);
    EXPECT_EQ(one.goodPowerUps, 8);
    EXPECT_EQ(one.badPowerUps, 3);
    EXPECT_DOUBLE_EQ(s.meanTurnsSurvivedBy(1), 1250);
    EXPECT_EQ(s.totalsOf(2).wallDeaths, 1);
    EXPECT_DOUBLE_EQ(s.meanTurnsSurvivedBy(2), 2049.5);

    // Every figure reaches the people's table and the scripts' JSON.
    const std::string text = summaryText(s, 1, "sharp,classic");
    // Seat 1's row: one win, 50.0% of the two games, then kills, self-kills and wall deaths, bombs
    // 32, good 8, bad 3 and mean survival 1250.0.
    EXPECT_NE(text.find("  1 sharp            1   50.0%       1       1   50.0%       0    0.0%      32       8      3"
                        "    1250.0\n"),
              std::string::npos)
        << text;
    const std::string json = summaryJson(s, 1, "sharp,classic");
    EXPECT_NE(json.find("\"seat_figures\":[{\"kills\":1,\"self_kills\":1,\"wall_deaths\":0,\"bombs_laid\":32,"
                        "\"good_power_ups\":8,\"bad_power_ups\":3,\"turns_survived_mean\":1250.0},"),
              std::string::npos)
        << json;
    // One game's text pairs each figure as seat 1/seat 2, e.g. bombs 20/15 from the second game's
    // records.
    EXPECT_NE(gameText(2, second).find("kills 0/0  self 1/0  wall 0/1  bombs 20/15  good 5/4  bad 2/3  survived 1500/3100"),
              std::string::npos);
    EXPECT_NE(gameJson(2, second).find("\"seats\":[{\"kills\":0,\"self_kills\":1,"), std::string::npos);
}

TEST(MatchPlayerTest, EveryFallenCombatantIsCountedOnceAndTheWinnerLastsTheGame)
{
    SilencedOutput quiet;
    // An idle keyboard seat, two classic and one sharp combatant; seed 5 of
    // four classic ones reaches sudden death, so walls get their share.
    Match mixed(1, {ComputerLevel::classic, ComputerLevel::classic, ComputerLevel::sharp}, 1, Match::Recording::none);
    Match classic(0, fourClassic, 1, Match::Recording::none);
    for (unsigned int seed = 1; seed <= 8; seed++) {
        // Both matches play each seed in turn, and each keeps its board from seed to seed.
        for (Match* b : {&mixed, &classic}) {
            const GameResult g = playSeededGame(*b, seed);
            SCOPED_TRACE("seed " + std::to_string(seed));
            ASSERT_EQ(g.seats.size(), 4u);
            int deaths = 0;
            int fallen = 0;
            for (std::size_t k = 0; k < g.seats.size(); k++) {
                const SeatRecord& seat = g.seats[k];
                deaths += seat.kills + seat.selfKills + seat.wallDeaths;
                fallen += seat.fallen;
                // Every seat but the winner's must have fallen, all four when the winner is 0, and
                // only a seat that never fell may last the whole game.
                EXPECT_EQ(seat.fallen, static_cast<int>(k) + 1 != g.winner);
                EXPECT_EQ(seat.turnsSurvived == g.turns, !seat.fallen);
                EXPECT_LE(seat.turnsSurvived, g.turns);
            }
            // The kill, self-kill and wall counts of all seats together must equal the number
            // fallen, so each fall is charged once to one cause.
            EXPECT_EQ(fallen, g.winner == 0 ? 4 : 3);
            EXPECT_EQ(deaths, fallen);
        }
    }
}

TEST(MatchPlayerTest, SeedsFollowEachOtherAndWrapRound)
{
    EXPECT_EQ(gameSeed(10, 0), 10u);
    EXPECT_EQ(gameSeed(10, 5), 15u);
    // The C library plays seed 0 as seed 1: a run wraps round to 1.
    EXPECT_EQ(gameSeed(4294967295u, 1), 1u);
    // 4294967294 plus 3 wraps past the top: 4294967295, then 1 in place of 0, then 2.
    EXPECT_EQ(gameSeed(4294967294u, 3), 2u);
}

TEST(MatchPlayerTest, AGameOwesNothingToTheGamesBeforeIt)
{
    SilencedOutput quiet;
    Match run(0, fourClassic, 1, Match::Recording::none);
    std::vector<GameResult> inRun;
    // Seeds 40 to 43 played one after another on a single match, each game starting on the board
    // the last one left.
    for (int k = 0; k < 4; k++) inRun.push_back(playSeededGame(run, gameSeed(40, k)));

    // Games 3 and 1 are replayed alone on new matches, out of order, and must agree with the run
    // in seed, turns, winner and sudden death.
    for (int k : {3, 1}) {
        Match fresh(0, fourClassic, 1, Match::Recording::none);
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
    Match match(0, fourClassic, 1, Match::Recording::none);
    int suddenDeathGames = 0;
    for (unsigned int seed = 1; seed <= 10; seed++) {
        const GameResult g = playSeededGame(match, seed);
        ASSERT_GT(g.turns, 0);
        // Sudden death must be reported exactly when a game lasts at least Board::gameTurns turns,
        // neither earlier nor missed.
        EXPECT_EQ(g.suddenDeath, g.turns >= Board::gameTurns) << "seed " << seed << ", " << g.turns << " turns";
        suddenDeathGames += g.suddenDeath;
    }
    // Seed 5 is known to run into sudden death, so both answers are exercised.
    EXPECT_GT(suddenDeathGames, 0);
}
