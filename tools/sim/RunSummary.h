// RunSummary.h -- the figures of a whole run of the simulator, gathered game
// by game.
#ifndef FUSEFIGHT_RUN_SUMMARY_H
#define FUSEFIGHT_RUN_SUMMARY_H

#include <vector>

#include "MatchPlayer.h"

// One seat's figures added up over the games of a run.
struct SeatTotals {
    long long kills = 0;
    long long selfKills = 0;
    long long wallDeaths = 0;
    long long bombsLaid = 0;
    long long goodPowerUps = 0;
    long long badPowerUps = 0;
    long long turnsSurvived = 0;
};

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
    std::vector<int> wins;  // index 0 counts the games with no winner
    std::vector<int> turnsPerGame;
    std::vector<SeatTotals> seatTotals;
    int suddenDeathGames = 0;
    long long turnsTotal = 0;
};

#endif
