// MatchSetup.cpp -- the limits of a match's set-up.
#include "MatchSetup.h"

// Returns an empty string for a valid set-up, otherwise the message of the first check that fails:
// the count of people, then computer combatants, then their sum, then the level. For example, if
// minCombatants is 2, one person and no computer combatants give "1 person and 0 computer
// combatants make 1 combatant; a match has 2 to …".
std::string MatchSetup::problem() const
{
    if (humans < 0 || humans > maxCombatants) {
        return "a match has 0 to " + std::to_string(maxCombatants) + " people, not " + std::to_string(humans);
    }
    if (ais < 0 || ais > maxCombatants) {
        return "a match has 0 to " + std::to_string(maxCombatants) + " computer combatants, not " +
               std::to_string(ais);
    }
    // Both parts are already bounded by maxCombatants here, so their sum cannot overflow.
    const int combatants = humans + ais;
    if (combatants < minCombatants || combatants > maxCombatants) {
        return std::to_string(humans) + (humans == 1 ? " person" : " people") + " and " + std::to_string(ais) +
               " computer combatant" + (ais == 1 ? "" : "s") + " make " + std::to_string(combatants) +
               " combatant" + (combatants == 1 ? "" : "s") + "; a match has " + std::to_string(minCombatants) +
               " to " + std::to_string(maxCombatants);
    }
    // The level must equal one of computerLevels() exactly, letter for letter and case included.
    if (!isComputerLevel(level)) return "no computer level is called '" + level + "'";
    return {};
}

const std::vector<std::string>& MatchSetup::computerLevels()
{
    // Built on the first call and shared by every later one.
    static const std::vector<std::string> levels = {"classic"};
    return levels;
}

bool MatchSetup::isComputerLevel(const std::string& name)
{
    // A linear scan with exact string comparison.
    for (const std::string& level : computerLevels()) {
        if (level == name) return true;
    }
    return false;
}

bool MatchSetup::operator==(const MatchSetup& other) const
{
    // Two set-ups are equal only when people, computer combatants and level all match.
    return humans == other.humans && ais == other.ais && level == other.level;
}

bool MatchSetup::operator!=(const MatchSetup& other) const { return !(*this == other); }
