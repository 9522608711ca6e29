// RunSummary.h -- the figures of a whole run of the simulator, gathered game
// by game.
#ifndef FUSEFIGHT_RUN_SUMMARY_H
#define FUSEFIGHT_RUN_SUMMARY_H

#include <vector>

#include "MatchFigures.h"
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
    // The figures of the seat with this playerId (1..combatants()).
    const SeatTotals& totalsOf(int playerId) const;
    double meanTurnsSurvivedBy(int playerId) const;

private:
    int combatantCount;
    MatchFigures figures;
    std::vector<int> turnsPerGame;
    int suddenDeathGames = 0;
    long long turnsTotal = 0;
};

#endif
