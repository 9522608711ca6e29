// ReplayViewer.cpp -- the replay's frames, the game's keys and its title.
#include "ReplayViewer.h"

#include "Standings.h"

ReplayViewer::ReplayViewer(GUI& window, ReplayPlayer& replayPlayer, TurnScheduler& turnScheduler)
    : gui(window), player(replayPlayer), scheduler(turnScheduler)
{
}

ReplayViewer::~ReplayViewer() = default;

bool ReplayViewer::play()
{
    while (!player.isFinished() && !stopRequested) showFrame();
    // The turn that finished it is shown too.
    if (!stopRequested) gui.displayReplay(player.getBoard(), progress(), endStandings());
    return !stopRequested;
}

void ReplayViewer::holdUntilClosed()
{
    while (!stopRequested) showFrame();
}

void ReplayViewer::showFrame()
{
    if (frameDue || !isStandingStill()) {
        // As in a match, the panel holds the scores since the game began:
        // the player scores a game only as it lays the next arena.
        for (unsigned int i = 0; i < player.getScores().size(); i++) gui.readScores(i, player.getScores()[i]);
        gui.displayReplay(player.getBoard(), progress(), endStandings());
        frameDue = false;
    }
    drainEvents();
    // Begun once the keys have had their say, so a replay muted at once is
    // never heard.
    if (sound != nullptr) {
        sound->setMuted(gui.isMuted());
        sound->startTune();
    }
    if (!isStandingStill()) playTurnsDue();
    const std::string wanted = title();
    if (wanted != shownTitle) {
        gui.setTitle(wanted);
        shownTitle = wanted;
    }
    if (!isStandingStill()) {
        scheduler.waitForNextTurn();
    } else if (!frameDue) {
        gui.waitForEvent(GUI::idleWait);
    }
}

void ReplayViewer::playTurnsDue()
{
    const int due = scheduler.turnsDue();
    const int turns = fastForwardHeld ? ArenaFeedback::fastForwardTurns : 1;
    int played = 0;
    for (; played < due && !player.isFinished(); played++) {
        for (int k = 0; k < turns && !player.isFinished(); k++) playTurn();
    }
    scheduler.turnsPlayed(played);
    // The turn that finished it is shown too.
    if (played > 0) frameDue = true;
}

std::vector<std::string> ReplayViewer::endStandings() const
{
    // Only a replay played to its end as recorded: one that parted from its
    // recording says so instead.
    if (!player.isFinished() || !player.getDivergence().empty()) return {};
    const Match& match = player.getMatch();
    const std::vector<std::string> names = gui.seatNames(match.board());
    std::vector<std::string> shown = {match.isOver() ? standingsTitle(true, match.winner(), names)
                                            : std::string("The match as it was left")};
    for (const std::string& row : standingsTexts(match.matchFigures(), names)) shown.push_back(row);
    return shown;
}

bool ReplayViewer::isStandingStill() const { return scheduler.isPaused() || player.isFinished() || stopRequested; }

void ReplayViewer::playSoundsOn(Audio& audio) { sound = &audio; }

void ReplayViewer::leaveWithEscape() { escapeLeaves = true; }

void ReplayViewer::playTurn()
{
    const std::size_t gamesBefore = player.getGames().size();
    player.playTurn();
    gui.readTurn(player.getTurnEvents());
    if (sound != nullptr) sound->playTurn(player.getTurnEvents());
    // The player lays the next arena as soon as a game is over.
    if (player.getGames().size() != gamesBefore) gui.startGame();
}

void ReplayViewer::handleEvent(const SDL_Event& event)
{
    // Whatever it was (a key, the window shown again), the frame may show
    // something else now.
    frameDue = true;
    switch (event.type) {
        case SDL_QUIT: stopRequested = true; break;
        case SDL_WINDOWEVENT:
            // The fast-forward key's release would go to another window.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) fastForwardHeld = false;
            break;
        case SDL_KEYDOWN: readKeyDown(event.key); break;
        case SDL_KEYUP:
            if (gui.bindings().asks(GameKey::fastForward, event.key.keysym)) fastForwardHeld = false;
            break;
        default: break;
    }
}

void ReplayViewer::readKeyDown(const SDL_KeyboardEvent& key)
{
    // The game's keys do in a replay what they do in a match.
    const KeyBindings& bindings = gui.bindings();
    if (bindings.asks(GameKey::fastForward, key.keysym)) fastForwardHeld = true;
    // Held down, they go on seeking, ten seconds a repeat.
    if (key.keysym.sym == SDLK_LEFT) seekBy(-seekTurns);
    if (key.keysym.sym == SDLK_RIGHT) seekBy(seekTurns);
    if (escapeLeaves && key.keysym.sym == SDLK_ESCAPE) {
        stopRequested = true;
        leaving = true;
        return;
    }
    // Acting on the press, so a key held down does not flicker the pause.
    if (key.repeat != 0) return;
    if (bindings.asks(GameKey::pause, key.keysym)) togglePause();
    if (bindings.asks(GameKey::quit, key.keysym)) stopRequested = true;
    // As in play: the panel shows it, and the settings keep it.
    if (bindings.asks(GameKey::mute, key.keysym)) gui.toggleMute();
}

bool ReplayViewer::isPaused() const { return scheduler.isPaused(); }
bool ReplayViewer::isFastForward() const { return fastForwardHeld; }
bool ReplayViewer::isStopRequested() const { return stopRequested; }
bool ReplayViewer::isLeaving() const { return leaving; }

ReplayProgress ReplayViewer::progress() const
{
    ReplayProgress shown;
    if (!player.getDivergence().empty()) {
        shown.state = ReplayProgress::State::parted;
    } else if (player.isFinished()) {
        shown.state = ReplayProgress::State::over;
    } else if (scheduler.isPaused()) {
        shown.state = ReplayProgress::State::paused;
    } else if (fastForwardHeld) {
        shown.state = ReplayProgress::State::fast;
    }
    shown.turnsPlayed = player.getTurnsPlayed();
    shown.turns = player.getReplay().getTurns();
    shown.scores = player.getScores();
    return shown;
}

void ReplayViewer::seekBy(long long turns)
{
    const long long target = player.getTurnsPlayed() + turns;
    // Played again from the first game: the marks and grey icons of the
    // game left behind go.
    const bool back = target < player.getTurnsPlayed();
    if (back) gui.startGame();
    std::size_t games = back ? 0 : player.getGames().size();
    player.seek(target, [&] {
        // What the arena shows of the game landed in (who fell, and where,
        // lately) follows from its turns; nothing is heard.
        if (player.getGames().size() != games) {
            games = player.getGames().size();
            gui.startGame();
        } else {
            gui.readTurn(player.getTurnEvents());
        }
    });
}

void ReplayViewer::drainEvents()
{
    SDL_Event event;
    while (SDL_PollEvent(&event)) handleEvent(event);
}

void ReplayViewer::togglePause()
{
    if (scheduler.isPaused()) {
        scheduler.resume();
    } else {
        scheduler.pause();
    }
    if (sound != nullptr) sound->setPaused(scheduler.isPaused());
}

std::string ReplayViewer::title() const
{
    if (!player.getDivergence().empty()) return "Fusefight replay: parts from its recording at " + player.getDivergence();
    if (player.isFinished()) return "Fusefight replay: over";
    if (scheduler.isPaused()) return "Fusefight replay (paused)";
    if (fastForwardHeld) return "Fusefight replay (x" + std::to_string(ArenaFeedback::fastForwardTurns) + ")";
    return "Fusefight replay";
}
