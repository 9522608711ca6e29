// main.cpp -- the match: the people and computer combatants the command line
// asks for, game after game on the same board, until the window is closed.
#include <SDL.h>

#include <csignal>
#include <ctime>
#include <filesystem>
#include <optional>
#include <iostream>
#include <string>
#include <vector>

#include "ConfigFolder.h"
#include "GUI.h"
#include "GameOptions.h"
#include "MatchLoop.h"
#include "PaceMeter.h"
#include "PaceReport.h"
#include "TurnScheduler.h"

namespace {

// A command line the game cannot use ends it before any window opens.
constexpr int usageStatus = 2;

// Frames between two updates of the pace readout.
constexpr long long readoutEvery = 25;

// Processor time of the whole process so far, in seconds.
double processorSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

void playMatch(const MatchSetup& setup, const ConfigFolder& folder, bool reportPace)
{
    GUI gui;
    KeyBindings bindings;
    folder.readBindings(bindings, std::cerr);
    gui.setBindings(bindings);
    MatchLoop match(gui, setup);
    // Every duration of the rules is counted in turns: a turn starts every
    // 20 ms of real time, so the clock in the panel tells seconds.
    TurnScheduler::SteadyTime wallClock;
    TurnScheduler scheduler(wallClock);
    // F3 shows the last second's pace; --pace-report tells the whole match's.
    PaceMeter readout;
    long long frames = 0;
    PaceReport pace;
    while (!match.isOver()) {
        // The clock of the schedule holds while the match stands still.
        if (match.isPaused() && !scheduler.isPaused()) scheduler.pause();
        if (!match.isPaused() && scheduler.isPaused()) scheduler.resume();
        const TurnScheduler::Clock::time_point frameStart = TurnScheduler::Clock::now();
        match.playPass();
        // A player who starts the game from a menu gets the match they chose.
        if (const std::optional<MatchSetup> chosen = match.takeStartedMatch()) folder.keepMatch(*chosen, std::cerr);
        const TurnScheduler::Clock::duration work = TurnScheduler::Clock::now() - frameStart;
        if (!match.isPaused()) {
            readout.recordFrame(frameStart, work);
            if (reportPace) pace.recordFrame(frameStart, work);
        }
        // Twice a second: figures that change every frame cannot be read.
        if (++frames % readoutEvery == 0) {
            gui.setPaceReadout(readout.framesPerSecond(), readout.meanWorkMilliseconds());
        }
        scheduler.waitForNextTurn();
    }
    if (reportPace) std::cerr << pace.summary(processorSeconds()) << std::endl;
}

}  // namespace

// SDL.h renames main where the platform needs its own entry point.
int main(int argc, char* argv[])
{
    const std::string program =
        argc > 0 ? std::filesystem::path(argv[0]).filename().string() : std::string("fusefight");
    const ParsedGameOptions parsed =
        parseGameOptions(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
    if (!parsed.error.empty()) {
        std::cerr << program << ": " << parsed.error << "\n" << gameUsage(program);
        return usageStatus;
    }
    if (parsed.options.help) {
        std::cout << gameUsage(program);
        return 0;
    }
    if (parsed.options.version) {
        std::cout << "fusefight " << FUSEFIGHT_VERSION << std::endl;
        return 0;
    }
    // A reader of the trace that has gone away loses the trace, not the match.
    std::signal(SIGPIPE, SIG_IGN);
    const ConfigFolder folder;
    const MatchSetup kept = folder.keptMatch(std::cerr).value_or(MatchSetup());
    playMatch(parsed.options.over(kept), folder, parsed.options.paceReport);
    return 0;
}
