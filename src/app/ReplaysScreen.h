// ReplaysScreen.h -- the Replays screen of the menus: the player's replays as
// the catalogue lists them (the last match first, then the kept ones, newest
// first), one item each with its date, length, people and final scores.
// Choosing one hands it out to be watched; a file that cannot be played says
// why on the screen instead.
#ifndef FUSEFIGHT_REPLAYS_SCREEN_H
#define FUSEFIGHT_REPLAYS_SCREEN_H

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Menu.h"
#include "Replay.h"
#include "ReplayCatalogue.h"

// The replay chosen, read whole as it is chosen, and the file it came from.
using WatchReplay = std::function<void(const std::string& path, Replay replay)>;

// The screen listing entries; back is its Back item.
std::unique_ptr<Menu> replaysScreen(const std::vector<ReplayEntry>& entries, WatchReplay watch,
                                    std::function<void()> back);

#endif
