// GuiTestTool.cpp -- the scripted window tests' helper: writes the test art into
// a run directory and reads screenshots.
//   gui_test_tool art DIR                 write the test art and font into DIR
//   gui_test_tool box PNG NAME [X Y W H]  box of the pixels of test image NAME, within the
//                                         given box if any: "x y w h" ("none" if absent)
//   gui_test_tool diff PNG PNG X Y W H    how many pixels of the box differ between two screenshots
//   gui_test_tool pixel PNG X Y           the colour at (X, Y): "r g b"
//   gui_test_tool loudest RAW FROM        the largest magnitude of the 16-bit samples of a raw
//                                         sound file from byte FROM on (SDL's disk audio output)
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "TestArt.h"

namespace {

SDL_Surface* loadRgb(const char* path)
{
    SDL_Surface* loaded = IMG_Load(path);
    if (loaded == nullptr) {
        std::cerr << "cannot read " << path << ": " << IMG_GetError() << std::endl;
        std::exit(2);
    }
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    return rgb;
}

SDL_Color pixelAt(const SDL_Surface* s, int x, int y)
{
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    const Uint32 p = row[x];
    return SDL_Color{static_cast<Uint8>(p >> 16), static_cast<Uint8>(p >> 8), static_cast<Uint8>(p), 255};
}

int box(const char* png, const std::string& name, int x0, int y0, int w, int h)
{
    SDL_Surface* shot = loadRgb(png);
    int left = shot->w, top = shot->h, right = -1, bottom = -1;
    for (int y = y0; y < y0 + h && y < shot->h; y++) {
        for (int x = x0; x < x0 + w && x < shot->w; x++) {
            if (TestArt::nameOf(pixelAt(shot, x, y)) != name) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    SDL_FreeSurface(shot);
    if (right < 0) {
        std::cout << "none" << std::endl;
    } else {
        std::cout << left << ' ' << top << ' ' << right - left + 1 << ' ' << bottom - top + 1 << std::endl;
    }
    return 0;
}

int diff(const char* first, const char* second, int x0, int y0, int w, int h)
{
    SDL_Surface* a = loadRgb(first);
    SDL_Surface* b = loadRgb(second);
    int differing = 0;
    for (int y = y0; y < y0 + h && y < a->h && y < b->h; y++) {
        for (int x = x0; x < x0 + w && x < a->w && x < b->w; x++) {
            const SDL_Color ca = pixelAt(a, x, y), cb = pixelAt(b, x, y);
            differing += ca.r != cb.r || ca.g != cb.g || ca.b != cb.b ? 1 : 0;
        }
    }
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
    std::cout << differing << std::endl;
    return 0;
}

int pixel(const char* png, int x, int y)
{
    SDL_Surface* shot = loadRgb(png);
    if (x < 0 || y < 0 || x >= shot->w || y >= shot->h) {
        std::cerr << "(" << x << ", " << y << ") lies outside " << png << std::endl;
        SDL_FreeSurface(shot);
        return 2;
    }
    const SDL_Color c = pixelAt(shot, x, y);
    SDL_FreeSurface(shot);
    std::cout << int{c.r} << ' ' << int{c.g} << ' ' << int{c.b} << std::endl;
    return 0;
}

int loudest(const char* raw, long from)
{
    std::ifstream in(raw, std::ios::binary);
    if (!in) {
        std::cerr << "cannot read " << raw << std::endl;
        return 1;
    }
    in.seekg(from);
    int top = 0;
    unsigned char pair[2];
    while (in.read(reinterpret_cast<char*>(pair), 2)) {
        const auto sample = static_cast<std::int16_t>(pair[0] | pair[1] << 8);
        top = std::max(top, std::abs(static_cast<int>(sample)));
    }
    std::cout << top << std::endl;
    return 0;
}

int usage()
{
    std::cerr << "usage: gui_test_tool art DIR | box PNG NAME [X Y W H] | diff PNG PNG X Y W H | pixel PNG X Y"
              << " | loudest RAW FROM" << std::endl;
    return 2;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) return usage();
    const std::string command = argv[1];
    if (command == "art" && argc == 3) return TestArt::writeAll(argv[2]) ? 0 : 1;
    if (command == "box" && argc == 4) return box(argv[2], argv[3], 0, 0, 1 << 16, 1 << 16);
    if (command == "box" && argc == 8) {
        return box(argv[2], argv[3], std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]), std::atoi(argv[7]));
    }
    if (command == "diff" && argc == 8) {
        return diff(argv[2], argv[3], std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]), std::atoi(argv[7]));
    }
    if (command == "pixel" && argc == 5) return pixel(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
    if (command == "loudest" && argc == 4) return loudest(argv[2], std::atol(argv[3]));
    return usage();
}
