// MatchSetup.cpp -- the limits of a match's set-up.
#include "MatchSetup.h"

#include <sstream>

#include "UserFile.h"

// Checks a set-up against the combatant limits, writes it as name-value lines, reads those lines
// back, and expands the computer seats into one level each. fromText starts from the defaults, so
// missing lines keep their default values. It stops at the first fault, and a clean read is still
// checked by problem(). An endless length writes no line, and reads back as endless when the line
// is missing.
std::string MatchSetup::problem() const
{
    // Each count is checked alone before the sum, so -1 people with 3 computers is refused as -1
    // rather than passing as 2 combatants.
    if (humans < 0 || humans > maxCombatants) {
        return "a match has 0 to " + std::to_string(maxCombatants) + " people, not " + std::to_string(humans);
    }
    if (ais < 0 || ais > maxCombatants) {
        return "a match has 0 to " + std::to_string(maxCombatants) + " computer combatants, not " +
               std::to_string(ais);
    }
    const int combatants = humans + ais;
    if (combatants < minCombatants || combatants > maxCombatants) {
        return std::to_string(humans) + (humans == 1 ? " person" : " people") + " and " + std::to_string(ais) +
               " computer combatant" + (ais == 1 ? "" : "s") + " make " + std::to_string(combatants) +
               " combatant" + (combatants == 1 ? "" : "s") + "; a match has " + std::to_string(minCombatants) +
               " to " + std::to_string(maxCombatants);
    }
    return {};
}

std::string MatchSetup::toText() const
{
    std::string text =
        "humans " + std::to_string(humans) + "\nais " + std::to_string(ais) + "\nlevel " + computerLevelName(level) + "\n";
    // An endless match is kept as it always was.
    if (!length.isEndless()) text += "length " + length.words() + "\n";
    return text;
}

MatchSetup MatchSetup::fromText(const std::string& text, std::string& problem)
{
    MatchSetup setup;
    problem.clear();
    std::istringstream lines(text);
    std::string line;
    // Stops once problem is set, so only the first fault is named. Blank lines still advance
    // number, so faults name the text's own line.
    for (int number = 1; std::getline(lines, line) && problem.empty(); number++) {
        std::istringstream words(line);
        std::string name, value, extra;
        if (!(words >> name)) continue;
        if (name == "length") {
            std::string kind, count;
            words >> kind >> count;
            // A fourth word is refused before fromWords. A missing kind or count arrives empty,
            // and fromWords refuses it unless the kind is endless.
            const std::string fault = words >> extra ? "too many words" : MatchLength::fromWords(kind, count, setup.length);
            if (!fault.empty()) problem = "line " + std::to_string(number) + ": " + fault;
            continue;
        }
        // Exactly one word must follow the name: "humans" alone, or "humans 2 3", is not
        // understood.
        const bool oneValue = static_cast<bool>(words >> value) && !(words >> extra);
        std::size_t used = 0;
        const auto count = [&](int& out) {
            try {
                // used must cover the whole word, so "3x" stops at 1 and is refused. "-2" is read
                // here and refused later by problem().
                out = std::stoi(value, &used);
            } catch (const std::exception&) {
                used = 0;
            }
            return used > 0 && used == value.size();
        };
        bool understood = oneValue;
        if (understood && name == "humans") {
            understood = count(setup.humans);
        } else if (understood && name == "ais") {
            understood = count(setup.ais);
        } else if (understood && name == "level") {
            // An unknown level ends the read at once with its own message, without the line
            // number.
            if (!findComputerLevel(value, setup.level)) {
                problem = "no computer level is called " + quotedText(value);
                break;
            }
        } else {
            understood = false;
        }
        if (!understood) problem = "line " + std::to_string(number) + " is not understood: " + quotedText(line);
    }
    if (problem.empty()) problem = setup.problem();
    return setup;
}

std::vector<ComputerLevel> MatchSetup::aiLevels() const
{
    // A negative ais gives an empty list rather than a huge size.
    return std::vector<ComputerLevel>(static_cast<std::size_t>(ais < 0 ? 0 : ais), level);
}

bool MatchSetup::operator==(const MatchSetup& other) const
{
    return humans == other.humans && ais == other.ais && level == other.level && length == other.length;
}

bool MatchSetup::operator!=(const MatchSetup& other) const { return !(*this == other); }
