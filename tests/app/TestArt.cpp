// TestArt.cpp -- writes the tests' plain-coloured run-time files and tells the
// image behind a colour.
#include "TestArt.h"

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "AssetList.h"

namespace TestArt {

namespace {

const char* const fontSource = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// JPEG keeps a plain colour within a unit or two; nearest colours of the set
// are 50 apart on some channel.
constexpr int tolerance = 12;
constexpr Uint8 backgroundGrey = 75;

// Channel levels of the palette; greys are skipped so that no image can be
// mistaken for the background or the white panel text.
constexpr Uint8 levels[5] = {20, 70, 120, 170, 220};

SDL_Color paletteColor(int index)
{
    for (int candidate = 0;; candidate++) {
        const Uint8 r = levels[candidate % 5], g = levels[candidate / 5 % 5], b = levels[candidate / 25 % 5];
        if (r == g && g == b) continue;
        if (index-- == 0) return SDL_Color{r, g, b, 255};
    }
}

std::vector<Image> makeImages()
{
    std::vector<Image> all;
    // Named after the file: "case", "joueur2", "p3haut1".
    for (const std::string& path : AssetList::everyImage()) {
        const std::string file = path.substr(path.rfind('/') + 1);
        all.push_back({path, file.substr(0, file.find('.')), SDL_Color{}});
    }
    for (std::size_t i = 0; i < all.size(); i++) all[i].color = paletteColor(static_cast<int>(i));
    return all;
}

bool near(SDL_Color a, SDL_Color b)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Icons are square so their doubled size is easy to find; combatant images
// are of no tile's proportions, so a wrong stretch shows.
void imageSize(const Image& image, int& w, int& h)
{
    if (image.name.rfind("joueur", 0) == 0) {
        w = h = iconSide;
    } else if (image.name[0] == 'p' && image.name.size() > 1 && image.name[1] >= '1' && image.name[1] <= '4') {
        w = 11;
        h = 17;
    } else {
        w = h = 10;
    }
}

}  // namespace

const std::vector<Image>& images()
{
    static const std::vector<Image> all = makeImages();
    return all;
}

SDL_Color colorOf(const std::string& name)
{
    for (const Image& image : images()) {
        if (image.name == name) return image.color;
    }
    std::cerr << "no test image named " << name << std::endl;
    std::abort();
}

std::string nameOf(SDL_Color c)
{
    if (near(c, SDL_Color{backgroundGrey, backgroundGrey, backgroundGrey, 255})) return "background";
    if (near(c, SDL_Color{255, 255, 255, 255})) return "text";
    // The clock's last seconds and the arena's warnings.
    if (near(c, SDL_Color{255, 72, 48, 255})) return "warning";
    for (const Image& image : images()) {
        if (near(c, image.color)) return image.name;
    }
    return "rgb(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

bool writeAll(const std::string& dir)
{
    namespace fs = std::filesystem;
    std::error_code error;
    fs::copy_file(fontSource, fs::path(dir) / AssetList::fontFile, fs::copy_options::overwrite_existing, error);
    if (error) {
        std::cerr << "cannot copy " << fontSource << ": " << error.message() << std::endl;
        return false;
    }
    for (const Image& image : images()) {
        const fs::path path = fs::path(dir) / image.path;
        fs::create_directories(path.parent_path(), error);
        int w = 0, h = 0;
        imageSize(image, w, h);
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        if (surface == nullptr) {
            std::cerr << "cannot make a surface: " << SDL_GetError() << std::endl;
            return false;
        }
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, image.color.r, image.color.g, image.color.b, 255));
        const bool jpeg = path.extension() == ".jpg";
        const int saved = jpeg ? IMG_SaveJPG(surface, path.c_str(), 100) : IMG_SavePNG(surface, path.c_str());
        SDL_FreeSurface(surface);
        if (saved != 0) {
            std::cerr << "cannot write " << path << ": " << SDL_GetError() << std::endl;
            return false;
        }
    }
    return true;
}

}  // namespace TestArt
