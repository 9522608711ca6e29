// MatchScores.cpp -- five points to each game's survivor.
#include "MatchScores.h"

// Holds one score per combatant, starting at 0. scoreGame adds winnerPoints only to a survivor
// within 1..size. scoresText joins the scores with single spaces.
MatchScores::MatchScores(int combatants) : scores(combatants, 0) {}

void MatchScores::scoreGame(int survivor)
{
    if (survivor > 0 && survivor <= static_cast<int>(scores.size())) scores[survivor - 1] += winnerPoints;
}

const std::vector<int>& MatchScores::get() const { return scores; }

std::string scoresText(const std::vector<int>& scores)
{
    std::string text;
    for (int s : scores) text += (text.empty() ? "" : " ") + std::to_string(s);
    return text;
}

