// KeepReplay.h -- "Keep this replay", as the pause screen and a game's result
// offer it: the match being played, or the one just finished, kept in the
// player's folder beside the last match, and a word to show for it.
#ifndef FUSEFIGHT_KEEP_REPLAY_H
#define FUSEFIGHT_KEEP_REPLAY_H

#include <string>

#include "ConfigFolder.h"
#include "MatchRecorder.h"

// Keeps the match recorded so far under the folder's replays/, named after
// now and the scores; returns the words to show the player: "Kept as
// 2026-12-17_01-20-34_5-0-10-0.replay", or why it could not be kept.
std::string keepThisReplay(const MatchRecorder& recording, const ConfigFolder& folder);

#endif
