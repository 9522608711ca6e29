// Settings.h -- what the player sets in the game's settings and keeps from one
// start to the next: how loud the effects and the tune are, mute, full
// screen, combatants marked by number, and each person's name.
#ifndef FUSEFIGHT_SETTINGS_H
#define FUSEFIGHT_SETTINGS_H

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "Arena.h"

struct Settings {
    // Volumes are in per cent of the game's own mix, in steps of ten.
    static constexpr int fullVolume = 100;
    static constexpr int volumeStep = 10;
    // Longest name, in characters: it fits under its panel column.
    static constexpr std::size_t longestName = 12;

    int effectsVolume = fullVolume;
    int musicVolume = fullVolume;
    bool muted = false;
    bool fullScreen = false;
    // Each combatant carries its number, on its sprite and in the panel, so
    // that nothing is told by colour alone. Off, the designed picture shows.
    bool numberMarks = false;
    // The people's names by seat; "Player 1" and so on until they choose.
    std::array<std::string, seatCount> names = {standardName(1), standardName(2), standardName(3), standardName(4)};

    static std::string standardName(int playerId);
    const std::string& nameOf(int playerId) const;
    // The name that the player typed, as the game keeps it: spaces at either
    // end dropped, cut to longestName characters; the standard name for
    // nothing at all. Control characters are no part of a name.
    static std::string fittedName(const std::string& typed, int playerId);
    // One step up or down, within 0 to fullVolume.
    static int steppedVolume(int volume, int steps);

    // The settings file: one setting a line, such as "music-volume 70".
    std::string toText() const;
    // Applies a settings file. A line that cannot be used changes nothing
    // and gives one warning naming the file and the line; the others apply.
    std::vector<std::string> applyText(const std::string& text, const std::string& fileName);

    bool operator==(const Settings& other) const;
    bool operator!=(const Settings& other) const;
};

#endif
