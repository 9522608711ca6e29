// Catalogue.h -- every picture the game reads, under the path it reads it from.
#pragma once

#include <string>
#include <vector>

#include "Canvas.h"

namespace assetgen {

enum class FileFormat { png, jpeg };

struct Asset {
    std::string path;  // relative to the game's run directory
    FileFormat format;
    Canvas image;
};

// Draws the whole set, in a fixed order: tiles, bomb, flames, power-ups, combatants, icons.
std::vector<Asset> drawAllAssets();

}  // namespace assetgen
