// main.cpp -- the match: the people and computer combatants the command line
// asks for, game after game on the same board, until the window is closed,
// then kept as a replay; or a replay watched in the window.
#include <SDL.h>

#include <csignal>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <iostream>
#include <string>
#include <vector>

#include "AssetFiles.h"
#include "Audio.h"
#include "ConfigFolder.h"
#include "MatchRecorder.h"
#include "ReplayPlayer.h"
#include "ReplayReader.h"
#include "ReplayViewer.h"
#include "GUI.h"
#include "GameOptions.h"
#include "LockstepHost.h"
#include "LockstepPeer.h"
#include "MatchLoop.h"
#include "NetMatchLoop.h"
#include "PaceMeter.h"
#include "PaceReport.h"
#include "TurnScheduler.h"

namespace {

// A command line the game cannot use ends it before any window opens.
constexpr int usageStatus = 2;
// The match was played but its replay could not go where it was asked to.
constexpr int unsavedStatus = 1;
// A replay that is no replay this build can play: nothing is shown.
constexpr int badReplayStatus = 2;
// The replay came out otherwise than recorded.
constexpr int divergedStatus = 3;
// A match across machines could not be opened or joined.
constexpr int unreachableStatus = 2;
// A match across machines ended by the network: the host left, this machine
// was dropped, or the boards differed.
constexpr int netEndedStatus = 3;

const char* const lastMatchName = "last-match.replay";

std::string scoresText(const std::vector<int>& scores)
{
    std::string text;
    for (int s : scores) text += (text.empty() ? "" : " ") + std::to_string(s);
    return text;
}

// Writes a match's replay where it was asked for, or else as the last match
// in the game's folder. One that cannot go where it was asked for goes to the
// last match instead, so that the match is not lost.
int keepReplay(const MatchRecorder& recording, const ConfigFolder& folder, const std::string& program,
               const std::string& recordPath)
{
    if (!recordPath.empty()) {
        const std::string error = recording.save(recordPath);
        if (error.empty()) return 0;
        std::cerr << program << ": the match's replay could not be written: " << error << "\n";
    }
    const std::string path = folder.path().empty() ? std::string() : folder.path() + lastMatchName;
    const std::string error = path.empty() ? "the system offers no folder for it" : recording.save(path);
    if (!error.empty()) {
        std::cerr << program << ": the last match could not be kept: " << error << "\n";
    } else if (!recordPath.empty()) {
        std::cerr << program << ": it is kept as " << path << " instead\n";
    }
    return recordPath.empty() ? 0 : unsavedStatus;
}

// Frames between two updates of the pace readout.
constexpr long long readoutEvery = 25;

// Processor time of the whole process so far, in seconds.
double processorSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

int playMatch(const MatchSetup& setup, const ConfigFolder& folder, bool reportPace, const std::string& program,
              const std::string& recordPath)
{
    GUI gui;
    KeyBindings bindings;
    folder.readBindings(bindings, std::cerr);
    gui.setBindings(bindings);
    MatchLoop match(gui, setup);
    // Opened once the window stands, and closed before it.
    Audio audio(AssetFiles::standardFolders(), std::cerr);
    match.playSoundsOn(audio);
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
        // The match it ended is kept as a whole, as if the window had closed.
        if (const std::optional<MatchRecorder> ended = match.takeEndedRecording()) {
            keepReplay(*ended, folder, program, recordPath);
        }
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
    return keepReplay(match.recording(), folder, program, recordPath);
}

// A match with people on other machines: hosted here (seat 1) or joined.
// Closing the window leaves it; the match is kept as a replay either way.
int playNetMatch(const GameOptions& options, const MatchSetup& setup, const ConfigFolder& folder,
                 const std::string& program)
{
    // The port is opened, or the address looked up, before any window.
    std::unique_ptr<Lockstep> session;
    LockstepHost* host = nullptr;
    std::string where;
    try {
        if (options.host) {
            auto hosting = std::make_unique<LockstepHost>(options.hostPort, setup, static_cast<unsigned int>(std::time(nullptr)),
                                                          std::cerr);
            host = hosting.get();
            where = std::to_string(hosting->getPort());
            session = std::move(hosting);
            std::cout << program << ": hosting on UDP port " << where << std::endl;
        } else {
            where = options.join.host + ":" + std::to_string(options.join.port);
            session = std::make_unique<LockstepPeer>(options.join, std::cerr);
        }
    } catch (const std::runtime_error& e) {
        std::cerr << program << ": " << e.what() << "\n";
        return unreachableStatus;
    }
    GUI gui;
    KeyBindings bindings;
    folder.readBindings(bindings, std::cerr);
    gui.setBindings(bindings);
    NetMatchLoop match(gui, *session, host, where);
    Audio audio(AssetFiles::standardFolders(), std::cerr);
    match.playSoundsOn(audio);
    TurnScheduler::SteadyTime wallClock;
    TurnScheduler scheduler(wallClock);
    PaceMeter readout;
    long long frames = 0;
    while (!match.isOver()) {
        const TurnScheduler::Clock::time_point frameStart = TurnScheduler::Clock::now();
        match.playPass();
        readout.recordFrame(frameStart, TurnScheduler::Clock::now() - frameStart);
        if (++frames % readoutEvery == 0) {
            gui.setPaceReadout(readout.framesPerSecond(), readout.meanWorkMilliseconds());
        }
        scheduler.waitForNextTurn();
    }
    const bool ended = !match.getEndMessage().empty();
    if (ended) std::cerr << program << ": " << match.getEndMessage() << std::endl;
    session->leave();
    // A moment for the others to hear it before the connection is gone.
    for (int k = 0; k < 20 && session->getPeersConnected() > 0; k++) session->service(10);
    if (!match.recording()) return ended ? unreachableStatus : 0;
    std::cout << program << ": " << session->getTurnsPlayed() << " turns, scores " << scoresText(match.scores())
              << std::endl;
    const int kept = keepReplay(*match.recording(), folder, program, options.recordPath);
    return ended ? netEndedStatus : kept;
}

// Plays a replay in the window at its own pace, says how it came out as soon
// as it has, and leaves its last frame up until the window is closed.
int watchReplay(const std::string& path)
{
    ReplayReading read = ReplayReader::readFile(path);
    if (!read.error.empty()) {
        std::cerr << read.error << "\n";
        return badReplayStatus;
    }
    ReplayPlayer player(std::move(read.replay));
    GUI gui;
    TurnScheduler::SteadyTime wallClock;
    TurnScheduler scheduler(wallClock);
    ReplayViewer viewer(gui, player, scheduler);
    Audio audio(AssetFiles::standardFolders(), std::cerr);
    viewer.playSoundsOn(audio);
    if (!viewer.play()) {
        std::cout << path << ": stopped at turn " << player.getTurnsPlayed() << " of "
                  << player.getReplay().getTurns() << std::endl;
        return 0;
    }
    const bool diverged = !player.getDivergence().empty();
    if (diverged) {
        std::cerr << path << ": the playback parts from the recording at " << player.getDivergence() << std::endl;
    } else {
        std::cout << path << ": played back as recorded, " << player.getTurnsPlayed() << " turns, scores "
                  << scoresText(player.getScores()) << std::endl;
    }
    viewer.holdUntilClosed();
    return diverged ? divergedStatus : 0;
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
    if (!parsed.options.replayPath.empty()) return watchReplay(parsed.options.replayPath);
    const std::string& recordPath = parsed.options.recordPath;
    if (!recordPath.empty()) {
        // Found out now rather than once the match has been played.
        const std::string problem = MatchRecorder::destinationProblem(recordPath);
        if (!problem.empty()) {
            std::cerr << program << ": --record: " << problem << "\n" << gameUsage(program);
            return usageStatus;
        }
    }
    const ConfigFolder folder;
    const MatchSetup kept = folder.keptMatch(std::cerr).value_or(MatchSetup());
    if (parsed.options.host || !parsed.options.join.host.empty()) {
        MatchSetup setup = parsed.options.over(kept);
        // The host always plays: a kept match to watch gives its first seat
        // to the host.
        if (setup.humans == 0) {
            setup.humans = 1;
            if (!setup.problem().empty()) setup.ais--;
        }
        return playNetMatch(parsed.options, setup, folder, program);
    }
    return playMatch(parsed.options.over(kept), folder, parsed.options.paceReport, program, recordPath);
}
