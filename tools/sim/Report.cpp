// Report.cpp -- formatting of game lines, the summary table and the timing.
#include "Report.h"

#include <cstdarg>
#include <algorithm>
#include <cstdio>

std::string format(const char* pattern, ...)
{
    va_list args;
    va_start(args, pattern);
    va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, pattern, args);
    va_end(args);
    std::string out(static_cast<std::size_t>(std::max(length, 0)) + 1, '\0');
    std::vsnprintf(&out[0], out.size(), pattern, again);
    va_end(again);
    out.pop_back();
    return out;
}

namespace {

double percentOf(int part, int whole) { return whole == 0 ? 0 : 100.0 * part / whole; }

std::string winnerText(int winner) { return winner == 0 ? "none" : std::to_string(winner); }
std::string winnerJson(int winner) { return winner == 0 ? "null" : std::to_string(winner); }

// Board::endGame() of a finished game as the game lines show a winner.
int winnerOf(const ReplayedGame& game) { return game.survivor > 0 ? game.survivor : 0; }

std::string numberList(const std::vector<int>& numbers, const char* separator)
{
    std::string text;
    for (std::size_t k = 0; k < numbers.size(); k++) text += (k > 0 ? separator : "") + std::to_string(numbers[k]);
    return text;
}

// Who sat at seat k (from 0): the people first, then the computer levels.
std::string seatText(const Replay& replay, int seat)
{
    if (seat < replay.getHumans()) return "human";
    return replay.getComputerLevels().at(seat - replay.getHumans());
}

}  // namespace

std::string joinNames(const std::vector<std::string>& names)
{
    std::string joined;
    for (const std::string& n : names) joined += (joined.empty() ? "" : ",") + n;
    return joined;
}

std::string gameHeaderText(int /*seats*/) { return "game        seed  winner  turns  sudden death\n"; }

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

std::string summaryText(const RunSummary& s, unsigned int firstSeed, const std::string& seats)
{
    std::string out = format("summary: %d games from seed %u, seats %s\n", s.games(), firstSeed, seats.c_str());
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

std::string summaryJson(const RunSummary& s, unsigned int firstSeed, const std::string& seats)
{
    std::string seatList;
    for (std::size_t from = 0; from <= seats.size();) {
        const std::size_t comma = std::min(seats.find(',', from), seats.size());
        seatList += (from == 0 ? "\"" : ",\"") + seats.substr(from, comma - from) + "\"";
        from = comma + 1;
    }
    std::string wins;
    for (int id = 1; id <= s.combatants(); id++) {
        wins += (id > 1 ? "," : "") + std::to_string(s.winsOf(id));
    }
    return format("{\"type\":\"summary\",\"games\":%d,\"first_seed\":%u,\"seats\":[%s],\"wins\":[%s],"
                  "\"no_winner\":%d,\"turns_mean\":%.1f,\"turns_median\":%.1f,\"turns_max\":%d,"
                  "\"turns_total\":%lld,\"sudden_death_games\":%d,\"sudden_death_share\":%.4f}\n",
                  s.games(), firstSeed, seatList.c_str(), wins.c_str(), s.gamesWithoutWinner(), s.meanTurns(),
                  s.medianTurns(), s.maxTurns(), s.totalTurns(), s.gamesInSuddenDeath(),
                  percentOf(s.gamesInSuddenDeath(), s.games()) / 100);
}

std::string replayHeaderText(const std::string& name, const Replay& replay)
{
    const int computers = static_cast<int>(replay.getComputerLevels().size());
    return "replay " + name +
           format(": seed %u, %d %s, %d computer %s\n", replay.getSeed(), replay.getHumans(),
                  replay.getHumans() == 1 ? "human" : "humans", computers,
                  computers == 1 ? "combatant" : "combatants") +
           "game  winner  turns  sudden death\n";
}

std::string replayGameText(int gameNumber, const ReplayedGame& game)
{
    return format("%4d  %6s  %5lld  %s\n", gameNumber, winnerText(winnerOf(game)).c_str(), game.turns,
                  game.suddenDeath ? "yes" : "no");
}

std::string replayUnfinishedGameText(int gameNumber, long long turns)
{
    return format("%4d  %6s  %5lld  unfinished when the recording stops\n", gameNumber, "-", turns);
}

std::string replaySummaryText(const ReplayPlayer& player)
{
    const Replay& replay = player.getReplay();
    std::string out = format("summary: %lld turns, %d games over, played back as recorded\n",
                             player.getTurnsPlayed(), static_cast<int>(player.getGames().size()));
    for (int seat = 0; seat < replay.getCombatants(); seat++) {
        int wins = 0;
        for (const ReplayedGame& game : player.getGames()) wins += game.survivor == seat + 1;
        out += format("  combatant %d  %-8s wins %5d  score %6d\n", seat + 1, seatText(replay, seat).c_str(), wins,
                      player.getScores().at(seat));
    }
    int noWinner = 0;
    for (const ReplayedGame& game : player.getGames()) noWinner += game.survivor < 0;
    out += format("  no winner              games %4d\n", noWinner);
    out += "  check line: " + format("%lld turns, scores ", replay.getTurns()) +
           numberList(replay.getFinalScores(), " ") + ", board " + replay.getFinalBoard() + "\n";
    return out;
}

std::string replayGameJson(int gameNumber, const ReplayedGame& game)
{
    return format("{\"type\":\"game\",\"game\":%d,\"winner\":%s,\"turns\":%lld,\"sudden_death\":%s}\n", gameNumber,
                  winnerJson(winnerOf(game)).c_str(), game.turns, game.suddenDeath ? "true" : "false");
}

std::string replaySummaryJson(const ReplayPlayer& player)
{
    const Replay& replay = player.getReplay();
    std::string seats;
    for (int seat = 0; seat < replay.getCombatants(); seat++) {
        seats += (seat > 0 ? ",\"" : "\"") + seatText(replay, seat) + "\"";
    }
    // Seats and scores are assembled apart: their length is not bounded by a line's.
    return "{\"type\":\"replay\"," + format("\"seed\":%u,", replay.getSeed()) + "\"seats\":[" + seats + "]," +
           format("\"turns\":%lld,\"games\":%d,\"unfinished_game_turns\":%lld,", player.getTurnsPlayed(),
                  static_cast<int>(player.getGames().size()), player.getTurnsInGame()) +
           "\"scores\":[" + numberList(player.getScores(), ",") + "]}\n";
}

std::string timingText(double turnsPerSecond) { return format("turns per second: %.0f\n", turnsPerSecond); }

std::string timingJson(double turnsPerSecond)
{
    return format("{\"type\":\"timing\",\"turns_per_second\":%.0f}\n", turnsPerSecond);
}
