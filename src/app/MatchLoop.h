// MatchLoop.h -- one pass of the match at a time: a frame, then the people's
// commands and the turns due by the clock, or, while paused, only the pause
// screen; games scored and laid out anew as they end, and new matches
// started from the pause screen.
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
#include "TurnScheduler.h"

class MatchLoop {
public:
    // The count-down before a match's first turn: 3, 2, 1, each for this
    // many turns of the clock, half a second.
    static constexpr int countdownFrom = 3;
    static constexpr int passesPerCount = 25;
    // A result whose match was kept shows at least this many passes more,
    // the words saying where with it: a second.
    static constexpr int keptShownPasses = turnsPerSecond;

    // A match of the given set-up in gui's window; with a seed, the arena
    // and every later draw follow from it.
    MatchLoop(GUI& gui, const MatchSetup& setup, std::optional<unsigned int> seed = std::nullopt);

    // From now on the turns are heard on audio, under the match's tune.
    void playSoundsOn(Audio& audio);

    // One pass: the frame of the last turn, then one turn of the clock (the
    // people's commands and a turn, or a turn of the count-down or of a
    // result), or, while paused, the pause screen's events.
    void playPass();
    // Waits for the next pass at scheduler's pace: until the next turn's
    // start, or while paused, until the window has an event (the pause
    // screen stands still meanwhile). The schedule holds while paused.
    void awaitPass(TurnScheduler& scheduler);
    // One pass at scheduler's pace: the frame, then every turn of the clock
    // due by the time it is shown (TurnScheduler::turnsDue), played unseen,
    // each with its own commands, its events read by the arena and heard;
    // while paused, the pause screen, drawn again only when something
    // changed, and its events. Returns the turns of the clock played.
    int playPacedPass(TurnScheduler& scheduler);
    // True once the window has been asked to close.
    bool isOver() const;
    bool isPaused() const;
    // True while a finished game's result shows over its arena.
    bool isShowingResult() const;
    // True while the count-down before the match's first turn runs.
    bool isCountingDown() const;
    // True once a match that ends has ended: its standings show, and no
    // turn runs until the player plays again or leaves.
    bool isShowingStandings() const;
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
    // The frame of where the match stands; a still one (the pause screen, a
    // result) only when it has changed.
    void showFrame();
    // Up to turns turns of the clock, stopping once paused or over; while
    // paused, the pause screen's events. Returns the turns played.
    int playTicks(int turns);
    // One turn of the clock: of the count-down, of a result, or of play.
    void playTick();
    // One turn of the count-down: keys followed but no turn played.
    void countdownTick();
    // Carries out what the player chose on the pause menu, or the keep key
    // over a result.
    void actOnMenuChoice();
    // The people's commands, one turn, and what the turn is seen and heard as.
    void playTurn();
    // Once every person is out of a game still on, Tab may hurry it along.
    bool arePeopleOut() const;
    bool isFastForwarding() const;
    // Scores the game just ended and shows its result.
    void finishGame();
    // One turn of the clock while the result shows; the next game is laid
    // out when they are over or a key skips them.
    void resultTick();
    void layOutNextGame();
    // The match's last game is over: its standings, in place of a new arena.
    void showStandings();
    std::vector<std::string> standingsRowsText() const;
    // Paused, or over and showing its standings: no turn is due.
    bool isStandingStill() const;

    // Follows the mute key and the pause, and plays the turn just played.
    void updateSound(bool turnPlayed);

    GUI& gui;
    Audio* sound = nullptr;
    Match match;
    std::optional<MatchRecorder> ended;
    bool scoresDue = true;
    // Turns of the clock left of the finished game's result, and of the
    // count-down.
    int resultPassesLeft = 0;
    int countdownPassesLeft = 0;
    std::optional<MenuChoice> leaving;
    bool standingsShown = false;
    bool over = false;
    std::optional<MatchSetup> started;
};

#endif
