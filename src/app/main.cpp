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
#include "MatchScores.h"
#include "ReplayPlayer.h"
#include "ReplayCatalogue.h"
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
#include "WindowError.h"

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
// The window could not show the game: SDL failed, or a file it draws with.
constexpr int windowFailedStatus = 1;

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
    const std::string path = ReplayCatalogue(folder.path()).lastMatchPath();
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

// The window as a match, a match across machines and a replay all open it:
// the player's own keys, the sound, the clock of the turns and the pace
// readout. Opening it throws a WindowError when the window cannot be had.
class WindowSession {
public:
    explicit WindowSession(const ConfigFolder& folder);
    virtual ~WindowSession();
    WindowSession(const WindowSession&) = delete;
    WindowSession& operator=(const WindowSession&) = delete;

    // Counts a frame's work in the pace readout (F3), which shows the last
    // second's pace.
    void recordFrame(TurnScheduler::Clock::time_point start, TurnScheduler::Clock::duration work);

    GUI gui;
    // Opened once the window stands, and closed before it.
    Audio audio;
    // Every duration of the rules is counted in turns: a turn starts every
    // turnMilliseconds of real time, so the clock in the panel tells seconds.
    TurnScheduler::SteadyTime wallClock;
    TurnScheduler scheduler;

private:
    PaceMeter readout;
    long long frames = 0;
};

WindowSession::WindowSession(const ConfigFolder& folder)
    : audio(AssetFiles::standardFolders(), std::cerr), scheduler(wallClock)
{
    KeyBindings bindings;
    folder.readBindings(bindings, std::cerr);
    gui.setBindings(bindings);
    Settings settings;
    folder.readSettings(settings, std::cerr);
    gui.hearOn(audio);
    gui.applySettings(settings);
    // What the player changes in the window is kept at once: a game closed
    // any way at all starts next time as it was left.
    gui.keepChangesWith([folder](const Settings& changed) { folder.keepSettings(changed, std::cerr); },
                        [folder](const KeyBindings& changed) { folder.keepBindings(changed, std::cerr); });
}

WindowSession::~WindowSession() = default;

void WindowSession::recordFrame(TurnScheduler::Clock::time_point start, TurnScheduler::Clock::duration work)
{
    readout.recordFrame(start, work);
    // Twice a second: figures that change every frame cannot be read.
    if (++frames % readoutEvery == 0) gui.setPaceReadout(readout.framesPerSecond(), readout.meanWorkMilliseconds());
}

int playMatch(const MatchSetup& setup, const ConfigFolder& folder, bool reportPace, const std::string& program,
              const std::string& recordPath)
{
    WindowSession window(folder);
    MatchLoop match(window.gui, setup);
    match.playSoundsOn(window.audio);
    TurnScheduler& scheduler = window.scheduler;
    // --pace-report tells the whole match's pace.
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
            window.recordFrame(frameStart, work);
            if (reportPace) pace.recordFrame(frameStart, work);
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
    WindowSession window(folder);
    NetMatchLoop match(window.gui, *session, host, where);
    match.playSoundsOn(window.audio);
    while (!match.isOver()) {
        const TurnScheduler::Clock::time_point frameStart = TurnScheduler::Clock::now();
        match.playPass();
        window.recordFrame(frameStart, TurnScheduler::Clock::now() - frameStart);
        window.scheduler.waitForNextTurn();
    }
    const bool ended = !match.getEndMessage().empty();
    if (!session->forgeriesReport().empty()) std::cerr << program << ": " << session->forgeriesReport() << std::endl;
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
int watchReplay(const std::string& path, const ConfigFolder& folder)
{
    ReplayReading read = ReplayReader::readFile(path);
    if (!read.error.empty()) {
        std::cerr << read.error << "\n";
        return badReplayStatus;
    }
    // The window and the sound first: what their libraries may draw from
    // rand() as they open comes before the replay's board seeds it.
    WindowSession window(folder);
    ReplayPlayer player(std::move(read.replay));
    ReplayViewer viewer(window.gui, player, window.scheduler);
    viewer.playSoundsOn(window.audio);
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

// What the command line asks for: a replay watched, a match across machines
// or a match at this machine.
int play(const GameOptions& options, const std::string& program)
{
    const ConfigFolder folder;
    if (!options.replayPath.empty()) return watchReplay(options.replayPath, folder);
    const std::string& recordPath = options.recordPath;
    if (!recordPath.empty()) {
        // Found out now rather than once the match has been played.
        const std::string problem = MatchRecorder::destinationProblem(recordPath);
        if (!problem.empty()) {
            std::cerr << program << ": --record: " << problem << "\n" << gameUsage(program);
            return usageStatus;
        }
    }
    const MatchSetup kept = folder.keptMatch(std::cerr).value_or(MatchSetup());
    if (options.host || !options.join.host.empty()) {
        MatchSetup setup = options.over(kept);
        // The host always plays: a kept match to watch gives its first seat
        // to the host.
        if (setup.humans == 0) {
            setup.humans = 1;
            if (!setup.problem().empty()) setup.ais--;
        }
        return playNetMatch(options, setup, folder, program);
    }
    return playMatch(options.over(kept), folder, options.paceReport, program, recordPath);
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
    try {
        return play(parsed.options, program);
    } catch (const WindowError& error) {
        std::cerr << error.what() << std::endl;
        return windowFailedStatus;
    }
}
