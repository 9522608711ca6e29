// Report.cpp -- formatting of game lines, the summary table and the timing.
#include "Report.h"

#include <cstdarg>
#include <algorithm>
#include <cstdio>

// The text is measured with a first vsnprintf into no buffer, then written with a second call into
// a string of exactly that size. For example, "%d" with 123 measures 3, allocates 4 bytes, writes
// "123" plus its terminator, and then drops the terminator.
std::string format(const char* pattern, ...)
{
    va_list args;
    va_start(args, pattern);
    va_list again;
    // The first vsnprintf uses up args, so the second call needs its own copy of the list.
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, pattern, args);
    va_end(args);
    // A negative length, meaning vsnprintf failed, becomes a one-byte buffer, and the function
    // returns an empty string.
    std::string out(static_cast<std::size_t>(std::max(length, 0)) + 1, '\0');
    std::vsnprintf(&out[0], out.size(), pattern, again);
    va_end(again);
    // This removes the terminating zero that vsnprintf wrote into the last byte.
    out.pop_back();
    return out;
}

namespace {

// A whole of zero gives 0 instead of a division by zero. For example, percentOf(3, 12) is 25.0.
double percentOf(int part, int whole) { return whole == 0 ? 0 : 100.0 * part / whole; }

// Winner 0 means the game had no winner: the text shows "none" and the JSON shows null.
std::string winnerText(int winner) { return winner == 0 ? "none" : std::to_string(winner); }
std::string winnerJson(int winner) { return winner == 0 ? "null" : std::to_string(winner); }

// Board::endGame() of a finished game as the game lines show a winner.
int winnerOf(const ReplayedGame& game) { return game.survivor > 0 ? game.survivor : 0; }

// The separator goes only between numbers. With "/", {0, 2, 1} becomes "0/2/1", and an empty list
// becomes "".
std::string numberList(const std::vector<int>& numbers, const char* separator)
{
    std::string text;
    for (std::size_t k = 0; k < numbers.size(); k++) text += (k > 0 ? separator : "") + std::to_string(numbers[k]);
    return text;
}

// Who sat at seat k (from 0): the people first, then the computer levels.
std::string seatText(const Replay& replay, int seat)
{
    // Seats count from 0, humans first. at() throws std::out_of_range for a seat beyond the listed
    // computer levels.
    if (seat < replay.getHumans()) return "human";
    return replay.getComputerLevels().at(seat - replay.getHumans());
}

// One figure of every seat, slash-separated: "0/2/1/0".
std::string perSeat(const std::vector<SeatRecord>& seats, int SeatRecord::*figure)
{
    // figure is a pointer to a member, so a single function can collect any one int field across
    // every seat.
    std::vector<int> figures;
    for (const SeatRecord& seat : seats) figures.push_back(seat.*figure);
    return numberList(figures, "/");
}

std::string seatFiguresText(const std::vector<SeatRecord>& seats)
{
    // Each figure is printed for all seats together, seat 1 first, rather than all figures seat by
    // seat.
    return "  kills " + perSeat(seats, &SeatRecord::kills) + "  self " + perSeat(seats, &SeatRecord::selfKills) +
           "  wall " + perSeat(seats, &SeatRecord::wallDeaths) + "  bombs " + perSeat(seats, &SeatRecord::bombsLaid) +
           "  good " + perSeat(seats, &SeatRecord::goodPowerUps) + "  bad " +
           perSeat(seats, &SeatRecord::badPowerUps) + "  survived " + perSeat(seats, &SeatRecord::turnsSurvived);
}

std::string seatFiguresJson(const std::vector<SeatRecord>& seats)
{
    std::string out;
    for (const SeatRecord& seat : seats) {
        // A comma comes before every object except the first. Every object is non-empty, so
        // out.empty() is true only before the first one.
        out += format("%s{\"kills\":%d,\"self_kills\":%d,\"wall_deaths\":%d,\"bombs_laid\":%d,"
                      "\"good_power_ups\":%d,\"bad_power_ups\":%d,\"turns_survived\":%d}",
                      out.empty() ? "" : ",", seat.kills, seat.selfKills, seat.wallDeaths, seat.bombsLaid,
                      seat.goodPowerUps, seat.badPowerUps, seat.turnsSurvived);
    }
    return out;
}

// The seat names as a JSON list, from "a,b,c".
std::string seatListJson(const std::string& seats)
{
    std::string seatList;
    // The bound is <=, so the piece after the last comma still produces an entry. "a,b" becomes
    // "a","b"; "a," becomes "a",""; and "" becomes a single "".
    for (std::size_t from = 0; from <= seats.size();) {
        const std::size_t comma = std::min(seats.find(',', from), seats.size());
        seatList += (from == 0 ? "\"" : ",\"") + seats.substr(from, comma - from) + "\"";
        from = comma + 1;
    }
    return seatList;
}

// The name of seat playerId in "a,b,c", or "" past the list.
std::string seatName(const std::string& seats, int playerId)
{
    std::size_t from = 0;
    // The loop skips playerId - 1 commas. For "a,b,c", id 3 starts at index 4 and yields "c". Id 4
    // finds no third comma, so from becomes npos and the result is "".
    for (int k = 1; k < playerId && from != std::string::npos; k++) {
        from = seats.find(',', from);
        if (from != std::string::npos) from++;
    }
    if (from == std::string::npos) return "";
    // When no comma follows, find returns npos, and the length npos - from takes the rest of the
    // string.
    return seats.substr(from, seats.find(',', from) - from);
}

}  // namespace

