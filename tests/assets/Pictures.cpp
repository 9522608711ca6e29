// Pictures.cpp -- loads pictures through SDL2_image into RGBA pixels.
#include "Pictures.h"

#include <fstream>
#include <iterator>

#include <SDL.h>
#include <SDL_image.h>

namespace assettest {

// Pictures of different sizes differ at once. Otherwise every pixel is compared channel by
// channel, because Rgba has no equality of its own.
bool Picture::operator==(const Picture& other) const {
    if (width != other.width || height != other.height) {
        return false;
    }
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const Rgba& p = pixels[i];
        const Rgba& q = other.pixels[i];
        if (p.r != q.r || p.g != q.g || p.b != q.b || p.a != q.a) {
            return false;
        }
    }
    return true;
}

Picture loadPicture(const std::string& file) {
    Picture picture;
    // On any failure the default picture is returned: 0 by 0 with no pixels. Callers detect this
    // through an empty pixel vector.
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (loaded == nullptr) {
        return picture;
    }
    // Converting to RGBA32 fixes the byte order in memory as r, g, b, a. The copy below can then
    // read four bytes per pixel whatever format the file had.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        return picture;
    }
    picture.width = rgba->w;
    picture.height = rgba->h;
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are stepped by pitch rather than 4 * w, because a surface row may carry padding
        // after its last pixel.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            picture.pixels.push_back({row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]});
        }
    }
    SDL_FreeSurface(rgba);
    return picture;
}

std::vector<std::uint8_t> readBytes(const std::string& file) {
    // A stream that failed to open yields no characters, so a missing file reads as an empty
    // vector.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace assettest
