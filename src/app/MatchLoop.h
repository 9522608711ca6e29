// MatchLoop.h -- one pass of the match at a time: a frame, the people's
// commands and a turn, or, while paused, only the pause screen; games scored
// and laid out anew as they end, and new matches started from the pause
// screen.
#ifndef FUSEFIGHT_MATCH_LOOP_H
#define FUSEFIGHT_MATCH_LOOP_H

#include <optional>
#include <vector>

#include "Audio.h"
#include "Board.h"
#include "GUI.h"
#include "Match.h"
#include "MatchRecorder.h"
#include "MatchSetup.h"

class MatchLoop {
public:
    // The count-down before a match's first turn: 3, 2, 1, each for this
    // many passes, about half a second.
    static constexpr int countdownFrom = 3;
    static constexpr int passesPerCount = 25;

    // A match of the given set-up in gui's window; with a seed, the arena
    // and every later draw follow from it.
    MatchLoop(GUI& gui, const MatchSetup& setup, std::optional<unsigned int> seed = std::nullopt);

    // From now on the turns are heard on audio, under the match's tune.
    void playSoundsOn(Audio& audio);

    // One pass: the frame of the last turn, then either the people's
    // commands and one turn, or, while paused, the pause screen's events.
    void playPass();
    // True once the window has been asked to close.
    bool isOver() const;
    bool isPaused() const;
    // True while a finished game's result shows over its arena.
    bool isShowingResult() const;
    // True while the count-down before the match's first turn runs.
    bool isCountingDown() const;
    // A new match started from the pause screen since the last call.
    std::optional<MatchSetup> takeStartedMatch();
    // What the player chose on the pause menu that ends this match (another
    // match across machines, the main menu), once the match is over.
    std::optional<MenuChoice> takeLeavingChoice();

    const Board& board() const;
    const std::vector<int>& scores() const;
    const MatchSetup& setup() const;
    // The match being played, recorded turn by turn.
    const MatchRecorder& recording() const;
    // The recording of a match that a new one, started from the pause
    // screen, has ended; handed out once.
    std::optional<MatchRecorder> takeEndedRecording();

private:
    void startMatch(const MatchSetup& setup, std::optional<unsigned int> seed);
    // One pass of the count-down: the laid-out arena under its number, keys
    // followed but no turn played.
    void countdownPass();
    // Carries out what the player chose on the pause menu.
    void actOnMenuChoice();
    // The people's commands, one turn, and what the turn is seen and heard as.
    void playTurn();
    // Once every person is out of a game still on, Tab may hurry it along.
    bool arePeopleOut() const;
    bool isFastForwarding() const;
    // Scores the game just ended and shows its result.
    void finishGame();
    // One pass of the result's frames; the next game is laid out when they
    // are over or a key skips them.
    void showResult();
    void layOutNextGame();

    // Follows the mute key and the pause, and plays the turn just played.
    void updateSound(bool turnPlayed);

    GUI& gui;
    Audio* sound = nullptr;
    Match match;
    std::optional<MatchRecorder> ended;
    bool scoresDue = true;
    // Passes left of the finished game's result.
    int resultPassesLeft = 0;
    int countdownPassesLeft = 0;
    std::optional<MenuChoice> leaving;
    bool over = false;
    std::optional<MatchSetup> started;
};

#endif
