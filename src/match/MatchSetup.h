// MatchSetup.h -- who takes part in a match: how many people, how many
// computer combatants, and how those combatants play.
#ifndef FUSEFIGHT_MATCH_SETUP_H
#define FUSEFIGHT_MATCH_SETUP_H

#include <string>
#include <vector>

#include "Arena.h"
#include "ComputerLevel.h"
#include "MatchLength.h"

struct MatchSetup {
    // An arena has four start corners; one combatant alone has no match.
    static constexpr int minCombatants = 2;
    static constexpr int maxCombatants = seatCount;
    // The match a plain start gives: one person against three.
    static constexpr int defaultHumans = 1;
    static constexpr int defaultAis = 3;

    int humans = defaultHumans;
    int ais = defaultAis;
    // How the computer combatants play, and the computer combatant taking
    // the seat of a person who left.
    ComputerLevel level = computerLevels().front();
    // Endless unless the player asks for an end.
    MatchLength length;

    // Why this match cannot be played, or empty when it can.
    std::string problem() const;

    // The set-up as kept between runs: "humans N", "ais M" and "level L",
    // one a line, and "length first-to 3" for a match that ends.
    std::string toText() const;
    // Reads what toText wrote, starting from the standard match. On a
    // fault, problem names it (with its line) and the result is unusable.
    static MatchSetup fromText(const std::string& text, std::string& problem);

    // Every computer combatant of the match at the chosen level.
    std::vector<ComputerLevel> aiLevels() const;

    bool operator==(const MatchSetup& other) const;
    bool operator!=(const MatchSetup& other) const;
};

#endif
