// Pictures.h -- reading image files back as plain RGBA pixels for the art checks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assettest {

struct Rgba {
    std::uint8_t r;
    std::uint8_t g;
    std::uint8_t b;
    std::uint8_t a;
};

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;  // row by row from the top-left corner

    const Rgba& at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    bool operator==(const Picture& other) const;
};

// Loads a PNG or JPEG file the way the game does (SDL2_image); an empty picture when it cannot.
Picture loadPicture(const std::string& file);
// The whole file as bytes; empty when it cannot be read.
std::vector<std::uint8_t> readBytes(const std::string& file);

}  // namespace assettest
