// Match.h -- the order of one turn of a match, written once: every way of
// playing a match (the window, a match across machines, a replay, the
// simulator) hands its turns' commands here and never calls the rules' turn
// itself.
#ifndef FUSEFIGHT_MATCH_H
#define FUSEFIGHT_MATCH_H

#include <optional>
#include <string>
#include <vector>

#include "Board.h"
#include "Command.h"
#include "ComputerLevel.h"
#include "GameTally.h"
#include "MatchFigures.h"
#include "MatchRecorder.h"
#include "MatchScores.h"
#include "MatchSetup.h"

// A person who left with a turn, and the level of the computer combatant that
// takes their seat from the next game.
struct SeatLeaving {
    int seat = 0;
    ComputerLevel level = ComputerLevel::classic;
};

// The seats given, each to a computer combatant of level.
std::vector<SeatLeaving> seatsTakenBy(ComputerLevel level, const std::vector<int>& seats);

class Match {
public:
    // Whether the match keeps its replay as it goes: a playback or a run of
    // the simulator has no use for one.
    enum class Recording { kept, none };

    // The seats of setup; with a seed, the arena and every later draw follow
    // from it, otherwise from the clock.
    explicit Match(const MatchSetup& setup, std::optional<unsigned int> seed = std::nullopt,
                   Recording recording = Recording::kept);
    // people seats, then one computer seat per level, from seed.
    Match(int people, const std::vector<ComputerLevel>& computerLevels, unsigned int seed,
          Recording recording = Recording::kept, const MatchLength& length = MatchLength());
    // A match is one: copies would share the board's combatants.
    Match(const Match&) = delete;
    Match& operator=(const Match&) = delete;
    Match(Match&&) = default;
    Match& operator=(Match&&) = default;
    virtual ~Match() = default;

    // One turn, always in this order: the commands go to the people's seats,
    // the rules play the turn, the turn is recorded, the seats of the people
    // leaving with it are handed over, and when the turn ended the game, the
    // end is recorded and scored. Returns Board::endGame() after the turn.
    // The finished game's arena stays until layOutNextGame.
    int playTurn(const std::vector<Command>& commands, const std::vector<SeatLeaving>& leaving = {});
    // A fresh arena for the next game. Made at once or after the result has
    // shown: nothing in between draws from rand(), so the match is the same.
    void layOutNextGame();

    // The game on the board is over and awaits layOutNextGame.
    bool isGameOver() const;
    // The games finished reach the match's length: the last one was played,
    // whether its arena still shows or a playback laid the next. An endless
    // match is never over.
    bool isOver() const;
    // Who won the match, by most games won: a playerId, or 0 for a tie.
    int winner() const;
    const Board& board() const;
    const MatchSetup& setup() const;
    // Entry k belongs to the combatant whose playerId is k + 1.
    const std::vector<int>& scores() const;
    // The match as recorded so far; absent with Recording::none.
    const std::optional<MatchRecorder>& recording() const;
    // What each seat has done in the game on the board (or the game just
    // finished, until the next is laid out), and over the match's finished
    // games: counted from the events of every turn played here.
    const GameTally& gameFigures() const;
    const MatchFigures& matchFigures() const;

private:
    void handSeatsOver(const std::vector<SeatLeaving>& leaving);
    void finishGame();

    MatchSetup lineUp;
    Board arena;
    MatchScores points;
    std::optional<MatchRecorder> recorder;
    GameTally tally;
    int turnsInGame = 0;
    MatchFigures figures;
};

#endif
