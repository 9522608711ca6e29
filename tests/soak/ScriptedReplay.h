// ScriptedReplay.h -- seeded games in which the keyboard combatant follows a
// fixed script, boiled down to a text summary that any change in the rules'
// results would alter.
#ifndef FUSEFIGHT_SCRIPTED_REPLAY_H
#define FUSEFIGHT_SCRIPTED_REPLAY_H

#include <functional>
#include <string>

#include "Board.h"

// The games the committed expected summary was made from.
constexpr unsigned int replayFirstSeed = 2024;
constexpr int replayGames = 4;

// Called after every turn with the board and the turn number in its game.
using TurnObserver = std::function<void(const Board&, int)>;

// Plays the games on a board with one keyboard combatant (playerId 1) and
// three computer ones and returns the summary, one block per game.
std::string scriptedReplaySummary(unsigned int firstSeed, int games, const TurnObserver& afterTurn = {});

#endif
