// MatchScores.h -- the running scores of a match: the last combatant standing
// of each game gains five points, a game in which the last ones fell together
// gives nothing.
#ifndef FUSEFIGHT_MATCH_SCORES_H
#define FUSEFIGHT_MATCH_SCORES_H

#include <string>
#include <vector>

class MatchScores {
public:
    static constexpr int winnerPoints = 5;

    // Every combatant starts the match at 0.
    explicit MatchScores(int combatants);

    // survivor is what Board::endGame() said when the game ended: a playerId
    // scores, -1 (nobody left) scores nothing.
    void scoreGame(int survivor);

    // Entry k belongs to the combatant whose playerId is k + 1.
    const std::vector<int>& get() const;

private:
    std::vector<int> scores;
};

// Scores as one line of numbers in seat order, as the programs print them and
// replays keep them: "0 5 15 0".
std::string scoresText(const std::vector<int>& scores);

#endif
