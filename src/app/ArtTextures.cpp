// ArtTextures.cpp -- the game's pictures read and made into textures.
#include "ArtTextures.h"

#include <cstring>

#include "WindowError.h"

namespace {

// Prefixes of the messages that WindowError gives for pictures that fail.
constexpr const char* imagesError = "Error encountered while loading images : ";
constexpr const char* walkFrameError = "Error while loading player animation : ";
// The bomb stands for the game on the window's title bar and task bar.
constexpr const char* windowIconImage = AssetList::bombImage;
// How dark a fallen combatant's icon is against its colours.
constexpr double greyShare = 0.8;

// The icon arrays are sized by seatCount, so every combatant needs its own picture.
static_assert(AssetList::combatantCount == seatCount, "an icon for every seat");

// The picture in shades of grey, its transparency kept.
SurfacePtr greyCopy(SDL_Surface* image)
{
    // Converted to ARGB8888 so that each pixel is one Uint32. If the conversion or the lock fails,
    // the surface is returned as it is: null, or a copy still in colour.
    SurfacePtr grey(SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!grey || SDL_LockSurface(grey.get()) != 0) return grey;
    for (int y = 0; y < grey->h; y++) {
        // pitch is counted in bytes, so each row starts from a byte pointer.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(grey->pixels) + y * grey->pitch);
        for (int x = 0; x < grey->w; x++) {
            Uint8 r = 0, g = 0, b = 0, a = 0;
            SDL_GetRGBA(row[x], grey->format, &r, &g, &b, &a);
            // The usual luma weights, darkened by greyShare. For example, white (255, 255, 255)
            // becomes 204.
            const auto level = static_cast<Uint8>(greyShare * (0.299 * r + 0.587 * g + 0.114 * b));
            row[x] = SDL_MapRGBA(grey->format, level, level, level, a);
        }
    }
    SDL_UnlockSurface(grey.get());
    return grey;
}

// The texture of a picture read from path; a picture that cannot be read or
// drawn fails with message.
TexturePtr textureOf(SDL_Renderer* renderer, SDL_Surface* picture, const char* message, const std::string& path)
{
    // A picture that was not read fails with SDL's error. A texture that cannot be made from it
    // fails naming the path.
    if (picture == nullptr) throw WindowError::sdlFailed(message);
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer, picture));
    if (!texture) throw WindowError::fileFailed(message, path);
    return texture;
}

}  // namespace

ArtTextures::ArtTextures(const GameWindow& window, const AssetFiles& assetFiles)
    : renderer(window.renderer()), files(assetFiles)
{
    // Every picture is tried before any is checked, so the message names the
    // last one missing.
    constexpr int fixedCount = AssetList::fixedImageCount;
    // The surfaces live to the end of the constructor, because the window icon is set from one of
    // them.
    SurfacePtr images[fixedCount];
    for (int i = 0; i < fixedCount; i++) images[i].reset(files.loadImage(AssetList::fixedImages[i]));
    for (const SurfacePtr& image : images) {
        if (!image) throw WindowError::sdlFailed(imagesError);
    }
    for (int i = 0; i < fixedCount; i++) {
        fixedTextures[i] = textureOf(renderer, images[i].get(), imagesError, AssetList::fixedImages[i]);
    }
    // fixed() finds each texture by its path among the fixed images, and gives null for a path
    // that is not there.
    floor = fixed(AssetList::floorImage);
    breakableWall = fixed(AssetList::breakableWallImage);
    unbreakableWall = fixed(AssetList::unbreakableWallImage);
    flames[static_cast<int>(Flame::straight)] = fixed(AssetList::straightFlameImage);
    flames[static_cast<int>(Flame::side)] = fixed(AssetList::sideFlameImage);
    flames[static_cast<int>(Flame::centre)] = fixed(AssetList::centreFlameImage);
    speedUp = fixed(AssetList::speedUpImage);
    speedDown = fixed(AssetList::speedDownImage);
    rangeUp = fixed(AssetList::rangeUpImage);
    rangeDown = fixed(AssetList::rangeDownImage);
    bombUp = fixed(AssetList::bombUpImage);
    bombDown = fixed(AssetList::bombDownImage);

    // Seats count from playerId 1. A grey icon that cannot be made stays null, and drawFeedback
    // then draws no mark for that combatant.
    for (int i = 0; i < seatCount; i++) {
        const std::string path = AssetList::iconPath(i + 1);
        const SurfacePtr picture(files.loadImage(path));
        icons[i] = textureOf(renderer, picture.get(), imagesError, path);
        const SurfacePtr grey = greyCopy(picture.get());
        if (grey) greyIcons[i].reset(SDL_CreateTextureFromSurface(renderer, grey.get()));
    }

    // The pulse starts from the bomb as laid, read with the fixed pictures.
    pulse[0] = fixed(AssetList::bombPulseImages[0]);
    for (int i = 1; i < AssetList::bombPulseFrameCount; i++) {
        const char* const path = AssetList::bombPulseImages[i];
        const SurfacePtr picture(files.loadImage(path));
        pulseTextures[i] = textureOf(renderer, picture.get(), imagesError, path);
        pulse[i] = pulseTextures[i].get();
    }

    // SDL takes the icon from a surface, not a texture, so the kept images are searched for the
    // bomb's picture.
    for (int i = 0; i < fixedCount; i++) {
        if (std::strcmp(AssetList::fixedImages[i], windowIconImage) == 0) {
            SDL_SetWindowIcon(window.window(), images[i].get());
        }
    }
}

ArtTextures::~ArtTextures() = default;

// Any code other than the two walls shows floor.
SDL_Texture* ArtTextures::tile(int code) const
{
    if (code == Tile::unbreakableWall) return unbreakableWall;
    if (code == Tile::breakableWall) return breakableWall;
    return floor;
}

SDL_Texture* ArtTextures::flame(Flame shape) const { return flames[static_cast<int>(shape)]; }

SDL_Texture* ArtTextures::powerUp(const PowerUp& kind) const
{
    const bool up = kind.change > 0;
    // A bomb-capacity change leaves the switch to the last line, which also serves any other stat.
    switch (kind.stat) {
        case PowerUp::Stat::speed: return up ? speedUp : speedDown;
        case PowerUp::Stat::range: return up ? rangeUp : rangeDown;
        case PowerUp::Stat::bombCapacity: break;
    }
    return up ? bombUp : bombDown;
}

SDL_Texture* ArtTextures::bombPulse(int frame) const { return pulse[frame]; }

// playerId 1 maps to entry 0.
SDL_Texture* ArtTextures::icon(int playerId) const { return icons[playerId - 1].get(); }

SDL_Texture* ArtTextures::greyIcon(int playerId) const { return greyIcons[playerId - 1].get(); }

// Each walk frame is read on its first request and cached by path. A picture that fails throws
// before anything is cached, so a later call tries it again.
SDL_Texture* ArtTextures::walkFrame(const std::string& path) const
{
    const auto known = walkFrames.find(path);
    if (known != walkFrames.end()) return known->second.get();
    const SurfacePtr picture(files.loadImage(path));
    return walkFrames.emplace(path, textureOf(renderer, picture.get(), walkFrameError, path)).first->second.get();
}

// A linear search comparing paths as C strings.
SDL_Texture* ArtTextures::fixed(const char* path) const
{
    for (int i = 0; i < AssetList::fixedImageCount; i++) {
        if (std::strcmp(AssetList::fixedImages[i], path) == 0) return fixedTextures[i].get();
    }
    return nullptr;
}
