// MatchLoop.cpp -- the passes of a match, its scores and its pauses.
#include "MatchLoop.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Standings.h"

MatchLoop::MatchLoop(GUI& window, const MatchSetup& setup, std::optional<unsigned int> seed)
    : gui(window), match(setup, seed), countdownPassesLeft(countdownFrom * passesPerCount)
{
    gui.setMatch(setup);
}

void MatchLoop::playPass()
{
    showFrame();
    playTicks(1);
}

void MatchLoop::awaitPass(TurnScheduler& scheduler)
{
    // The clock of the schedule holds while the match stands still.
    if (isStandingStill()) {
        scheduler.pause();
        // A pause screen that shows what it should waits for the player.
        if (gui.isStillFrameCurrent()) gui.waitForEvent(GUI::idleWait);
        return;
    }
    scheduler.resume();
    scheduler.waitForNextTurn();
}

int MatchLoop::playPacedPass(TurnScheduler& scheduler)
{
    showFrame();
    // The turns whose start has come while the frame was drawn are played
    // now, unseen: the match keeps the clock, the picture changes less often.
    const int played = playTicks(isStandingStill() ? 0 : scheduler.turnsDue());
    scheduler.turnsPlayed(played);
    return played;
}

void MatchLoop::showFrame()
{
    // The panel shows the scores as they stood when this game began.
    if (scoresDue) {
        for (unsigned int i = 0; i < match.scores().size(); i++) gui.readScores(i, match.scores()[i]);
        scoresDue = false;
    }
    if (standingsShown) {
        if (!gui.isStillFrameCurrent()) gui.displayMenu(match.board());
        return;
    }
    if (gui.isPaused()) {
        // No turn runs: the board, its clock and its random draws stand
        // still until play resumes, and so does the pause screen until the
        // player does something.
        if (!gui.isStillFrameCurrent()) gui.displayPause(match.board());
        return;
    }
    if (countdownPassesLeft > 0) {
        gui.displayCountdown(match.board(), (countdownPassesLeft + passesPerCount - 1) / passesPerCount);
        return;
    }
    if (resultPassesLeft > 0) {
        if (!gui.isStillFrameCurrent()) gui.displayGame(match.board());
        return;
    }
    // The frame shows the last turn; keys read now act in the next one.
    gui.offerFastForward(arePeopleOut());
    gui.displayGame(match.board());
}

int MatchLoop::playTicks(int turns)
{
    if (standingsShown) {
        gui.menuInput();
        over = gui.isCloseRequested();
        updateSound(false);
        actOnMenuChoice();
        return 0;
    }
    if (gui.isPaused()) {
        gui.pauseInput();
        over = gui.isCloseRequested();
        updateSound(false);
        actOnMenuChoice();
        return 0;
    }
    int played = 0;
    // A pause asked for in one turn starts after it: the turns still due
    // wait for play to resume.
    while (played < turns && !over && !gui.isPaused()) {
        playTick();
        played++;
    }
    return played;
}

void MatchLoop::playTick()
{
    if (countdownPassesLeft > 0) {
        countdownTick();
        return;
    }
    if (resultPassesLeft > 0) {
        resultTick();
        return;
    }
    playTurn();
    // Fast-forwarding plays the turns of the passes it saves, each with the
    // commands of its own: the match is the same turn for turn.
    for (int extra = 1; extra < ArenaFeedback::fastForwardTurns && isFastForwarding() && !over; extra++) playTurn();
}

void MatchLoop::playTurn()
{
    const std::vector<Command> commands = gui.playersInput(match.setup().humans);
    over = over || gui.isCloseRequested();
    match.playTurn(commands);
    gui.readTurn(match.board().getEvents());
    updateSound(true);
    if (match.isGameOver()) finishGame();
}

void MatchLoop::countdownTick()
{
    // Directions held on steer from the first turn; a bomb asked for before
    // it is not laid, since no turn takes it.
    gui.playersInput(match.setup().humans);
    over = gui.isCloseRequested();
    updateSound(false);
    countdownPassesLeft--;
}