std::string joinNames(const std::vector<std::string>& names)
{
    std::string joined;
    for (const std::string& n : names) joined += (joined.empty() ? "" : ",") + n;
    return joined;
}

// The seat count is not used; the header is the same for any number of seats.
std::string gameHeaderText(int /*seats*/)
{
    return "game        seed  winner  turns  sudden death  then each seat's figures, seat 1 first\n";
}

std::string gameText(int gameNumber, const GameResult& game)
{
    // The field widths match the columns of the game header line, and the per-seat figures are
    // appended after the sudden-death column.
    return format("%4d  %10u  %6s  %5d  %-12s", gameNumber, game.seed, winnerText(game.winner).c_str(), game.turns,
                  game.suddenDeath ? "yes" : "no") +
           seatFiguresText(game.seats) + "\n";
}

std::string gameJson(int gameNumber, const GameResult& game)
{
    return format("{\"type\":\"game\",\"game\":%d,\"seed\":%u,\"winner\":%s,\"turns\":%d,\"sudden_death\":%s,"
                  "\"seats\":[%s]}\n",
                  gameNumber, game.seed, winnerJson(game.winner).c_str(), game.turns,
                  game.suddenDeath ? "true" : "false", seatFiguresJson(game.seats).c_str());
}

std::string summaryText(const RunSummary& s, unsigned int firstSeed, const std::string& seats)
{
    std::string out = format("summary: %d games from seed %u, seats %s\n", s.games(), firstSeed, seats.c_str());
    out += format("  %-12s %7s %7s  %6s  %6s %7s  %6s %7s  %6s  %6s %6s  %8s\n", "seat", "wins", "%", "kills", "self",
                  "%", "wall", "%", "bombs", "good", "bad", "survived");
    // playerIds run from 1 to combatants(), which is what winsOf and totalsOf take.
    for (int id = 1; id <= s.combatants(); id++) {
        const SeatTotals& t = s.totalsOf(id);
        const std::string seat = std::to_string(id) + " " + seatName(seats, id);
        // Every percentage here is of games played. The self and wall percentages count deaths per
        // game, not a share of all deaths, and their totals are narrowed to int before dividing.
        out += format("  %-12s %7d %6.1f%%  %6lld  %6lld %6.1f%%  %6lld %6.1f%%  %6lld  %6lld %6lld  %8.1f\n",
                      seat.c_str(), s.winsOf(id), percentOf(s.winsOf(id), s.games()), t.kills, t.selfKills,
                      percentOf(static_cast<int>(t.selfKills), s.games()), t.wallDeaths,
                      percentOf(static_cast<int>(t.wallDeaths), s.games()), t.bombsLaid, t.goodPowerUps,
                      t.badPowerUps, s.meanTurnsSurvivedBy(id));
    }
    out += "  (self: died in its own fire; wall: crushed by a falling wall; good, bad: power-ups taken;\n"
           "   survived: mean turns standing per game)\n";
    out += format("  no winner     games %6d  %5.1f%%\n", s.gamesWithoutWinner(),
                  percentOf(s.gamesWithoutWinner(), s.games()));
    out += format("  turns         mean %.1f  median %.1f  max %d  total %lld\n", s.meanTurns(), s.medianTurns(),
                  s.maxTurns(), s.totalTurns());
    out += format("  sudden death  games %6d  %5.1f%%\n", s.gamesInSuddenDeath(),
                  percentOf(s.gamesInSuddenDeath(), s.games()));
    return out;
}

// The wins and per-seat figures are built as comma-joined pieces, skipping the comma for id 1.
// sudden_death_share is a fraction rather than a percent: 25 such games out of 100 gives 0.2500.
std::string summaryJson(const RunSummary& s, unsigned int firstSeed, const std::string& seats)
{
    std::string wins;
    std::string figures;
    for (int id = 1; id <= s.combatants(); id++) {
        const SeatTotals& t = s.totalsOf(id);
        wins += (id > 1 ? "," : "") + std::to_string(s.winsOf(id));
        figures += format("%s{\"kills\":%lld,\"self_kills\":%lld,\"wall_deaths\":%lld,\"bombs_laid\":%lld,"
                          "\"good_power_ups\":%lld,\"bad_power_ups\":%lld,\"turns_survived_mean\":%.1f}",
                          id > 1 ? "," : "", t.kills, t.selfKills, t.wallDeaths, t.bombsLaid, t.goodPowerUps,
                          t.badPowerUps, s.meanTurnsSurvivedBy(id));
    }
    return format("{\"type\":\"summary\",\"games\":%d,\"first_seed\":%u,\"seats\":[%s],\"wins\":[%s],"
                  "\"seat_figures\":[%s],\"no_winner\":%d,\"turns_mean\":%.1f,\"turns_median\":%.1f,"
                  "\"turns_max\":%d,\"turns_total\":%lld,\"sudden_death_games\":%d,\"sudden_death_share\":%.4f}\n",
                  s.games(), firstSeed, seatListJson(seats).c_str(), wins.c_str(), figures.c_str(),
                  s.gamesWithoutWinner(), s.meanTurns(), s.medianTurns(), s.maxTurns(), s.totalTurns(),
                  s.gamesInSuddenDeath(), percentOf(s.gamesInSuddenDeath(), s.games()) / 100);
}

