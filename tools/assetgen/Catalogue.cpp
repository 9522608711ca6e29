// Catalogue.cpp -- names each drawn picture after the file the game loads.
#include "Catalogue.h"

#include <utility>

#include "Blast.h"
#include "Combatants.h"
#include "PowerUps.h"
#include "Tiles.h"

namespace assetgen {

namespace {

void addFixedImages(std::vector<Asset>& assets) {
    assets.push_back({"img/case.png", FileFormat::png, drawFloor()});
    // The game loads its two walls as JPEG; they have no transparent parts to lose.
    assets.push_back({"img/murcassable.jpg", FileFormat::jpeg, drawCrate()});
    assets.push_back({"img/murblinde.jpg", FileFormat::jpeg, drawSteelBlock()});
    assets.push_back({"img/bombe.png", FileFormat::png, drawBomb()});
    assets.push_back({"img/sideexplosion.png", FileFormat::png, drawSideFlame()});
    assets.push_back({"img/straightexplosion.png", FileFormat::png, drawStraightFlame()});
    assets.push_back({"img/centerexplosion.png", FileFormat::png, drawCentreFlame()});
    assets.push_back({"img/speedUp.png", FileFormat::png, drawPowerUp(Boost::speed, Change::up)});
    assets.push_back({"img/speedDown.png", FileFormat::png, drawPowerUp(Boost::speed, Change::down)});
    assets.push_back({"img/rangeUp.png", FileFormat::png, drawPowerUp(Boost::range, Change::up)});
    assets.push_back({"img/rangeDown.png", FileFormat::png, drawPowerUp(Boost::range, Change::down)});
    assets.push_back({"img/bombUp.png", FileFormat::png, drawPowerUp(Boost::bombs, Change::up)});
    assets.push_back({"img/bombDown.png", FileFormat::png, drawPowerUp(Boost::bombs, Change::down)});
}

// The game builds each frame's name from the direction word and the step: bas0 is the standing pose.
void addWalkFrames(std::vector<Asset>& assets, int playerId) {
    struct Pose {
        const char* word;
        Facing facing;
        int step;
    };
    static const Pose poses[] = {{"bas", Facing::down, 0},    {"bas", Facing::down, 1},    {"bas", Facing::down, 2},
                                 {"haut", Facing::up, 1},     {"haut", Facing::up, 2},     {"droite", Facing::right, 1},
                                 {"droite", Facing::right, 2}, {"gauche", Facing::left, 1}, {"gauche", Facing::left, 2}};
    const std::string id = std::to_string(playerId);
    for (const Pose& pose : poses) {
        std::string path = "img/personnages/p" + id + "/p" + id + pose.word + std::to_string(pose.step) + ".png";
        assets.push_back({std::move(path), FileFormat::png, drawCombatant(playerId, pose.facing, pose.step)});
    }
}

}  // namespace

std::vector<Asset> drawAllAssets() {
    std::vector<Asset> assets;
    addFixedImages(assets);
    for (int playerId = 1; playerId <= combatantCount; ++playerId) {
        addWalkFrames(assets, playerId);
    }
    for (int playerId = 1; playerId <= combatantCount; ++playerId) {
        assets.push_back({"img/personnages/joueur" + std::to_string(playerId) + ".png", FileFormat::png, drawIcon(playerId)});
    }
    return assets;
}

}  // namespace assetgen
