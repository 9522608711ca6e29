// AssetList.h -- every file the game reads at run time, named by its path under
// a data folder, with the size its pictures are drawn at: the one list the
// window, the art generator, the tests and the install share.
#ifndef FUSEFIGHT_ASSET_LIST_H
#define FUSEFIGHT_ASSET_LIST_H

#include <string>
#include <vector>

#include "Arena.h"

namespace AssetList {

struct PictureSize {
    int width;
    int height;
};

// The panel's font, at the top of a data folder.
constexpr const char* fontFile = "sans.ttf";
// Every picture lies under this folder of a data folder.
constexpr const char* imageFolder = "img";

// The arena's pieces: tiles, the bomb, the flames and the power-ups.
constexpr const char* floorImage = "img/case.png";
// The walls have no transparent parts, so they are kept as JPEG.
constexpr const char* breakableWallImage = "img/murcassable.jpg";
constexpr const char* unbreakableWallImage = "img/murblinde.jpg";
constexpr const char* bombImage = "img/bombe.png";
constexpr const char* straightFlameImage = "img/straightexplosion.png";
constexpr const char* sideFlameImage = "img/sideexplosion.png";
constexpr const char* centreFlameImage = "img/centerexplosion.png";
constexpr const char* bombDownImage = "img/bombDown.png";
constexpr const char* bombUpImage = "img/bombUp.png";
constexpr const char* rangeUpImage = "img/rangeUp.png";
constexpr const char* rangeDownImage = "img/rangeDown.png";
constexpr const char* speedDownImage = "img/speedDown.png";
constexpr const char* speedUpImage = "img/speedUp.png";

// The fixed pictures in the order the window loads them at start-up.
constexpr int fixedImageCount = 13;
constexpr const char* fixedImages[fixedImageCount] = {
    floorImage,     breakableWallImage, unbreakableWallImage, bombImage,      straightFlameImage,
    sideFlameImage, centreFlameImage,   bombDownImage,        bombUpImage,    rangeUpImage,
    rangeDownImage, speedDownImage,     speedUpImage};
constexpr PictureSize tileImageSize = {40, 40};

// A bomb's fuse pulses through these pictures, the bomb as laid first: the
// bomb glows hotter in each.
constexpr int bombPulseFrameCount = 3;
constexpr const char* bombPulseImages[bombPulseFrameCount] = {bombImage, "img/bombe-pulse1.png",
                                                              "img/bombe-pulse2.png"};

// Combatants 1 to 4 each have a walking set and a score-panel icon.
constexpr int combatantCount = seatCount;
constexpr PictureSize combatantImageSize = {33, 52};
constexpr PictureSize iconImageSize = {16, 16};

// One picture of a walking set: a direction word and a step, 0 for standing.
struct Pose {
    const char* direction;
    int step;
};
constexpr int poseCount = 9;
constexpr Pose poses[poseCount] = {{"bas", 0},    {"bas", 1},    {"bas", 2},      {"haut", 1},     {"haut", 2},
                                   {"droite", 1}, {"droite", 2}, {"gauche", 1}, {"gauche", 2}};

// The sounds, made by the sound generator into this folder of a data folder.
constexpr const char* soundFolder = "sfx";
constexpr const char* bombLaidSound = "sfx/bomb-laid.wav";
constexpr const char* blastSound = "sfx/blast.wav";
constexpr const char* chainBlastSound = "sfx/chain-blast.wav";
constexpr const char* powerUpGoodSound = "sfx/power-up-good.wav";
constexpr const char* powerUpBadSound = "sfx/power-up-bad.wav";
constexpr const char* combatantDownSound = "sfx/down.wav";
constexpr const char* gameWonSound = "sfx/game-won.wav";
constexpr const char* noWinnerSound = "sfx/no-winner.wav";
constexpr const char* suddenDeathSound = "sfx/sudden-death.wav";
constexpr const char* wallFallSound = "sfx/wall-fall.wav";
// The short tune looped quietly under the match.
constexpr const char* tuneSound = "sfx/tune.wav";
constexpr int effectSoundCount = 10;
constexpr const char* effectSounds[effectSoundCount] = {
    bombLaidSound,      blastSound,   chainBlastSound, powerUpGoodSound,  powerUpBadSound,
    combatantDownSound, gameWonSound, noWinnerSound,   suddenDeathSound, wallFallSound};

// A picture wider or taller than this is no picture of the game's: refused
// before it is decoded, since a huge one would exhaust the memory.
constexpr int largestImageSide = 4096;

// "img/personnages/joueur3.png" for combatant 3.
std::string iconPath(int playerId);
// "img/personnages/p2/p2droite1.png" for combatant 2 walking right, first step.
std::string walkFramePath(int playerId, const std::string& direction, int step);
// Every picture: the fixed ones, then each combatant's walking set, then the
// icons, then the bomb's pulse beyond its first picture.
std::vector<std::string> everyImage();
// Every sound: the effects, then the tune.
std::vector<std::string> everySound();
// Every picture, the font and every sound.
std::vector<std::string> everyFile();

}  // namespace AssetList

#endif