std::string matchWinnerText(int firstTo, int winner, const std::string& winnerName, const RunSummary& summary)
{
    // Winner 0 means no seat reached firstTo. The singular "game" is used when firstTo is 1.
    if (winner == 0) {
        return format("match undecided: no seat won %d %s in %d games\n", firstTo, firstTo == 1 ? "game" : "games",
                      summary.games());
    }
    return format("match winner: seat %d (%s), first to %d wins, in %d games\n", winner, winnerName.c_str(), firstTo,
                  summary.games());
}

std::string matchWinnerJson(int firstTo, int winner, const RunSummary& summary)
{
    // Unlike the game lines, a missing match winner appears here as 0, not null.
    return format("{\"type\":\"match\",\"first_to\":%d,\"winner\":%d,\"games\":%d}\n", firstTo, winner,
                  summary.games());
}

std::string replayHeaderText(const std::string& name, const Replay& replay)
{
    // The count of computer combatants is the length of the recorded level list. The singular and
    // plural words follow the counts.
    const int computers = static_cast<int>(replay.getComputerLevels().size());
    return "replay " + name +
           format(": seed %u, %d %s, %d computer %s\n", replay.getSeed(), replay.getHumans(),
                  replay.getHumans() == 1 ? "human" : "humans", computers,
                  computers == 1 ? "combatant" : "combatants") +
           "game  winner  turns  sudden death\n";
}

std::string replayGameText(int gameNumber, const ReplayedGame& game)
{
    // winnerOf turns a survivor of 0 or below into 0, which is printed as "none".
    return format("%4d  %6s  %5lld  %s\n", gameNumber, winnerText(winnerOf(game)).c_str(), game.turns,
                  game.suddenDeath ? "yes" : "no");
}

std::string replayUnfinishedGameText(int gameNumber, long long turns)
{
    // A dash fills the winner column because the game has no result yet.
    return format("%4d  %6s  %5lld  unfinished when the recording stops\n", gameNumber, "-", turns);
}

std::string replaySummaryText(const ReplayPlayer& player)
{
    const Replay& replay = player.getReplay();
    std::string out = format("summary: %lld turns, %d games over, played back as recorded\n",
                             player.getTurnsPlayed(), static_cast<int>(player.getGames().size()));
    for (int seat = 0; seat < replay.getCombatants(); seat++) {
        int wins = 0;
        // A survivor holds a playerId counted from 1, so seat k (from 0) wins when survivor equals
        // k + 1; the bool adds 1 or 0.
        for (const ReplayedGame& game : player.getGames()) wins += game.survivor == seat + 1;
        out += format("  combatant %d  %-8s wins %5d  score %6d\n", seat + 1, seatText(replay, seat).c_str(), wins,
                      player.getScores().at(seat));
    }
    int noWinner = 0;
    // Only games whose survivor is negative are counted as having no winner.
    for (const ReplayedGame& game : player.getGames()) noWinner += game.survivor < 0;
    out += format("  no winner              games %4d\n", noWinner);
    // The check line prints the turns, scores and board stored in the replay itself, to set beside
    // the played-back scores above.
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
        // The seat names are quoted and comma-joined, in the same human-first order as seatText.
        seats += (seat > 0 ? ",\"" : "\"") + seatText(replay, seat) + "\"";
    }
    // Seats and scores are assembled apart: their length is not bounded by a line's.
    return "{\"type\":\"replay\"," + format("\"seed\":%u,", replay.getSeed()) + "\"seats\":[" + seats + "]," +
           format("\"turns\":%lld,\"games\":%d,\"unfinished_game_turns\":%lld,", player.getTurnsPlayed(),
                  static_cast<int>(player.getGames().size()), player.getTurnsInGame()) +
           "\"scores\":[" + numberList(player.getScores(), ",") + "]}\n";
}

// %.0f rounds the rate to a whole number of turns.
std::string timingText(double turnsPerSecond) { return format("turns per second: %.0f\n", turnsPerSecond); }

std::string timingJson(double turnsPerSecond)
{
    return format("{\"type\":\"timing\",\"turns_per_second\":%.0f}\n", turnsPerSecond);
}
