// ReplayPlayer.h -- plays a replay turn by turn on a board of its own, exactly
// as the match loop played it, and stops at the first turn where the match
// comes out otherwise than recorded rather than show a different match.
#ifndef FUSEFIGHT_REPLAY_PLAYER_H
#define FUSEFIGHT_REPLAY_PLAYER_H

#include <functional>
#include <string>
#include <vector>

#include "Board.h"
#include "Match.h"
#include "Replay.h"

// One game as the playback saw it.
struct ReplayedGame {
    long long turns = 0;
    // Board::endGame() at its end: a playerId, or -1 for nobody.
    int survivor = 0;
    // The game clock ran out and walls began to fall.
    bool suddenDeath = false;
};

class ReplayPlayer {
public:
    // Builds the recorded match's board from its seed and seats.
    explicit ReplayPlayer(Replay replay);

    // One turn of the match with the recorded commands and hand-overs; when
    // that turn ends a game, the game is checked against the recording and a
    // new arena laid at once, so the board never shows a game that is over.
    // The board the turn left is checked against a board line recorded for
    // it, and after the last turn the scores and the board against the check
    // line. Does nothing once finished.
    void playTurn();

    // Goes to the given turn of the recording (within its first and last):
    // plays on to a later one, and plays the match again from its seed to an
    // earlier one, as fast as it goes. Either way every turn on the way is
    // played and checked as in a straight playback, so the board is the one
    // a straight playback shows at that turn, and the seek stops early where
    // the playback parts from the recording. afterEachTurn, if any, is called
    // after every turn played, with the game's end already closed.
    void seek(long long turn, const std::function<void()>& afterEachTurn = {});
    // Back to the board the seed lays, before the first turn.
    void restart();

    // Every turn played, or the playback diverged.
    bool isFinished() const;
    // Empty while the playback agrees with the recording; otherwise where and
    // how it first did not: "turn 1071: ...".
    const std::string& getDivergence() const;

    const Board& getBoard() const;
    // The match as played back so far: its figures, and whether a match that
    // ends has ended.
    const Match& getMatch() const;
    // What happened in the last turn played, as the board reported it, kept
    // even when that turn ended a game and a new arena has been laid since.
    const std::vector<Event>& getTurnEvents() const;
    const Replay& getReplay() const;
    const std::vector<int>& getScores() const;
    long long getTurnsPlayed() const;
    // The games ended so far, in order.
    const std::vector<ReplayedGame>& getGames() const;
    // Turns of the game in progress.
    long long getTurnsInGame() const;

private:
    // The seats recorded as handed over with the turn about to be played.
    std::vector<SeatLeaving> seatsLeavingNext();
    void closeGame(int survivor);
    void checkGameEnd(int survivor);
    void checkBoard(const std::string& boardLeft);
    void checkTheEnd(const std::string& lastBoard);
    void diverge(const std::string& what);

    Replay replay;
    Match match;
    long long turnsPlayed = 0;
    int run = 0;
    int turnsLeftInRun = 0;
    std::vector<Command> runCommands;
    std::size_t nextGameOver = 0;
    std::size_t nextHandOver = 0;
    std::size_t nextBoardCheck = 0;
    // The last turn whose board was checked and agreed; 0, the board the seed
    // lays, always does.
    long long boardsAgreedAt = 0;
    long long gameTurns = 0;
    bool gameInSuddenDeath = false;
    std::vector<ReplayedGame> games;
    std::vector<Event> turnEvents;
    std::string divergence;
};

#endif
