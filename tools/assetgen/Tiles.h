// Tiles.h -- the three 40x40 pictures that cover the arena's squares: floor, crate and steel block.
#pragma once

#include "AssetList.h"
#include "Canvas.h"

namespace assetgen {

constexpr int tileSize = AssetList::tileImageSize.width;

Canvas drawFloor();
// The breakable wall: a nailed wooden crate, so it reads at once as something a blast can smash.
Canvas drawCrate();
// The unbreakable wall: a riveted, bevelled steel block that looks as solid as it is.
Canvas drawSteelBlock();

}  // namespace assetgen
