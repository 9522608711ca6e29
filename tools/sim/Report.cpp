// Report.cpp -- formatting of game lines, the summary table and the timing.
#include "Report.h"

#include <cstdarg>
#include <cstdio>

std::string format(const char* pattern, ...)
{
    char buffer[256];
    va_list args;
    va_start(args, pattern);
    std::vsnprintf(buffer, sizeof buffer, pattern, args);
    va_end(args);
    return buffer;
}

namespace {

double percentOf(int part, int whole) { return whole == 0 ? 0 : 100.0 * part / whole; }

std::string winnerText(int winner) { return winner == 0 ? "none" : std::to_string(winner); }
std::string winnerJson(int winner) { return winner == 0 ? "null" : std::to_string(winner); }

}  // namespace

std::string gameHeaderText() { return "game        seed  winner  turns  sudden death\n"; }

std::string gameText(int gameNumber, const GameResult& game)
{
    return format("%4d  %10u  %6s  %5d  %s\n", gameNumber, game.seed, winnerText(game.winner).c_str(),
                  game.turns, game.suddenDeath ? "yes" : "no");
}

std::string gameJson(int gameNumber, const GameResult& game)
{
    return format("{\"type\":\"game\",\"game\":%d,\"seed\":%u,\"winner\":%s,\"turns\":%d,\"sudden_death\":%s}\n",
                  gameNumber, game.seed, winnerJson(game.winner).c_str(), game.turns,
                  game.suddenDeath ? "true" : "false");
}

std::string summaryText(const RunSummary& s, unsigned int firstSeed)
{
    std::string out = format("summary: %d games from seed %u, %d computer combatants\n", s.games(), firstSeed,
                             s.combatants());
    for (int id = 1; id <= s.combatants(); id++) {
        out += format("  combatant %d   wins %7d  %5.1f%%\n", id, s.winsOf(id), percentOf(s.winsOf(id), s.games()));
    }
    out += format("  no winner     games %6d  %5.1f%%\n", s.gamesWithoutWinner(),
                  percentOf(s.gamesWithoutWinner(), s.games()));
    out += format("  turns         mean %.1f  median %.1f  max %d  total %lld\n", s.meanTurns(), s.medianTurns(),
                  s.maxTurns(), s.totalTurns());
    out += format("  sudden death  games %6d  %5.1f%%\n", s.gamesInSuddenDeath(),
                  percentOf(s.gamesInSuddenDeath(), s.games()));
    return out;
}

std::string summaryJson(const RunSummary& s, unsigned int firstSeed)
{
    std::string wins;
    for (int id = 1; id <= s.combatants(); id++) {
        wins += (id > 1 ? "," : "") + std::to_string(s.winsOf(id));
    }
    return format("{\"type\":\"summary\",\"games\":%d,\"first_seed\":%u,\"combatants\":%d,\"wins\":[%s],"
                  "\"no_winner\":%d,\"turns_mean\":%.1f,\"turns_median\":%.1f,\"turns_max\":%d,"
                  "\"turns_total\":%lld,\"sudden_death_games\":%d,\"sudden_death_share\":%.4f}\n",
                  s.games(), firstSeed, s.combatants(), wins.c_str(), s.gamesWithoutWinner(), s.meanTurns(),
                  s.medianTurns(), s.maxTurns(), s.totalTurns(), s.gamesInSuddenDeath(),
                  percentOf(s.gamesInSuddenDeath(), s.games()) / 100);
}

std::string timingText(double turnsPerSecond) { return format("turns per second: %.0f\n", turnsPerSecond); }

std::string timingJson(double turnsPerSecond)
{
    return format("{\"type\":\"timing\",\"turns_per_second\":%.0f}\n", turnsPerSecond);
}
