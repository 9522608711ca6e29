// Ladder.cpp -- pairs of levels played, scored, tested and rated.
#include "Ladder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>

#include "Match.h"

namespace {

// Two-sided 95 %: the normal distribution's quantile.
constexpr double interval95 = 1.959964;
// Each of the test's two errors at most this often.
constexpr double testError = 0.05;
// On this scale a 400 Elo difference means the stronger side scores ten times as much as the
// weaker.
constexpr double eloScale = 400;

// For example, 30 wins and 10 draws in 60 games give (30 + 5) / 60 = 0.583.
double scoreOf(double wins, double draws, double games) { return (wins + draws / 2) / games; }

// The pair's mean score kept at least half a game from either end.
double boundedMeanScore(const PairScore& score)
{
    // With 60 games the bound is 1/120, so a clean 60-0 sweep counts as 0.9917. This keeps
    // eloFromScore finite and the variance above zero. Callers must make sure there are games.
    const double games = score.games();
    const double half = 0.5 / games;
    return std::clamp(score.meanScore(), half, 1 - half);
}

// The spread of one game's score about the (bounded) mean.
double gameVariance(const PairScore& score)
{
    // Each game scores 1, 0.5 or 0, and this is the mean of their squared distances from the
    // bounded mean. With the sweep above it is (1 - 0.9917)^2, about 0.00007.
    const double mean = boundedMeanScore(score);
    const double games = score.games();
    return (score.wins * (1 - mean) * (1 - mean) + score.draws * (0.5 - mean) * (0.5 - mean) +
            score.losses * mean * mean) /
           games;
}

std::string signedElo(double elo)
{
    // Infinite ends come from estimateElo when the games cannot bound the interval.
    if (std::isinf(elo)) return elo > 0 ? "no upper bound" : "no lower bound";
    char text[32];
    std::snprintf(text, sizeof text, "%+.0f", elo);
    return text;
}

std::string verdictText(LadderVerdict verdict, const LadderPair& pair)
{
    const std::string margin = std::to_string(static_cast<int>(ladderMarginElo));
    const std::string stronger = computerLevelName(pair.stronger);
    switch (verdict) {
    case LadderVerdict::aboveMargin: return stronger + " is at least " + margin + " above";
    case LadderVerdict::belowMargin: return stronger + " is not " + margin + " above";
    case LadderVerdict::undecided: break;
    }
    return "undecided when the games ran out";
}

// Solves matrix * x = right in place by Gauss-Jordan elimination, and leaves
// the inverse of matrix in inverse; false when the matrix is singular.
bool solveWithInverse(std::vector<std::vector<double>> matrix, std::vector<double>& right,
                      std::vector<std::vector<double>>& inverse)
{
    // Gauss-Jordan elimination with partial pivoting. For each column it takes the row at or below
    // the diagonal with the largest entry and swaps that row in all three arrays. It divides the
    // row by its lead, then clears the column from every other row. At the end matrix is the
    // identity, right holds x and inverse holds the inverse. matrix is taken by value, so the
    // caller's copy is unchanged.
    const std::size_t n = matrix.size();
    inverse.assign(n, std::vector<double>(n, 0));
    for (std::size_t k = 0; k < n; k++) inverse[k][k] = 1;
    for (std::size_t col = 0; col < n; col++) {
        std::size_t pivot = col;
        for (std::size_t row = col + 1; row < n; row++) {
            if (std::fabs(matrix[row][col]) > std::fabs(matrix[pivot][col])) pivot = row;
        }
        // A pivot this small is treated as zero, so a near-singular system is refused instead of
        // solved.
        if (std::fabs(matrix[pivot][col]) < 1e-15) return false;
        std::swap(matrix[pivot], matrix[col]);
        std::swap(inverse[pivot], inverse[col]);
        std::swap(right[pivot], right[col]);
        const double lead = matrix[col][col];
        for (std::size_t k = 0; k < n; k++) {
            matrix[col][k] /= lead;
            inverse[col][k] /= lead;
        }
        right[col] /= lead;
        for (std::size_t row = 0; row < n; row++) {
            if (row == col) continue;
            const double factor = matrix[row][col];
            for (std::size_t k = 0; k < n; k++) {
                matrix[row][k] -= factor * matrix[col][k];
                inverse[row][k] -= factor * inverse[col][k];
            }
            right[row] -= factor * right[col];
        }
    }
    return true;
}

}  // namespace

int PairScore::games() const { return wins + draws + losses; }

// With no games the score is an even 0.5.
double PairScore::meanScore() const { return games() == 0 ? 0.5 : scoreOf(wins, draws, games()); }

