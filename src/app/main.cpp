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
#include "FrontDoor.h"
#include "RecentAddresses.h"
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

    // Counts a pass of play that began at start, took work and played turns
    // in the pace readout (F3), which shows the last second's pace, and in
    // report when there is one. A pass that showed no frame (the gui showed
    // framesBefore before it, and as many after) gives its turns to the
    // next frame.
    void recordPass(TurnScheduler::Clock::time_point start, TurnScheduler::Clock::duration work, int turns,
                    long long framesBefore, PaceReport* report);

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
    int turnsUnshown = 0;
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
    gui.keepReplaysIn(folder);
}

WindowSession::~WindowSession() = default;

void WindowSession::recordPass(TurnScheduler::Clock::time_point start, TurnScheduler::Clock::duration work, int turns,
                               long long framesBefore, PaceReport* report)
{
    turnsUnshown += turns;
    if (gui.framesShown() == framesBefore) return;
    readout.recordFrame(start, work, turnsUnshown);
    if (report != nullptr) report->recordFrame(start, work, turnsUnshown);
    turnsUnshown = 0;
    // Twice a second: figures that change every frame cannot be read.
    if (++frames % readoutEvery == 0) {
        gui.setPaceReadout(readout.turnsPerSecond(), readout.framesPerSecond(), readout.undrawnShare(),
                           readout.meanWorkMilliseconds());
    }
}

// How a match in the window ended: the status the program ends with if it
// goes no further, and what the player chose to do next, if anything.
struct Outcome {
    int status = 0;
    std::optional<MenuChoice> next;
    // A match across machines chosen on the menus that could not be had: what
    // was asked for, and why not, for the menus to say.
    std::optional<std::pair<MenuChoice, std::string>> failed;
};

// The arena behind the main menu: the same one every start, a picture only.
constexpr unsigned int backdropSeed = 1;

// The main menu over an arena, until the player chooses something to play
// (or quits, which gives nothing).
std::optional<MenuChoice> mainMenu(WindowSession& window, const ConfigFolder& folder, const MatchSetup& kept,
                                   const std::optional<std::pair<MenuChoice, std::string>>& failed)
{
    GUI& gui = window.gui;
    gui.setTitle("Fusefight");
    // The arena behind shows no match: no scores, marks or result.
    gui.clearScores();
    gui.startGame();
    gui.setRecentAddresses(RecentAddresses(folder.path(), FrontDoor::mostRecentAddresses).read());
    gui.openMainMenu(kept);
    if (failed) gui.showFailure(failed->first, failed->second);
    // The arena behind the menu is laid out once, from a seed of its own: the
    // match chosen seeds itself when it starts.
    const Board arena(kept.humans, kept.aiLevels(), backdropSeed);
    window.audio.setPaused(true);
    while (!gui.isCloseRequested()) {
        // Nothing on the menu moves by itself: it is drawn again only when
        // the player has done something, and otherwise waits for them.
        gui.menuPass(arena);
        window.audio.setMuted(gui.isMuted());
        if (std::optional<MenuChoice> chosen = gui.takeMenuChoice()) {
            window.audio.setPaused(false);
            return chosen;
        }
        if (gui.isStillFrameCurrent()) gui.waitForEvent(GUI::idleWait);
    }
    return std::nullopt;
}

Outcome playMatch(WindowSession& window, const MatchSetup& setup, const ConfigFolder& folder, bool reportPace,
                  const std::string& program, const std::string& recordPath)
{
    MatchLoop match(window.gui, setup);
    match.playSoundsOn(window.audio);
    TurnScheduler& scheduler = window.scheduler;
    // --pace-report tells the whole match's pace, and when its first turn is
    // played, for a benchmark to time the match from there.
    PaceReport pace;
    bool playBegun = false;
    while (!match.isOver()) {
        match.awaitPass(scheduler);
        if (reportPace && !playBegun && !match.isCountingDown()) {
            std::cerr << "pace: play begins" << std::endl;
            playBegun = true;
        }
        const TurnScheduler::Clock::time_point frameStart = TurnScheduler::Clock::now();
        const bool paused = match.isPaused();
        const long long framesBefore = window.gui.framesShown();
        const int turns = match.playPacedPass(scheduler);
        // A player who starts the game from a menu gets the match they chose.
        if (const std::optional<MatchSetup> chosen = match.takeStartedMatch()) folder.keepMatch(*chosen, std::cerr);
        // The match it ended is kept as a whole, as if the window had closed.
        if (const std::optional<MatchRecorder> ended = match.takeEndedRecording()) {
            keepReplay(*ended, folder, program, recordPath);
        }
        if (!paused) {
            window.recordPass(frameStart, TurnScheduler::Clock::now() - frameStart, turns, framesBefore,
                              reportPace ? &pace : nullptr);
        }
    }
    if (reportPace) std::cerr << pace.summary(processorSeconds(), scheduler.restarts()) << std::endl;
    Outcome outcome;
    outcome.status = keepReplay(match.recording(), folder, program, recordPath);
    outcome.next = match.takeLeavingChoice();
    return outcome;
}