void MatchLoop::actOnMenuChoice()
{
    std::optional<MenuChoice> made = gui.takeMenuChoice();
    if (!made) return;
    if (made->kind == MenuChoice::Kind::keep) {
        gui.keepReplay(recording());
        // A result kept in its last moments stays long enough to say where.
        if (resultPassesLeft > 0) resultPassesLeft = std::max(resultPassesLeft, keptShownPasses);
        return;
    }
    if (made->kind == MenuChoice::Kind::play) {
        startMatch(made->setup, std::nullopt);
        started = made->setup;
        return;
    }
    leaving = std::move(made);
    over = true;
}

bool MatchLoop::arePeopleOut() const
{
    // With nobody to wait for, a match of computer combatants alone may be
    // hurried from the start.
    if (match.isGameOver()) return false;
    const std::vector<Character*>& players = match.board().getPlayers();
    for (int i = 0; i < match.setup().humans && i < static_cast<int>(players.size()); i++) {
        if (!players[i]->isDead()) return false;
    }
    return true;
}

bool MatchLoop::isFastForwarding() const { return gui.isFastForwardHeld() && arePeopleOut(); }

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
    if (turnPlayed) sound->playTurn(match.board().getEvents());
}

bool MatchLoop::isOver() const { return over; }

bool MatchLoop::isPaused() const { return gui.isPaused(); }

bool MatchLoop::isShowingResult() const { return resultPassesLeft > 0; }

bool MatchLoop::isCountingDown() const { return countdownPassesLeft > 0; }

bool MatchLoop::isShowingStandings() const { return standingsShown; }

bool MatchLoop::isStandingStill() const { return gui.isPaused() || standingsShown; }

std::optional<MenuChoice> MatchLoop::takeLeavingChoice()
{
    std::optional<MenuChoice> made = std::move(leaving);
    leaving.reset();
    return made;
}

std::optional<MatchSetup> MatchLoop::takeStartedMatch()
{
    std::optional<MatchSetup> match = started;
    started.reset();
    return match;
}

const Board& MatchLoop::board() const { return match.board(); }

const std::vector<int>& MatchLoop::scores() const { return match.scores(); }

const MatchSetup& MatchLoop::setup() const { return match.setup(); }

const MatchRecorder& MatchLoop::recording() const { return *match.recording(); }

std::optional<MatchRecorder> MatchLoop::takeEndedRecording()
{
    std::optional<MatchRecorder> recording = std::move(ended);
    ended.reset();
    return recording;
}

void MatchLoop::startMatch(const MatchSetup& setup, std::optional<unsigned int> seed)
{
    ended = match.recording();
    match = Match(setup, seed);
    gui.clearScores();
    gui.startGame();
    resultPassesLeft = 0;
    countdownPassesLeft = countdownFrom * passesPerCount;
    standingsShown = false;
    gui.setStandingsSoFar({});
    gui.setMatch(setup);
    scoresDue = true;
}

void MatchLoop::finishGame()
{
    // The result shows over the finished arena, with the new scores; the
    // next arena is laid out only after it, and the result's passes run no
    // turn and draw nothing at random, so the match goes on as it would
    // have without them.
    gui.showResult(ArenaFeedback::resultText(std::max(match.board().endGame(), 0), MatchScores::winnerPoints));
    resultPassesLeft = ArenaFeedback::resultPasses;
    scoresDue = true;
    gui.setStandingsSoFar(standingsRowsText());
}

void MatchLoop::resultTick()
{
    const bool skipped = gui.resultInput();
    over = gui.isCloseRequested();
    actOnMenuChoice();
    updateSound(false);
    resultPassesLeft--;
    if (!skipped && resultPassesLeft > 0) return;
    if (match.isOver()) {
        showStandings();
    } else {
        layOutNextGame();
    }
}

void MatchLoop::layOutNextGame()
{
    resultPassesLeft = 0;
    match.layOutNextGame();
    gui.startGame();
}

void MatchLoop::showStandings()
{
    resultPassesLeft = 0;
    standingsShown = true;
    gui.showStandings(standingsTitle(true, match.winner(), gui.seatNames(match.board())), standingsRowsText(),
                      match.setup());
}

std::vector<std::string> MatchLoop::standingsRowsText() const
{
    return standingsTexts(match.matchFigures(), gui.seatNames(match.board()));
}
