// ComputerLevel.cpp -- level names.
#include "ComputerLevel.h"

const std::vector<ComputerLevel>& computerLevels()
{
    // Built once, on the first call; its order decides the default (the front) and the numbers
    // that computerLevelNumber and findComputerLevel(int) use.
    static const std::vector<ComputerLevel> levels = {ComputerLevel::classic, ComputerLevel::sharp};
    return levels;
}

std::string computerLevelName(ComputerLevel level)
{
    switch (level) {
    case ComputerLevel::sharp: return "sharp";
    // Classic breaks to the shared return below, so any value not matched above also yields
    // "classic".
    case ComputerLevel::classic: break;
    }
    return "classic";
}

bool findComputerLevel(const std::string& name, ComputerLevel& level)
{
    for (ComputerLevel l : computerLevels()) {
        if (computerLevelName(l) == name) {
            level = l;
            return true;
        }
    }
    return false;
}

std::string computerLevelList()
{
    std::string names;
    // The separator goes in only before the second and later names.
    for (ComputerLevel level : computerLevels()) names += (names.empty() ? "" : ", ") + computerLevelName(level);
    return names;
}

int computerLevelNumber(ComputerLevel level)
{
    const std::vector<ComputerLevel>& levels = computerLevels();
    for (std::size_t k = 0; k < levels.size(); k++) {
        if (levels[k] == level) return static_cast<int>(k);
    }
    // Falls back to place 0, the default, when the level isn't listed.
    return 0;
}

bool findComputerLevel(int number, ComputerLevel& level)
{
    if (number < 0 || number >= static_cast<int>(computerLevels().size())) return false;
    level = computerLevels()[static_cast<std::size_t>(number)];
    return true;
}

ComputerLevel computerLevelNamed(const std::string& name)
{
    // Starts at the default, so a failed lookup, which leaves level alone, returns it.
    ComputerLevel level = computerLevels().front();
    findComputerLevel(name, level);
    return level;
}
