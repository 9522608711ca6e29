// ContactSheet.h -- one labelled overview picture of all the art, for reviewing it at a glance.
#pragma once

#include <string>
#include <vector>

#include "Catalogue.h"

namespace assetgen {

// Shows every asset enlarged with its file name, then a small arena scene at twice the game's
// size so the tiles, flames and sprites can be judged together. On failure returns false and
// leaves SDL's error text describing why.
bool writeContactSheet(const std::vector<Asset>& assets, const std::string& fontFile, const std::string& outFile);

}  // namespace assetgen
