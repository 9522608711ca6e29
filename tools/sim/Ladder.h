// Ladder.h -- the computer levels measured against each other, not guessed:
// four-seat games with two seats of each level of a pair, the seats taken in
// every arrangement in turn; a rating in Elo for each level, anchored at the
// designed level; and a sequential test that stops a pair as soon as it
// knows whether the stronger level stands at least a margin above the
// weaker.
#ifndef FUSEFIGHT_LADDER_H
#define FUSEFIGHT_LADDER_H

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "ComputerLevel.h"
#include "MatchPlayer.h"

// A pair's games from the stronger level's side: a win when one of its seats
// is the last standing, a loss when one of the weaker's is, a draw when the
// last ones fell together.
struct PairScore {
    int wins = 0;
    int draws = 0;
    int losses = 0;

    int games() const;
    // The stronger level's mean score per game, a draw counting half.
    double meanScore() const;
};

// The difference in Elo that makes `score` the expected score, and back.
double eloFromScore(double score);
double scoreFromElo(double elo);

// A difference in Elo with its standard error and its 95 % interval, whose
// ends are infinite when the games cannot bound them (a level that won
// every game has no upper bound).
struct EloEstimate {
    double elo = 0;
    double standardError = 0;
    double low = 0;
    double high = 0;
};
// The stronger level's lead over the weaker, from their games. A pair that
// never lost (or never won) is estimated as if half a game had gone the
// other way, so that the estimate itself is finite.
EloEstimate estimateElo(const PairScore& score);

// What the sequential test has found so far.
enum class LadderVerdict {
    undecided,
    // The stronger level stands at least the margin above the weaker.
    aboveMargin,
    // It does not: the two are closer than the margin.
    belowMargin,
};

// The sequential probability ratio test between "no difference" and "the
// margin's difference", each wrong at most 5 % of the time: the log of the
// likelihood ratio, in the usual normal approximation, and the verdict it
// gives.
constexpr double ladderMarginElo = 100;
double ladderLogLikelihoodRatio(const PairScore& score);
LadderVerdict ladderVerdict(const PairScore& score);

// Which level of a pair sits in each of the four seats (false: the weaker,
// true: the stronger), for every arrangement of two seats each: over them
// all, each level sits in every corner equally often.
const std::vector<std::array<bool, 4>>& ladderArrangements();

struct LadderPair {
    ComputerLevel weaker = ComputerLevel::classic;
    ComputerLevel stronger = ComputerLevel::classic;
    PairScore score;
    LadderVerdict verdict = LadderVerdict::undecided;
};

// Games a pair plays before the test may stop it: the spread of a game's
// score, on which the test leans, is then measured rather than guessed.
constexpr int ladderMinimumGames = 60;

// Plays the pair's games from seed: each seed in every arrangement, one after
// the other, until the test decides after a whole round of arrangements (and
// ladderMinimumGames) or gamesCap games are played. afterGame hears of each game's end (for a
// progress bar) and may stop the run early by returning false.
LadderPair playLadderPair(ComputerLevel weaker, ComputerLevel stronger, unsigned int seed, int gamesCap,
                          const std::function<bool()>& afterGame);

// One level's rating with its 95 % interval, the anchor's exactly its own.
struct LadderRating {
    ComputerLevel level = ComputerLevel::classic;
    double elo = 0;
    double low = 0;
    double high = 0;
};
// Every level's rating from the pairs' differences (the least squares fit,
// each pair weighed by how sure it is), the anchor level at anchorElo; in
// rating order, the highest first.
constexpr double ladderAnchorElo = 1000;
std::vector<LadderRating> rateLadder(const std::vector<LadderPair>& pairs, const std::vector<ComputerLevel>& levels,
                                     ComputerLevel anchor);

// The run as the simulator prints it: each pair's line, then the ratings.
std::string ladderPairText(const LadderPair& pair);
std::string ladderRatingsText(const std::vector<LadderRating>& ratings, ComputerLevel anchor);

#endif
