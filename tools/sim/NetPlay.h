// NetPlay.h -- one seat of a match across machines played headless: the host
// or a joining peer, its seat steered by a fixed script, the match played to
// its last turn and its last board printed, so that the boards of every
// machine can be compared.
#ifndef FUSEFIGHT_NET_PLAY_H
#define FUSEFIGHT_NET_PLAY_H

#include <ostream>

#include "Command.h"
#include "NetPlayOptions.h"

// The scripted seat's command for a turn: a new heading every few turns and
// now and then a bomb, different for every seat, the same on every run.
Command scriptedCommand(int seat, long long turn);

// Plays the seat; returns the exit status: 0 when every turn was played,
// 1 when the replay could not be written, 2 when the match could not be
// opened or joined, 3 when it ended early, 4 when the boards differed.
int runNetPlay(const NetPlayOptions& options, std::ostream& out, std::ostream& err);

#endif
