// Blast.h -- the bomb and the three flame pieces that tile into one continuous cross.
#pragma once

#include "Canvas.h"

namespace assetgen {

// Paints a bomb whose round body has the given centre and radius; shared with the bomb power-ups.
// `heat` from 0, the bomb as laid, to 1, about to go off.
void paintBomb(Canvas& canvas, Vec2 centre, float radius, float heat = 0.0f);
Canvas drawBomb();
// The pulse of a burning fuse: step 1 and up of AssetList::bombPulseImages.
Canvas drawBombPulse(int step);

// The flame pieces are never rotated by the game, so each is drawn in its own direction.
// They share one band profile that repeats every tile, so neighbouring pieces meet seamlessly.
Canvas drawSideFlame();
Canvas drawStraightFlame();
Canvas drawCentreFlame();

}  // namespace assetgen
