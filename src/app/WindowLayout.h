// WindowLayout.h -- the picture the game draws, whatever the window's size:
// the score panel above, the arena below, and the colours both share.
#ifndef FUSEFIGHT_WINDOW_LAYOUT_H
#define FUSEFIGHT_WINDOW_LAYOUT_H

#include <SDL.h>

#include "Arena.h"

namespace WindowLayout {

constexpr int width = 600;
constexpr int height = 725;
// The arena fills the picture below the score panel, one square a tile.
constexpr int tileSize = 40;
constexpr int arenaSize = tileSize * widthB;
constexpr int arenaTop = height - arenaSize;
static_assert(arenaSize == width, "the arena spans the picture's width");

// Grey behind the arena's edges and the whole score panel.
constexpr Uint8 backgroundGrey = 75;
// Every text of the panel and the arena, but warnings.
constexpr SDL_Color textColour = {255, 255, 255, 255};
// The clock's colour in the last seconds before sudden death, and the
// announcement's and the falling wall's.
constexpr SDL_Color warningRed = {255, 72, 48, 255};

}  // namespace WindowLayout

#endif
