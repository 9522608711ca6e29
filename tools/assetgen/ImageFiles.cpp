// ImageFiles.cpp -- saving the generated pictures with SDL2_image.
#include "ImageFiles.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include <SDL_image.h>

namespace assetgen {

namespace {

// JPEG is lossy; a high quality keeps the wall edges and rivets crisp at 40x40.
constexpr int jpegQuality = 95;

// The value is clamped, then rounded to the nearest step, so 0.5 gives 127.5, which rounds to 128.
Uint8 toByte(float channel) { return static_cast<Uint8>(std::lround(std::fmin(1.0f, std::fmax(0.0f, channel)) * 255.0f)); }

// A 24-bit surface with no alpha, for JPEG; alpha is dropped, so any clear pixel is written with
// its stored colour, which is black for a pixel that was never painted.
SDL_Surface* toOpaqueSurface(const Canvas& canvas) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, canvas.width(), canvas.height(), 24, SDL_PIXELFORMAT_RGB24);
    if (surface == nullptr) {
        return nullptr;
    }
    for (int y = 0; y < canvas.height(); ++y) {
        // Rows are addressed through pitch, since SDL may pad each row beyond 3 x width bytes.
        Uint8* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < canvas.width(); ++x) {
            const Colour& c = canvas.at(x, y);
            row[3 * x] = toByte(c.r);
            row[3 * x + 1] = toByte(c.g);
            row[3 * x + 2] = toByte(c.b);
        }
    }
    return surface;
}

bool makeFolderFor(const std::filesystem::path& file) {
    std::error_code error;
    // Creates every missing parent folder; folders that already exist are not an error.
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) {
        // The message goes through SDL_SetError so callers read it like any other SDL failure.
        SDL_SetError("cannot create %s: %s", file.parent_path().string().c_str(), error.message().c_str());
        return false;
    }
    return true;
}

}  // namespace

SDL_Surface* toSurface(const Canvas& canvas) {
    // With RGBA32 the bytes in memory are R, G, B, A, matching the writes below.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, canvas.width(), canvas.height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        return nullptr;
    }
    for (int y = 0; y < canvas.height(); ++y) {
        Uint8* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < canvas.width(); ++x) {
            const Colour& c = canvas.at(x, y);
            const Uint8 alpha = toByte(c.a);
            // Fully clear pixels carry no colour, so identical pictures always give identical bytes.
            row[4 * x] = alpha == 0 ? 0 : toByte(c.r);
            row[4 * x + 1] = alpha == 0 ? 0 : toByte(c.g);
            row[4 * x + 2] = alpha == 0 ? 0 : toByte(c.b);
            row[4 * x + 3] = alpha;
        }
    }
    return surface;
}

bool writePng(const Canvas& canvas, const std::string& file) {
    SDL_Surface* surface = toSurface(canvas);
    if (surface == nullptr) {
        return false;
    }
    const bool saved = IMG_SavePNG(surface, file.c_str()) == 0;
    // The surface is freed whether or not the save succeeded.
    SDL_FreeSurface(surface);
    return saved;
}

bool writeAsset(const Asset& asset, const std::string& runDir) {
    // asset.path is relative, so it is joined onto runDir.
    const std::filesystem::path file = std::filesystem::path(runDir) / asset.path;
    if (!makeFolderFor(file)) {
        return false;
    }
    if (asset.format == FileFormat::png) {
        return writePng(asset.image, file.string());
    }
    // Any format other than PNG is written as an opaque JPEG.
    SDL_Surface* surface = toOpaqueSurface(asset.image);
    if (surface == nullptr) {
        return false;
    }
    const bool saved = IMG_SaveJPG(surface, file.string().c_str(), jpegQuality) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace assetgen
