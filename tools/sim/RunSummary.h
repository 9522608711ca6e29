// RunSummary.h -- the figures of a whole run of the simulator, gathered game
// by game.
#ifndef FUSEFIGHT_RUN_SUMMARY_H
#define FUSEFIGHT_RUN_SUMMARY_H

#include <vector>

#include "MatchPlayer.h"

class RunSummary {
public:
    explicit RunSummary(int combatants);

    void add(const GameResult& game);

    int games() const;
    int combatants() const;
    // Games won by the combatant with this playerId (1..combatants()).
    int winsOf(int playerId) const;
    int gamesWithoutWinner() const;
    int gamesInSuddenDeath() const;
    long long totalTurns() const;
    double meanTurns() const;
    // The middle game length; the mean of the two middle ones for an even count.
    double medianTurns() const;
    int maxTurns() const;

private:
    int combatantCount;
    std::vector<int> wins;  // index 0 counts the games with no winner
    std::vector<int> turnsPerGame;
    int suddenDeathGames = 0;
    long long turnsTotal = 0;
};

#endif
