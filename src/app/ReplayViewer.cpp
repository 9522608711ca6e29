// ReplayViewer.cpp -- the replay's frames, its three keys and its title.
#include "ReplayViewer.h"

ReplayViewer::ReplayViewer(GUI& window, ReplayPlayer& replayPlayer, TurnScheduler& turnScheduler)
    : gui(window), player(replayPlayer), scheduler(turnScheduler)
{
}

bool ReplayViewer::play()
{
    while (!player.isFinished() && !stopRequested) showFrame();
    // The turn that finished it is shown too.
    if (!stopRequested) gui.displayGame(player.getBoard());
    return !stopRequested;
}

void ReplayViewer::holdUntilClosed()
{
    while (!stopRequested) showFrame();
}

void ReplayViewer::showFrame()
{
    // As in a match, the panel holds the scores since the game began: the
    // player scores a game only as it lays the next arena.
    for (unsigned int i = 0; i < player.getScores().size(); i++) gui.readScores(i, player.getScores()[i]);
    gui.displayGame(player.getBoard());
    drainEvents();
    // Begun once the keys have had their say, so a replay muted at once is
    // never heard.
    if (sound != nullptr) sound->startTune();
    if (!scheduler.isPaused() && !stopRequested) {
        const int turns = fastForward ? fastForwardTurns : 1;
        for (int k = 0; k < turns && !player.isFinished(); k++) playTurn();
    }
    const std::string wanted = title();
    if (wanted != shownTitle) {
        gui.setTitle(wanted);
        shownTitle = wanted;
    }
    scheduler.waitForNextTurn();
}

void ReplayViewer::playSoundsOn(Audio& audio) { sound = &audio; }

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
    if (event.type == SDL_QUIT) {
        stopRequested = true;
        return;
    }
    // Acting on the press, so a key held down does not flicker the pause.
    if (event.type != SDL_KEYDOWN || event.key.repeat != 0) return;
    switch (event.key.keysym.sym) {
    // The keys that pause a match pause its replay.
    case SDLK_p:
    case SDLK_PAUSE:
    case SDLK_ESCAPE: togglePause(); break;
    case SDLK_f: fastForward = !fastForward; break;
    case SDLK_q: stopRequested = true; break;
    case SDLK_m:
        if (sound != nullptr) sound->setMuted(!sound->isMuted());
        break;
    default: break;
    }
}

bool ReplayViewer::isPaused() const { return scheduler.isPaused(); }
bool ReplayViewer::isFastForward() const { return fastForward; }
bool ReplayViewer::isStopRequested() const { return stopRequested; }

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
    if (fastForward) return "Fusefight replay (x4)";
    return "Fusefight replay";
}
