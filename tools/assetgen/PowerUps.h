// PowerUps.h -- the six power-up badges: what they change by the symbol, up or down by arrow and colour.
#pragma once

#include "Canvas.h"

namespace assetgen {

enum class Boost { speed, range, bombs };
enum class Change { up, down };

// A green badge with a rising arrow for a gain, a red one with a falling arrow for a loss.
Canvas drawPowerUp(Boost boost, Change change);

}  // namespace assetgen
