// MatchRecorder.h -- keeps the match being played as a replay, fed by the
// match loop turn by turn, and saves it so that a crash or a power cut never
// leaves half a replay where a whole one was.
#ifndef FUSEFIGHT_MATCH_RECORDER_H
#define FUSEFIGHT_MATCH_RECORDER_H

#include <string>
#include <vector>

#include "Board.h"
#include "Command.h"
#include "ComputerLevel.h"
#include "MatchScores.h"
#include "Replay.h"

class MatchRecorder {
public:
    // A save takes well under a second: a file aside this old was left by a
    // save cut short, whatever process has its number now.
    static constexpr long staleAsideSeconds = 60;

    // The seed and the seats of the board's match; computerLevels holds the
    // level of each computer seat in seat order, the standard level where it
    // stops short.
    MatchRecorder(const Board& board, const std::vector<ComputerLevel>& computerLevels,
                  const MatchLength& length = MatchLength());

    // The commands handed over before a turn, recorded once that turn is
    // played, with the board it left: every Replay::boardEvery turns in a
    // board line, and the last one's in the check line.
    void recordTurn(const std::vector<Command>& commands, const Board& board);
    // The game ended: survivor is what Board::endGame() said. Its five
    // points, if any, go to the check line's scores.
    void recordGameOver(int survivor);
    // The person at seat left after the last turn recorded: a computer
    // combatant of level takes the seat from the next game. Recorded before
    // the game over of the same turn, as the board hands it over before that
    // game makes way for the next.
    void recordHandOver(int seat, ComputerLevel level);

    // Writes the replay so far to path: the whole text goes to a file beside
    // it first, flushed to the disk, and is then renamed over path in one
    // step. Returns what went wrong, or an empty text; anything but a
    // regular file at path (a device, a named pipe, a folder) is left as it
    // is and refused. Files aside that earlier saves to path left behind
    // when cut short are removed first.
    std::string save(const std::string& path) const;

    // Writes the replay so far under the first of names that nothing bears
    // yet, the same way, but never over a file: two saves at once take two
    // names. Returns the name taken, or empty with what went wrong in error.
    std::string saveUnderFreeName(const std::vector<std::string>& names, std::string& error) const;

    const Replay& getReplay() const;

    // Why a replay could not be saved at path, found before the match is
    // played rather than after: something other than a regular file bears
    // the name, there is no such folder, or it cannot be written. Empty when
    // nothing stands in the way.
    static std::string destinationProblem(const std::string& path);

private:
    Replay replay;
    MatchScores scores;
};

#endif