// This inverts the logistic curve: a score of 0.64 gives 1/0.64 - 1 = 0.5625 and log10 of -0.25,
// so the result is +100 Elo. A score of 0.5 gives 0, and 0 or 1 gives an infinite result.
double eloFromScore(double score) { return -eloScale * std::log10(1 / score - 1); }

// For example, 100 Elo gives 1 / (1 + 10^-0.25) = 0.640.
double scoreFromElo(double elo) { return 1 / (1 + std::pow(10, -elo / eloScale)); }

EloEstimate estimateElo(const PairScore& score)
{
    EloEstimate estimate;
    // Without games the estimate stays all zeros.
    if (score.games() == 0) return estimate;
    const double mean = boundedMeanScore(score);
    // The standard error of the mean score over score.games() games.
    const double scoreError = std::sqrt(gameVariance(score) / score.games());
    estimate.elo = eloFromScore(mean);
    // How fast the Elo difference moves with the score, where it stands.
    const double eloPerScore = eloScale / (std::log(10.0) * mean * (1 - mean));
    estimate.standardError = scoreError * eloPerScore;
    const double infinity = std::numeric_limits<double>::infinity();
    const double low = mean - interval95 * scoreError;
    const double high = mean + interval95 * scoreError;
    // A level that won every game could be any amount stronger.
    estimate.low = low > 0 && score.meanScore() > 0 ? eloFromScore(low) : -infinity;
    estimate.high = high < 1 && score.meanScore() < 1 ? eloFromScore(high) : infinity;
    return estimate;
}

double ladderLogLikelihoodRatio(const PairScore& score)
{
    // Zero games give a ratio of zero, which is undecided.
    if (score.games() == 0) return 0;
    const double equal = scoreFromElo(0);
    const double apart = scoreFromElo(ladderMarginElo);
    const double mean = score.meanScore();
    // Here equal is 0.5 and apart is about 0.640, so the ratio grows with the mean score above
    // their midpoint of 0.570. For 60 games at a mean of 0.7 with variance 0.15: 60 * 0.140 * 0.26
    // / 0.3 is about 7.3.
    return score.games() * (apart - equal) * (2 * mean - equal - apart) / (2 * gameVariance(score));
}

LadderVerdict ladderVerdict(const PairScore& score)
{
    // ln(0.95 / 0.05) = ln 19, about 2.94. The bounds are symmetric because both errors share one
    // rate. The 7.3 above therefore decides aboveMargin.
    const double upper = std::log((1 - testError) / testError);
    const double ratio = ladderLogLikelihoodRatio(score);
    if (ratio >= upper) return LadderVerdict::aboveMargin;
    if (ratio <= -upper) return LadderVerdict::belowMargin;
    return LadderVerdict::undecided;
}

const std::vector<std::array<bool, 4>>& ladderArrangements()
{
    // These are all C(4,2) = 6 ways to give two seats to each level, and each seat holds the
    // stronger level in exactly three of them.
    static const std::vector<std::array<bool, 4>> arrangements = {
        {false, false, true, true}, {false, true, false, true}, {false, true, true, false},
        {true, false, false, true}, {true, false, true, false}, {true, true, false, false},
    };
    return arrangements;
}

LadderPair playLadderPair(ComputerLevel weaker, ComputerLevel stronger, unsigned int seed, int gamesCap,
                          const std::function<bool()>& afterGame)
{
    LadderPair pair;
    pair.weaker = weaker;
    pair.stronger = stronger;
    // One Match per arrangement is built once and reused. playSeededGame reseeds before each game,
    // so a match's earlier games do not sway later ones.
    std::vector<Match> matches;
    for (const std::array<bool, 4>& seats : ladderArrangements()) {
        std::vector<ComputerLevel> levels;
        for (bool isStronger : seats) levels.push_back(isStronger ? stronger : weaker);
        matches.emplace_back(0, levels, seed, Match::Recording::none);
    }
    const int round = static_cast<int>(ladderArrangements().size());
    for (int k = 0; k < gamesCap; k++) {
        // Games k = 0 to 5 play seed gameSeed(seed, 0) in the six arrangements in turn, then k = 6
        // moves to the next seed.
        const std::size_t arrangement = static_cast<std::size_t>(k % round);
        GameResult game;
        {
            // Output is silenced only while the game plays, so afterGame can still print.
            SilencedOutput silence;
            game = playSeededGame(matches[arrangement], gameSeed(seed, k / round));
        }
        if (game.winner == 0) {
            pair.score.draws++;
        } else if (ladderArrangements()[arrangement][static_cast<std::size_t>(game.winner - 1)]) {
            pair.score.wins++;
        } else {
            pair.score.losses++;
        }
        // Stopping here skips the test, so the verdict stays whatever the last completed round
        // set.
        if (!afterGame()) break;
        // Only after whole rounds, so that no corner favours either level.
        if ((k + 1) % round == 0 && k + 1 >= ladderMinimumGames) {
            pair.verdict = ladderVerdict(pair.score);
            if (pair.verdict != LadderVerdict::undecided) break;
        }
    }
    return pair;
}