// A match with people on other machines: hosted here (seat 1) or joined.
// Leaving it, or closing the window, keeps it as a replay either way. One
// chosen on the menus that cannot be joined goes back to them with why.
Outcome playNetMatch(std::unique_ptr<WindowSession>& window, const MenuChoice& chosen, int hostPort,
                     const ConfigFolder& folder, bool reportPace, const std::string& program,
                     const std::string& recordPath, bool fromMenu)
{
    const bool hosting = chosen.kind == MenuChoice::Kind::host;
    // The port is opened, or the address looked up, before the match shows.
    std::unique_ptr<Lockstep> session;
    LockstepHost* host = nullptr;
    std::string where;
    Outcome outcome;
    const auto failed = [&](const std::string& why) {
        if (fromMenu) {
            outcome.failed = std::make_pair(chosen, why);
        } else {
            std::cerr << program << ": " << why << "\n";
        }
        outcome.status = unreachableStatus;
        return outcome;
    };
    try {
        if (hosting) {
            auto opened = std::make_unique<LockstepHost>(hostPort, chosen.setup, static_cast<unsigned int>(std::time(nullptr)),
                                                         std::cerr);
            host = opened.get();
            where = std::to_string(opened->getPort());
            session = std::move(opened);
            std::cout << program << ": hosting on UDP port " << where << std::endl;
        } else {
            where = chosen.address.host + ":" + std::to_string(chosen.address.port);
            session = std::make_unique<LockstepPeer>(chosen.address, std::cerr);
        }
    } catch (const std::runtime_error& e) {
        return failed(e.what());
    }
    if (!window) window = std::make_unique<WindowSession>(folder);
    window->gui.offerLeaving(fromMenu);
    NetMatchLoop match(window->gui, *session, host, where);
    match.playSoundsOn(window->audio);
    // A join that worked is kept among the recent ones as soon as it plays.
    bool joinKept = hosting;
    // --pace-report as for a match at this machine, from the first turn.
    PaceReport pace;
    bool playBegun = false;
    while (!match.isOver()) {
        match.awaitPass(window->scheduler);
        if (reportPace && !playBegun && match.isPlaying() && !match.isCountingDown()) {
            std::cerr << "pace: play begins" << std::endl;
            playBegun = true;
        }
        const TurnScheduler::Clock::time_point frameStart = TurnScheduler::Clock::now();
        const bool running = match.isRunningByTheClock();
        const long long framesBefore = window->gui.framesShown();
        const int turns = match.playPacedPass(window->scheduler);
        if (running) {
            window->recordPass(frameStart, TurnScheduler::Clock::now() - frameStart, turns, framesBefore,
                               reportPace ? &pace : nullptr);
        }
        if (!joinKept && match.isPlaying()) {
            RecentAddresses(folder.path(), FrontDoor::mostRecentAddresses).keep(chosen.typed, std::cerr);
            joinKept = true;
        }
        // A match never begun is no match to show the end of: the menu says
        // why, and offers to try again.
        if (fromMenu && !match.isPlaying() && !match.getEndMessage().empty()) {
            session->leave();
            return failed(match.getEndMessage());
        }
    }
    if (reportPace && playBegun) {
        std::cerr << pace.summary(processorSeconds(), window->scheduler.restarts()) << std::endl;
    }
    outcome.next = match.takeLeavingChoice();
    const bool ended = !match.getEndMessage().empty();
    if (!session->forgeriesReport().empty()) std::cerr << program << ": " << session->forgeriesReport() << std::endl;
    if (ended) std::cerr << program << ": " << match.getEndMessage() << std::endl;
    session->leave();
    // A moment for the others to hear it before the connection is gone.
    for (int k = 0; k < 20 && session->getPeersConnected() > 0; k++) session->service(10);
    if (!match.recording()) {
        outcome.status = ended ? unreachableStatus : 0;
        return outcome;
    }
    std::cout << program << ": " << session->getTurnsPlayed() << " turns, scores " << scoresText(match.scores())
              << std::endl;
    const int kept = keepReplay(*match.recording(), folder, program, recordPath);
    outcome.status = ended ? netEndedStatus : kept;
    return outcome;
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

// A replay chosen on the menus, in their window, until it is left with
// Escape (the main menu follows), at its end as before it. False when the
// player quits instead: Q, or the window closed.
bool watchChosenReplay(WindowSession& window, const Replay& replay)
{
    GUI& gui = window.gui;
    // Nothing of a match left for it stays on screen.
    gui.clearScores();
    gui.startGame();
    gui.offerFastForward(false);
    if (window.scheduler.isPaused()) window.scheduler.resume();
    ReplayPlayer player(replay);
    ReplayViewer viewer(gui, player, window.scheduler);
    viewer.playSoundsOn(window.audio);
    viewer.leaveWithEscape();
    // Its last frame, and the final scores, stay until the player leaves.
    if (viewer.play()) viewer.holdUntilClosed();
    return viewer.isLeaving();
}

// The match options (anything that names the match to play) start straight
// into it; without them the game opens on its main menu.
bool asksForMatch(const GameOptions& options)
{
    return options.countsGiven || options.levelGiven || options.lengthGiven || options.host ||
           !options.join.host.empty();
}

// What the command line asks for: a replay watched, or the main menu, a match
// across machines or a match at this machine, and whatever the player chooses
// on the menus after it, in one window until the player quits.
int play(const GameOptions& options, const std::string& program)
{
    const ConfigFolder folder;
    if (!options.replayPath.empty()) return watchReplay(options.replayPath, folder);
    const std::string& recordPath = options.recordPath;
    if (!recordPath.empty()) {
        // Found out now rather than once the match has been played.
        const std::string problem = MatchRecorder::destinationProblem(recordPath);
        if (!problem.empty()) {
            std::cerr << program << ": --record: " << problem << "\n" << tryHelp(program);
            return usageStatus;
        }
    }
    MatchSetup kept = folder.keptMatch(std::cerr).value_or(MatchSetup());
    bool withMenu = !asksForMatch(options);
    std::optional<MenuChoice> next;
    if (!withMenu) {
        next.emplace();
        next->setup = options.over(kept);
        next->kind = MenuChoice::Kind::play;
        if (options.host) {
            next->kind = MenuChoice::Kind::host;
            // The host always plays: a kept match to watch gives its first
            // seat to the host.
            if (next->setup.humans == 0) {
                next->setup.humans = 1;
                if (!next->setup.problem().empty()) next->setup.ais--;
            }
        } else if (!options.join.host.empty()) {
            next->kind = MenuChoice::Kind::join;
            next->address = options.join;
            next->typed = options.join.host + ":" + std::to_string(options.join.port);
        }
        // A match across machines that cannot be opened or joined ends the
        // program before any window opens.
    }
    // Opened for the first thing shown, and kept until the player quits.
    std::unique_ptr<WindowSession> window;
    std::optional<std::pair<MenuChoice, std::string>> failed;
    int status = 0;
    bool firstMatch = true;
    while (!window || !window->gui.isCloseRequested()) {
        if (!next) {
            if (!withMenu) break;
            if (!window) window = std::make_unique<WindowSession>(folder);
            next = mainMenu(*window, folder, kept, failed);
            failed.reset();
            // What the last match came to is behind the player now.
            status = 0;
            if (!next) break;
        }
        const MenuChoice chosen = *next;
        next.reset();
        if (chosen.kind == MenuChoice::Kind::watch) {
            if (!watchChosenReplay(*window, *chosen.replay)) break;
            // Even a match the command line asked for was left for the
            // menus: they stay until the player quits.
            withMenu = true;
            continue;
        }
        // A match chosen on the menus is kept for the next start.
        if ((!firstMatch || withMenu) && chosen.kind != MenuChoice::Kind::join) {
            kept = chosen.setup;
            folder.keepMatch(kept, std::cerr);
        }
        // The replay named on the command line is the first match's.
        const std::string recordTo = firstMatch ? recordPath : std::string();
        firstMatch = false;
        Outcome outcome;
        if (chosen.kind == MenuChoice::Kind::play) {
            if (!window) window = std::make_unique<WindowSession>(folder);
            window->gui.offerLeaving(withMenu);
            outcome = playMatch(*window, chosen.setup, folder, options.paceReport, program, recordTo);
        } else if (chosen.kind == MenuChoice::Kind::host || chosen.kind == MenuChoice::Kind::join) {
            outcome = playNetMatch(window, chosen, options.host ? options.hostPort : NetAddress::defaultPort, folder,
                                   options.paceReport, program, recordTo, withMenu);
        }
        status = outcome.status;
        failed = outcome.failed;
        next = outcome.next;
        // Back to the main menu: where the command line asked for a match,
        // only its standings offer the way there.
        if (next && next->kind == MenuChoice::Kind::leave) {
            next.reset();
            withMenu = true;
        }
        if (!window) break;
    }
    return status;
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
        std::cerr << program << ": " << parsed.error << "\n" << tryHelp(program);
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
