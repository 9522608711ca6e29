// ComputerLevel.h -- the levels of play a computer combatant can be given, and
// their names as players type them.
#ifndef FUSEFIGHT_COMPUTER_LEVEL_H
#define FUSEFIGHT_COMPUTER_LEVEL_H

#include <string>
#include <vector>

enum class ComputerLevel {
    // The computer combatant the game has always had.
    classic,
    // Foresees the fire, never walks into it, and hunts.
    sharp,
};

// Every level, the default first.
const std::vector<ComputerLevel>& computerLevels();
std::string computerLevelName(ComputerLevel level);
// False, leaving level alone, when no level has this name.
bool findComputerLevel(const std::string& name, ComputerLevel& level);
// The level of this name, or the default when none has it.
ComputerLevel computerLevelNamed(const std::string& name);
// Every level's name, weakest first, as a list to show: "classic, sharp".
std::string computerLevelList();
// The level's place in computerLevels(), as a match across machines sends it.
int computerLevelNumber(ComputerLevel level);
// False, leaving level alone, when no level has this place.
bool findComputerLevel(int number, ComputerLevel& level);

#endif
