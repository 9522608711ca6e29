// ArtTextures.h -- the game's pictures made into textures once: the arena's
// tiles, the bomb and its pulse, the flames, the power-ups, the combatants'
// icons in colour and in grey, and their walk frames as they are first drawn.
#ifndef FUSEFIGHT_ART_TEXTURES_H
#define FUSEFIGHT_ART_TEXTURES_H

#include <SDL.h>

#include <map>
#include <string>

#include "Arena.h"
#include "AssetFiles.h"
#include "AssetList.h"
#include "GameWindow.h"
#include "PowerUp.h"
#include "SdlHandles.h"

class ArtTextures {
public:
    // The flames' three shapes.
    enum class Flame { straight, side, centre };

    // Reads every fixed picture and icon, and gives the window its icon.
    // Throws a WindowError naming the file when one cannot be had.
    ArtTextures(const GameWindow& window, const AssetFiles& files);
    virtual ~ArtTextures();
    ArtTextures(const ArtTextures&) = delete;
    ArtTextures& operator=(const ArtTextures&) = delete;

    // The picture of a tile code: floor, either wall; a bomb's tile shows
    // the floor under its bomb.
    SDL_Texture* tile(int code) const;
    SDL_Texture* flame(Flame shape) const;
    SDL_Texture* powerUp(const PowerUp& kind) const;
    // One of the bomb's pulse pictures, 0 being the bomb as laid.
    SDL_Texture* bombPulse(int frame) const;
    // The panel's icon of combatant playerId (1 to seatCount).
    SDL_Texture* icon(int playerId) const;
    // The same in grey, for a combatant out of the game; null when the grey
    // copy could not be made.
    SDL_Texture* greyIcon(int playerId) const;
    // The walk frame at path, read from disk the first time it is drawn and
    // kept for the rest of the match. Throws a WindowError naming the file
    // when it cannot be had.
    SDL_Texture* walkFrame(const std::string& path) const;

private:
    // The fixed picture read from path, which must be one of them.
    SDL_Texture* fixed(const char* path) const;

    SDL_Renderer* renderer;
    const AssetFiles& files;
    // What the pictures were made into, and each by what it shows.
    TexturePtr fixedTextures[AssetList::fixedImageCount];
    TexturePtr pulseTextures[AssetList::bombPulseFrameCount];
    TexturePtr icons[seatCount];
    TexturePtr greyIcons[seatCount];
    SDL_Texture* floor = nullptr;
    SDL_Texture* breakableWall = nullptr;
    SDL_Texture* unbreakableWall = nullptr;
    SDL_Texture* flames[3] = {};
    SDL_Texture* speedUp = nullptr;
    SDL_Texture* speedDown = nullptr;
    SDL_Texture* rangeUp = nullptr;
    SDL_Texture* rangeDown = nullptr;
    SDL_Texture* bombUp = nullptr;
    SDL_Texture* bombDown = nullptr;
    // The bomb as laid, then hotter and hotter.
    SDL_Texture* pulse[AssetList::bombPulseFrameCount] = {};
    // Walk frames by path: once each has been shown, walking reads no file.
    mutable std::map<std::string, TexturePtr> walkFrames;
};

#endif
