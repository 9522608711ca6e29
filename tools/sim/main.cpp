// main.cpp -- fusefight-sim: seeded matches of computer combatants played
// headless, one result line per game and a summary at the end; or a recorded
// match played back the same way.
#include <chrono>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "Board.h"
#include "MatchPlayer.h"
#include "ProgressBar.h"
#include "ReplayPlayer.h"
#include "ReplayReader.h"
#include "Report.h"
#include "RunSummary.h"
#include "SimOptions.h"

namespace {

constexpr int exitBadArguments = 2;
// The replay is no replay this build can play: nothing is played.
constexpr int exitBadReplay = 2;
// The playback parted from its recording.
constexpr int exitDiverged = 3;

int refuse(const std::string& program, const std::string& error)
{
    std::cerr << program << ": " << error << "\n" << simUsage(program);
    return exitBadArguments;
}

// Plays the run and prints it; the clock runs only while games are played.
void runSimulation(const SimOptions& o)
{
    using Clock = std::chrono::steady_clock;
    Board board(0, o.ais);
    RunSummary summary(o.ais);
    ProgressBar progress(o.games, !o.quiet);
    Clock::duration playing{};
    if (!o.quiet && !o.json) std::cout << gameHeaderText();
    for (int k = 0; k < o.games; k++) {
        GameResult game;
        {
            SilencedOutput silence;
            const Clock::time_point start = Clock::now();
            game = playSeededGame(board, gameSeed(o.seed, k));
            playing += Clock::now() - start;
        }
        summary.add(game);
        if (!o.quiet) std::cout << (o.json ? gameJson(k + 1, game) : gameText(k + 1, game));
        progress.update(k + 1);
    }
    progress.finish();
    std::cout << (o.json ? summaryJson(summary, o.seed) : summaryText(summary, o.seed));
    if (o.timing) {
        const double seconds = std::chrono::duration<double>(playing).count();
        const double turnsPerSecond = seconds > 0 ? static_cast<double>(summary.totalTurns()) / seconds : 0;
        std::cout << (o.json ? timingJson(turnsPerSecond) : timingText(turnsPerSecond));
    }
    std::cout.flush();
}

// Plays the recorded match back and prints it; the check against the
// recording runs turn by turn, and a playback that parts from it is reported
// instead of a summary of some other match.
int runReplay(const SimOptions& o)
{
    using Clock = std::chrono::steady_clock;
    ReplayReading read = ReplayReader::readFile(o.replay);
    if (!read.error.empty()) {
        std::cerr << read.error << "\n";
        return exitBadReplay;
    }
    ReplayPlayer player(std::move(read.replay));
    Clock::duration playing{};
    {
        SilencedOutput silence;
        const Clock::time_point start = Clock::now();
        while (!player.isFinished()) player.playTurn();
        playing = Clock::now() - start;
    }
    const std::vector<ReplayedGame>& games = player.getGames();
    if (!o.quiet) {
        if (!o.json) std::cout << replayHeaderText(o.replay, player.getReplay());
        for (std::size_t k = 0; k < games.size(); k++) {
            const int number = static_cast<int>(k) + 1;
            std::cout << (o.json ? replayGameJson(number, games[k]) : replayGameText(number, games[k]));
        }
        if (!o.json && player.getTurnsInGame() > 0 && player.getDivergence().empty()) {
            std::cout << replayUnfinishedGameText(static_cast<int>(games.size()) + 1, player.getTurnsInGame());
        }
    }
    if (!player.getDivergence().empty()) {
        std::cout.flush();
        std::cerr << o.replay << ": the playback parts from the recording at " << player.getDivergence() << "\n";
        return exitDiverged;
    }
    std::cout << (o.json ? replaySummaryJson(player) : replaySummaryText(player));
    if (o.timing) {
        const double seconds = std::chrono::duration<double>(playing).count();
        const double turnsPerSecond = seconds > 0 ? static_cast<double>(player.getTurnsPlayed()) / seconds : 0;
        std::cout << (o.json ? timingJson(turnsPerSecond) : timingText(turnsPerSecond));
    }
    std::cout.flush();
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    const std::string program = argc > 0 ? argv[0] : "fusefight-sim";
    const ParsedOptions parsed = parseSimOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) return refuse(program, parsed.error);
    if (parsed.options.help) {
        std::cout << simUsage(program);
        return 0;
    }
    if (!parsed.options.replay.empty()) return runReplay(parsed.options);
    runSimulation(parsed.options);
    return 0;
}
