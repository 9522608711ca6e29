// Catalogue.cpp -- names each drawn picture after the file the game loads.
#include "Catalogue.h"

#include <utility>

#include "AssetList.h"

#include "Blast.h"
#include "Combatants.h"
#include "PowerUps.h"
#include "Tiles.h"

namespace assetgen {

namespace {

// Each entry pairs the path the game loads with a format and a freshly drawn picture; PNG keeps
// the transparency the sprites need.
void addFixedImages(std::vector<Asset>& assets) {
    assets.push_back({AssetList::floorImage, FileFormat::png, drawFloor()});
    // The game loads its two walls as JPEG; they have no transparent parts to lose.
    assets.push_back({AssetList::breakableWallImage, FileFormat::jpeg, drawCrate()});
    assets.push_back({AssetList::unbreakableWallImage, FileFormat::jpeg, drawSteelBlock()});
    assets.push_back({AssetList::bombImage, FileFormat::png, drawBomb()});
    assets.push_back({AssetList::sideFlameImage, FileFormat::png, drawSideFlame()});
    assets.push_back({AssetList::straightFlameImage, FileFormat::png, drawStraightFlame()});
    assets.push_back({AssetList::centreFlameImage, FileFormat::png, drawCentreFlame()});
    assets.push_back({AssetList::speedUpImage, FileFormat::png, drawPowerUp(Boost::speed, Change::up)});
    assets.push_back({AssetList::speedDownImage, FileFormat::png, drawPowerUp(Boost::speed, Change::down)});
    assets.push_back({AssetList::rangeUpImage, FileFormat::png, drawPowerUp(Boost::range, Change::up)});
    assets.push_back({AssetList::rangeDownImage, FileFormat::png, drawPowerUp(Boost::range, Change::down)});
    assets.push_back({AssetList::bombUpImage, FileFormat::png, drawPowerUp(Boost::bombs, Change::up)});
    assets.push_back({AssetList::bombDownImage, FileFormat::png, drawPowerUp(Boost::bombs, Change::down)});
}

// The game builds each frame's name from the direction word and the step: bas0 is the standing pose.
Facing facingOf(const std::string& direction) {
    // Any word other than haut, droite or gauche, including bas, gives Facing::down.
    if (direction == "haut") {
        return Facing::up;
    }
    if (direction == "droite") {
        return Facing::right;
    }
    return direction == "gauche" ? Facing::left : Facing::down;
}

void addWalkFrames(std::vector<Asset>& assets, int playerId) {
    for (const AssetList::Pose& pose : AssetList::poses) {
        // The path and the pose drawn come from the same direction and step, so a file's name
        // always matches its picture.
        assets.push_back({AssetList::walkFramePath(playerId, pose.direction, pose.step), FileFormat::png,
                          drawCombatant(playerId, facingOf(pose.direction), pose.step)});
    }
}

}  // namespace

// The entries are added in this order: the fixed images, every combatant's walk frames player by
// player, the icons, and finally the bomb pulse frames; ContactSheet looks pictures up by path, so
// it does not depend on this order.
std::vector<Asset> drawAllAssets() {
    std::vector<Asset> assets;
    addFixedImages(assets);
    for (int playerId = 1; playerId <= combatantCount; ++playerId) {
        addWalkFrames(assets, playerId);
    }
    for (int playerId = 1; playerId <= combatantCount; ++playerId) {
        assets.push_back({AssetList::iconPath(playerId), FileFormat::png, drawIcon(playerId)});
    }
    // Only steps 1 and up are drawn here, as drawBombPulse expects; a frame count of 4 gives steps
    // 1, 2 and 3.
    for (int step = 1; step < AssetList::bombPulseFrameCount; ++step) {
        assets.push_back({AssetList::bombPulseImages[step], FileFormat::png, drawBombPulse(step)});
    }
    return assets;
}

}  // namespace assetgen
