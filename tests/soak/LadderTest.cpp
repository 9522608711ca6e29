// LadderTest.cpp -- the ladder's arithmetic against figures worked out by
// hand: Elo from a score and back, the intervals, the sequential test's
// verdicts, the seats of a pair, and ratings fitted from the pairs.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "Ladder.h"

namespace {

PairScore score(int wins, int draws, int losses)
{
    PairScore s;
    s.wins = wins;
    s.draws = draws;
    s.losses = losses;
    return s;
}

}  // namespace

TEST(LadderTest, EloAndScoreAreEachOthersInverse)
{
    // 400 points are ten to one; 75 % is the usual 191 points.
    EXPECT_DOUBLE_EQ(eloFromScore(0.5), 0);
    EXPECT_NEAR(eloFromScore(10.0 / 11), 400, 1e-9);
    EXPECT_NEAR(eloFromScore(0.75), 190.849, 1e-3);
    EXPECT_NEAR(eloFromScore(0.25), -190.849, 1e-3);
    for (double elo : {-600.0, -100.0, 0.0, 35.0, 100.0, 450.0}) EXPECT_NEAR(eloFromScore(scoreFromElo(elo)), elo, 1e-9);
}

TEST(LadderTest, AnEstimateHoldsItsScoreAndOnlyALevelThatWonEveryGameHasNoUpperBound)
{
    // 30 wins, 20 draws, 10 losses: 66.7 %, 120 Elo; each game's score
    // spreads by sqrt((30/9 + 20/36 + 10*4/9) / 60) about the mean.
    const EloEstimate even = estimateElo(score(30, 20, 10));
    EXPECT_NEAR(even.elo, 120.412, 1e-3);
    const double scoreError = std::sqrt((30.0 / 9 + 20.0 / 36 + 10.0 * 4 / 9) / 60 / 60);
    EXPECT_NEAR(even.low, eloFromScore(2.0 / 3 - 1.959964 * scoreError), 1e-6);
    EXPECT_NEAR(even.high, eloFromScore(2.0 / 3 + 1.959964 * scoreError), 1e-6);
    EXPECT_NEAR(even.standardError, scoreError * 400 / (std::log(10.0) * (2.0 / 3) * (1.0 / 3)), 1e-9);

    const EloEstimate unbeaten = estimateElo(score(60, 0, 0));
    EXPECT_TRUE(std::isinf(unbeaten.high));
    EXPECT_TRUE(std::isfinite(unbeaten.elo));
    EXPECT_GT(unbeaten.low, 300);
    EXPECT_LT(unbeaten.low, unbeaten.elo);
    EXPECT_TRUE(std::isfinite(estimateElo(score(50, 5, 5)).high));
    const EloEstimate beaten = estimateElo(score(0, 0, 60));
    EXPECT_TRUE(std::isinf(beaten.low));
    EXPECT_NEAR(beaten.elo, -unbeaten.elo, 1e-9);
}

TEST(LadderTest, TheTestDecidesOnlyWhenTheGamesSaySo)
{
    struct Case {
        PairScore s;
        LadderVerdict verdict;
    };
    const Case cases[] = {
        // Far apart: decided above the margin.
        {score(50, 5, 5), LadderVerdict::aboveMargin},
        // Even: 60 games are not yet enough to rule out 100 points, 120 are.
        {score(30, 0, 30), LadderVerdict::undecided},
        {score(60, 0, 60), LadderVerdict::belowMargin},
        {score(10, 100, 10), LadderVerdict::belowMargin},
        // Between the two hypotheses: undecided.
        {score(33, 0, 27), LadderVerdict::undecided},
        {score(0, 0, 0), LadderVerdict::undecided},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ladderVerdict(c.s), c.verdict) << c.s.wins << "/" << c.s.draws << "/" << c.s.losses << ": "
                                                 << ladderLogLikelihoodRatio(c.s);
    }
    // Even at 50 %, the ratio is the normal approximation's: games x
    // (s1 - s0) x (2 x mean - s0 - s1) / (2 x variance), with s0 = 0.5.
    const double s1 = scoreFromElo(100);
    EXPECT_NEAR(ladderLogLikelihoodRatio(score(30, 0, 30)), 60 * (s1 - 0.5) * (1 - 0.5 - s1) / (2 * 0.25), 1e-9);
}

TEST(LadderTest, EveryArrangementSeatsTwoOfEachAndEveryCornerSeesBothLevelsEqually)
{
    const auto& arrangements = ladderArrangements();
    const std::set<std::array<bool, 4>> distinct(arrangements.begin(), arrangements.end());
    EXPECT_EQ(distinct.size(), arrangements.size());
    std::array<int, 4> strongerInCorner = {0, 0, 0, 0};
    for (const std::array<bool, 4>& seats : arrangements) {
        int stronger = 0;
        for (std::size_t seat = 0; seat < seats.size(); seat++) {
            stronger += seats[seat];
            strongerInCorner[seat] += seats[seat];
        }
        EXPECT_EQ(stronger, 2);
    }
    for (int count : strongerInCorner) EXPECT_EQ(2 * count, static_cast<int>(arrangements.size()));
}

TEST(LadderTest, RatingsAreTheAnchorPlusThePairsLeadInRatingOrder)
{
    LadderPair pair;
    pair.weaker = ComputerLevel::classic;
    pair.stronger = ComputerLevel::sharp;
    pair.score = score(40, 10, 10);
    const EloEstimate lead = estimateElo(pair.score);
    const std::vector<LadderRating> ratings =
        rateLadder({pair}, {ComputerLevel::classic, ComputerLevel::sharp}, ComputerLevel::classic);
    ASSERT_EQ(ratings.size(), 2u);
    EXPECT_EQ(ratings[0].level, ComputerLevel::sharp);
    EXPECT_NEAR(ratings[0].elo, ladderAnchorElo + lead.elo, 1e-6);
    EXPECT_NEAR(ratings[0].high - ratings[0].elo, 1.959964 * lead.standardError, 1e-6);
    EXPECT_EQ(ratings[1].level, ComputerLevel::classic);
    EXPECT_DOUBLE_EQ(ratings[1].elo, ladderAnchorElo);
    EXPECT_DOUBLE_EQ(ratings[1].low, ladderAnchorElo);

    // A weaker level that wins drops below the anchor.
    pair.score = score(10, 10, 40);
    const std::vector<LadderRating> reversed =
        rateLadder({pair}, {ComputerLevel::classic, ComputerLevel::sharp}, ComputerLevel::classic);
    EXPECT_EQ(reversed[0].level, ComputerLevel::classic);
    EXPECT_LT(reversed[1].elo, ladderAnchorElo);
}

TEST(LadderTest, APairStopsAtItsCapOrOnceDecidedAfterWholeRounds)
{
    int games = 0;
    const LadderPair capped =
        playLadderPair(ComputerLevel::classic, ComputerLevel::classic, 3, 9, [&] { return ++games > 0; });
    EXPECT_EQ(capped.score.games(), 9);
    EXPECT_EQ(games, 9);
    EXPECT_EQ(capped.verdict, LadderVerdict::undecided);

    // Stopped from outside after four games: four are counted.
    games = 0;
    const LadderPair stopped =
        playLadderPair(ComputerLevel::classic, ComputerLevel::sharp, 3, 600, [&] { return ++games < 4; });
    EXPECT_EQ(stopped.score.games(), 4);
}
