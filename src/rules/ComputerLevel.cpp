// ComputerLevel.cpp -- level names.
#include "ComputerLevel.h"

const std::vector<ComputerLevel>& computerLevels()
{
    static const std::vector<ComputerLevel> levels = {ComputerLevel::classic, ComputerLevel::sharp};
    return levels;
}

std::string computerLevelName(ComputerLevel level)
{
    switch (level) {
    case ComputerLevel::sharp: return "sharp";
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

ComputerLevel computerLevelNamed(const std::string& name)
{
    ComputerLevel level = computerLevels().front();
    findComputerLevel(name, level);
    return level;
}
