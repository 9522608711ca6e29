// ArenaFeedback.h -- what the window shows beyond the bare board, worked out
// from each turn's events: where combatants fell and who is out, the start
// of sudden death and the wall about to fall, how far a bomb's fuse has
// burnt, and the words of a game's result.
#ifndef FUSEFIGHT_ARENA_FEEDBACK_H
#define FUSEFIGHT_ARENA_FEEDBACK_H

#include <set>
#include <string>
#include <vector>

#include "Arena.h"
#include "Board.h"

class ArenaFeedback {
public:
    // A fallen combatant's mark stays a second and a half.
    static constexpr int markTurns = turnsPerSecond * 3 / 2;
    // Sudden death is announced for two seconds.
    static constexpr int announcementTurns = 2 * turnsPerSecond;
    // The clock turns red once it reads ten seconds or less.
    static constexpr int warningTurns = 11 * turnsPerSecond;
    // The last second of a fuse pulses faster.
    static constexpr int lastSecondTurns = turnsPerSecond;
    // The next sudden-death wall is marked over its last turns.
    static constexpr int fallWarningTurns = 6;

    struct Mark {
        int x;
        int y;
        int playerId;
        int turnsLeft;
    };

    // Takes in the events of the turn just played; marks and announcements
    // age by one turn.
    void readTurn(const std::vector<Event>& events);
    // A new game: no marks, no announcement, everyone back in.
    void startGame();

    const std::vector<Mark>& marks() const;
    // True for a combatant killed in this game.
    bool hasFallen(int playerId) const;
    bool isAnnouncingSuddenDeath() const;

    // Whether the clock shows red for this timer.
    static bool isClockWarning(int timer);
    // Which of the bomb's pulse pictures it shows with `fuseLeft` turns to
    // go: the bomb as laid at first, a slow swell, then a quick one in its
    // last second.
    static int fuseFrame(int fuseLeft);
    // The tile of the wall that falls within the next few turns, if any.
    static bool wallAboutToFall(const Board& board, int& x, int& y);
    // "Red wins +5", or "Nobody wins" for winner 0.
    static std::string resultText(int winnerId, int points);
    // "Ana wins +5": a winner by name.
    static std::string namedResultText(const std::string& winnerName, int points);
    // Passes a finished game's result shows over its arena, two seconds,
    // when nothing goes on sooner.
    static constexpr int resultPasses = 2 * turnsPerSecond;
    // Turns a frame plays while fast-forwarding, in a match as in a replay.
    static constexpr int fastForwardTurns = 4;
    // The name of a combatant's colour.
    static std::string colourName(int playerId);

private:
    std::vector<Mark> fallen;
    std::set<int> out;
    int announcementLeft = 0;
};

#endif
