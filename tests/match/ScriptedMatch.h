// ScriptedMatch.h -- a match played the way the window's match loop plays it,
// with the people's commands taken from a fixed script instead of keys, and
// recorded as it goes: the live side that every playback is held against.
#ifndef FUSEFIGHT_SCRIPTED_MATCH_H
#define FUSEFIGHT_SCRIPTED_MATCH_H

#include <string>
#include <vector>

#include "Board.h"
#include "Command.h"
#include "Replay.h"

// The script's commands for every person before a turn (counted from 0):
// walks of a few to some dozens of turns in one of the nine directions, and
// now and then a bomb, each person on a course of their own. Draws nothing
// from rand(), which belongs to the rules.
std::vector<Command> scriptedCommands(int humans, long long turn);

struct ScriptedMatch {
    Replay replay;
    std::vector<int> scores;
    // boardFingerprint() of the live board after the last turn.
    std::string finalBoard;
};

// Plays the given number of turns of a match on a board built from seed and
// records it as the match loop does. With a hand-over, its seat goes to a
// classic computer combatant after its turn, as when a person leaves a match
// across machines; the script goes on commanding the seat all the same.
ScriptedMatch playScriptedMatch(int humans, int computers, unsigned int seed, long long turns,
                                const HandOver& leaving = HandOver());

// Everything on the board that a turn can change, as text: two boards with
// the same fingerprint stand at the same point of the same match.
std::string boardFingerprint(const Board& board);

#endif
