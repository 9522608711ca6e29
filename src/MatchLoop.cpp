// MatchLoop.cpp -- the passes of a match, its scores and its pauses.
#include "MatchLoop.h"

#include <string>
#include <utility>
#include <vector>

namespace {

Board boardFor(const MatchSetup& setup, std::optional<unsigned int> seed)
{
    return seed ? Board(setup.humans, setup.aiLevels(), *seed) : Board(setup.humans, setup.aiLevels());
}

MatchRecorder recorderFor(const Board& board, const MatchSetup& setup)
{
    return MatchRecorder(board, std::vector<std::string>(setup.ais, setup.level));
}

}  // namespace

MatchLoop::MatchLoop(GUI& window, const MatchSetup& setup, std::optional<unsigned int> seed)
    : gui(window),
      current(setup),
      arena(boardFor(setup, seed)),
      points(setup.humans + setup.ais),
      recorder(recorderFor(arena, setup))
{
    gui.setMatch(setup);
}

void MatchLoop::playPass()
{
    // The panel shows the scores as they stood when this game began.
    if (scoresDue) {
        for (unsigned int i = 0; i < points.get().size(); i++) gui.readScores(i, points.get()[i]);
        scoresDue = false;
    }
    if (gui.isPaused()) {
        // No turn runs: the board, its clock and its random draws stand
        // still until play resumes.
        gui.displayPause(arena);
        gui.pauseInput();
        over = gui.isCloseRequested();
        updateSound(false);
        if (const std::optional<MatchSetup> chosen = gui.takeNewMatchRequest()) {
            startMatch(*chosen, std::nullopt);
            started = chosen;
        }
        return;
    }
    // The frame shows the last turn; keys read now act in this turn.
    gui.displayGame(arena);
    gui.playersInput(&arena);
    over = gui.isCloseRequested();
    arena.oneTurn();
    // The replay holds a turn exactly when the rules played one, with the
    // commands handed over for it.
    recorder.recordTurn(gui.lastCommands(), arena);
    gui.readTurn(arena.getEvents());
    updateSound(true);
    if (arena.endGame() != 0) scoreAndLayOutNextGame();
}

void MatchLoop::playSoundsOn(Audio& audio)
{
    sound = &audio;
    sound->startTune();
}

void MatchLoop::updateSound(bool turnPlayed)
{
    if (sound == nullptr) return;
    sound->setMuted(gui.isMuted());
    sound->setPaused(gui.isPaused());
    if (turnPlayed) sound->playTurn(arena.getEvents());
}

bool MatchLoop::isOver() const { return over; }

bool MatchLoop::isPaused() const { return gui.isPaused(); }

std::optional<MatchSetup> MatchLoop::takeStartedMatch()
{
    std::optional<MatchSetup> match = started;
    started.reset();
    return match;
}

const Board& MatchLoop::board() const { return arena; }

const std::vector<int>& MatchLoop::scores() const { return points.get(); }

const MatchSetup& MatchLoop::setup() const { return current; }

const MatchRecorder& MatchLoop::recording() const { return recorder; }

std::optional<MatchRecorder> MatchLoop::takeEndedRecording()
{
    std::optional<MatchRecorder> recording = std::move(ended);
    ended.reset();
    return recording;
}

void MatchLoop::startMatch(const MatchSetup& setup, std::optional<unsigned int> seed)
{
    current = setup;
    arena = boardFor(setup, seed);
    ended = std::move(recorder);
    recorder = recorderFor(arena, setup);
    points = MatchScores(setup.humans + setup.ais);
    gui.clearScores();
    gui.startGame();
    gui.setMatch(setup);
    scoresDue = true;
}

void MatchLoop::scoreAndLayOutNextGame()
{
    recorder.recordGameOver(arena.endGame());
    // A game in which the last two fell together scores nothing.
    points.scoreGame(arena.endGame());
    // The turn that ended the game is never drawn: the next frame shows the
    // new arena and the new scores.
    arena.generateNewGame();
    gui.startGame();
    scoresDue = true;
}
