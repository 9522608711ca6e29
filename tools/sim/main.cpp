// main.cpp -- fusefight-sim: seeded matches of computer combatants played
// headless, one result line per game and a summary at the end.
#include <chrono>
#include <iostream>
#include <string>
#include <vector>

#include "Board.h"
#include "MatchPlayer.h"
#include "ProgressBar.h"
#include "Report.h"
#include "RunSummary.h"
#include "SimOptions.h"

namespace {

constexpr int exitBadArguments = 2;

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
    runSimulation(parsed.options);
    return 0;
}
