// ImageFiles.h -- turning canvases into SDL surfaces and writing them as PNG or JPEG files.
#pragma once

#include <string>

#include <SDL.h>

#include "Canvas.h"
#include "Catalogue.h"

namespace assetgen {

// A new 32-bit RGBA surface holding the canvas, rounded to 8 bits a channel; the caller frees it.
SDL_Surface* toSurface(const Canvas& canvas);
// Writes the picture under `runDir`, making its folders first. On failure returns false and
// leaves SDL's error text describing why.
bool writeAsset(const Asset& asset, const std::string& runDir);
bool writePng(const Canvas& canvas, const std::string& file);

}  // namespace assetgen
