// MatchFigures.cpp -- each game's records added to the seats' totals.
#include "MatchFigures.h"

// Keeps one SeatTotals per seat, sized once here, and addGame folds each finished game into them.
// The other methods only read back what has been added. A winner outside 1..seats() counts as a
// game without a winner.
MatchFigures::MatchFigures(int seatCount) : totals(static_cast<std::size_t>(seatCount)) {}

void MatchFigures::addGame(const std::vector<SeatRecord>& game, int winner)
{
    gamesAdded++;
    if (winner >= 1 && winner <= seats()) {
        totals[static_cast<std::size_t>(winner - 1)].wins++;
    } else {
        withoutWinner++;
    }
    // Stops at the shorter of the game's records and the seats, so a record list of another length
    // never overruns totals.
    for (std::size_t k = 0; k < game.size() && k < totals.size(); k++) {
        const SeatRecord& played = game[k];
        SeatTotals& total = totals[k];
        total.kills += played.kills;
        total.selfKills += played.selfKills;
        total.wallDeaths += played.wallDeaths;
        total.bombsLaid += played.bombsLaid;
        total.goodPowerUps += played.goodPowerUps;
        total.badPowerUps += played.badPowerUps;
        total.turnsSurvived += played.turnsSurvived;
    }
}

int MatchFigures::games() const { return gamesAdded; }
int MatchFigures::gamesWithoutWinner() const { return withoutWinner; }
int MatchFigures::seats() const { return static_cast<int>(totals.size()); }
// A playerId of 0 turns into a huge index after the cast, which at() refuses by throwing
// std::out_of_range.
const SeatTotals& MatchFigures::seat(int playerId) const { return totals.at(static_cast<std::size_t>(playerId - 1)); }