std::vector<LadderRating> rateLadder(const std::vector<LadderPair>& pairs, const std::vector<ComputerLevel>& levels,
                                     ComputerLevel anchor)
{
    // The unknowns: every level but the anchor, by place.
    std::map<ComputerLevel, std::size_t> place;
    for (ComputerLevel level : levels) {
        // Places follow the order of levels with the anchor skipped; emplace ignores a repeated
        // level.
        if (level != anchor) place.emplace(level, place.size());
    }
    const std::size_t n = place.size();
    std::vector<std::vector<double>> normal(n, std::vector<double>(n, 0));
    std::vector<double> right(n, 0);
    for (const LadderPair& pair : pairs) {
        if (pair.score.games() == 0) continue;
        const EloEstimate estimate = estimateElo(pair.score);
        // Inverse-variance weight, with the floor keeping a zero standard error from dividing by
        // zero.
        const double weight = 1 / std::max(estimate.standardError * estimate.standardError, 1e-9);
        // The pair says: rating of stronger - rating of weaker = estimate.elo.
        const std::pair<ComputerLevel, double> terms[] = {{pair.stronger, 1.0}, {pair.weaker, -1.0}};
        for (const auto& [level, sign] : terms) {
            if (level == anchor) continue;
            const std::size_t i = place.at(level);
            right[i] += weight * sign * estimate.elo;
            for (const auto& [other, otherSign] : terms) {
                if (other != anchor) normal[i][place.at(other)] += weight * sign * otherSign;
            }
        }
    }
    std::vector<std::vector<double>> covariance;
    // The inverse of the weighted normal matrix is the covariance of the fitted ratings. It is
    // singular when some level is not joined to the anchor through pairs with games.
    const bool solved = solveWithInverse(normal, right, covariance);
    std::vector<LadderRating> ratings;
    for (ComputerLevel level : levels) {
        LadderRating rating;
        rating.level = level;
        // The anchor gets anchorElo with an interval of zero width.
        rating.elo = rating.low = rating.high = ladderAnchorElo;
        if (level != anchor) {
            const std::size_t i = place.at(level);
            const double nan = std::numeric_limits<double>::quiet_NaN();
            // An unsolvable system leaves every non-anchor rating and bound as NaN.
            const double spread = solved ? interval95 * std::sqrt(covariance[i][i]) : nan;
            rating.elo = solved ? ladderAnchorElo + right[i] : nan;
            rating.low = rating.elo - spread;
            rating.high = rating.elo + spread;
        }
        ratings.push_back(rating);
    }
    // Stable, so levels with equal ratings keep their order in levels.
    std::stable_sort(ratings.begin(), ratings.end(),
                     [](const LadderRating& a, const LadderRating& b) { return a.elo > b.elo; });
    return ratings;
}

std::string ladderPairText(const LadderPair& pair)
{
    const PairScore& s = pair.score;
    const EloEstimate estimate = estimateElo(s);
    char score[64];
    std::snprintf(score, sizeof score, "%.1f %%", 100 * s.meanScore());
    return computerLevelName(pair.weaker) + " against " + computerLevelName(pair.stronger) + ": " +
           std::to_string(s.games()) + " games, " + computerLevelName(pair.stronger) + " won " +
           std::to_string(s.wins) + ", lost " + std::to_string(s.losses) + ", " + std::to_string(s.draws) +
           " with nobody standing; score " + score + ", " + signedElo(estimate.elo) + " Elo (" +
           signedElo(estimate.low) + " to " + signedElo(estimate.high) + "): " + verdictText(pair.verdict, pair) +
           "\n";
}

std::string ladderRatingsText(const std::vector<LadderRating>& ratings, ComputerLevel anchor)
{
    std::string text = "ratings (Elo, " + computerLevelName(anchor) + " = " +
                       std::to_string(static_cast<int>(ladderAnchorElo)) + ", 95 % intervals)\n";
    for (const LadderRating& rating : ratings) {
        char line[128];
        if (rating.level == anchor) {
            // Names are padded to eight characters so that the numbers line up in columns.
            std::snprintf(line, sizeof line, "  %-8s %5.0f  (the anchor)\n", computerLevelName(rating.level).c_str(),
                          rating.elo);
        } else {
            std::snprintf(line, sizeof line, "  %-8s %5.0f  (%.0f to %.0f)\n", computerLevelName(rating.level).c_str(),
                          rating.elo, rating.low, rating.high);
        }
        text += line;
    }
    return text;
}
