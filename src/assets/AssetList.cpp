// AssetList.cpp -- the names of the combatants' pictures, built from their
// number, direction and step.
#include "AssetList.h"

#include <iterator>

namespace AssetList {

namespace {

constexpr const char* combatantFolder = "img/personnages/";

}  // namespace

std::string iconPath(int playerId)
{
    // Since combatantFolder is a plain character pointer, the std::string around "joueur" is what
    // makes the + operators join text rather than add pointers.
    return combatantFolder + std::string("joueur") + std::to_string(playerId) + ".png";
}

std::string walkFramePath(int playerId, const std::string& direction, int step)
{
    const std::string id = std::to_string(playerId);
    // The id is written twice: once as the combatant's folder and once inside the file name, so
    // "p2/p2droite1.png" for combatant 2.
    return combatantFolder + std::string("p") + id + "/p" + id + direction + std::to_string(step) + ".png";
}

std::vector<std::string> everyImage()
{
    std::vector<std::string> images(std::begin(fixedImages), std::end(fixedImages));
    // Each combatant from 1 up to combatantCount inclusive adds poseCount paths, in the order of
    // poses.
    for (int playerId = 1; playerId <= combatantCount; playerId++) {
        for (const Pose& pose : poses) images.push_back(walkFramePath(playerId, pose.direction, pose.step));
    }
    for (int playerId = 1; playerId <= combatantCount; playerId++) images.push_back(iconPath(playerId));
    // Starting one past the first pulse picture skips bombImage, which fixedImages already holds,
    // so no path is listed twice.
    images.insert(images.end(), std::begin(bombPulseImages) + 1, std::end(bombPulseImages));
    return images;
}

std::vector<std::string> everySound()
{
    std::vector<std::string> sounds(std::begin(effectSounds), std::end(effectSounds));
    sounds.push_back(tuneSound);
    return sounds;
}

std::vector<std::string> everyFile()
{
    std::vector<std::string> files = everyImage();
    files.push_back(fontFile);
    for (const std::string& sound : everySound()) files.push_back(sound);
    return files;
}

}  // namespace AssetList
