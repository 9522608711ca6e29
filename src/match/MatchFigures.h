// MatchFigures.h -- what each seat did over the finished games of a match (or
// of a run of the simulator): wins, kills, deaths in its own fire and under
// falling walls, bombs laid, power-ups taken, and the turns it stood.
#ifndef FUSEFIGHT_MATCH_FIGURES_H
#define FUSEFIGHT_MATCH_FIGURES_H

#include <vector>

#include "GameTally.h"

// One seat's figures added up over games.
struct SeatTotals {
    int wins = 0;
    long long kills = 0;
    long long selfKills = 0;
    long long wallDeaths = 0;
    long long bombsLaid = 0;
    long long goodPowerUps = 0;
    long long badPowerUps = 0;
    long long turnsSurvived = 0;
};

class MatchFigures {
public:
    explicit MatchFigures(int seats);

    // A finished game: each seat's record by playerId from 1, and the
    // playerId of the one left standing (0 when the last ones fell together).
    void addGame(const std::vector<SeatRecord>& game, int winner);

    int games() const;
    int gamesWithoutWinner() const;
    int seats() const;
    // The totals of the seat with this playerId (1..seats()).
    const SeatTotals& seat(int playerId) const;

private:
    std::vector<SeatTotals> totals;
    int gamesAdded = 0;
    int withoutWinner = 0;
};

#endif
