// RunSummary.cpp -- win counts and game-length statistics of a run.
#include "RunSummary.h"

#include <algorithm>

// figures is sized with the combatant count, so ids from 1 to combatants can be looked up.
RunSummary::RunSummary(int combatants)
    : combatantCount(combatants), figures(combatants)
{
}

// Each game adds its length to the list and to a running total, so the mean needs no loop. The
// list is kept as well for the median and the maximum.
void RunSummary::add(const GameResult& game)
{
    figures.addGame(game.seats, game.winner);
    turnsPerGame.push_back(game.turns);
    turnsTotal += game.turns;
    if (game.suddenDeath) suddenDeathGames++;
}

// The game count is the length of the turns list, so every add() counts one game.
int RunSummary::games() const { return static_cast<int>(turnsPerGame.size()); }
int RunSummary::combatants() const { return combatantCount; }
int RunSummary::winsOf(int playerId) const { return figures.seat(playerId).wins; }
int RunSummary::gamesWithoutWinner() const { return figures.gamesWithoutWinner(); }
int RunSummary::gamesInSuddenDeath() const { return suddenDeathGames; }
long long RunSummary::totalTurns() const { return turnsTotal; }

double RunSummary::meanTurns() const
{
    if (turnsPerGame.empty()) return 0;
    return static_cast<double>(turnsTotal) / static_cast<double>(turnsPerGame.size());
}

// Each call sorts a copy, which leaves the order of the games intact. For example, {5,9,7} gives
// 7, and {4,8,6,2} gives (4+6)/2 = 5.
double RunSummary::medianTurns() const
{
    if (turnsPerGame.empty()) return 0;
    std::vector<int> sorted = turnsPerGame;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t mid = sorted.size() / 2;
    if (sorted.size() % 2 == 1) return sorted[mid];
    return (static_cast<double>(sorted[mid - 1]) + sorted[mid]) / 2;
}

int RunSummary::maxTurns() const
{
    if (turnsPerGame.empty()) return 0;
    return *std::max_element(turnsPerGame.begin(), turnsPerGame.end());
}

const SeatTotals& RunSummary::totalsOf(int playerId) const { return figures.seat(playerId); }

// The mean is over every game played, divided by the game count, and is 0 before any game.
double RunSummary::meanTurnsSurvivedBy(int playerId) const
{
    if (turnsPerGame.empty()) return 0;
    return static_cast<double>(totalsOf(playerId).turnsSurvived) / static_cast<double>(turnsPerGame.size());
}
