// SimOptions.h -- the simulator's command line: what it reads and how it
// refuses what it cannot use.
#ifndef FUSEFIGHT_SIM_OPTIONS_H
#define FUSEFIGHT_SIM_OPTIONS_H

#include <string>
#include <vector>

#include "ComputerLevel.h"

// Who plays in one seat: a computer combatant at its level, or a keyboard
// combatant that nobody steers and that so never moves nor lays a bomb.
struct SimSeat {
    bool idle = false;
    ComputerLevel level = ComputerLevel::classic;

    std::string name() const;
    bool operator==(const SimSeat& other) const;
};

// Games a pair of levels plays at most in a ladder, unless --games says.
constexpr int defaultLadderGames = 1200;

struct SimOptions {
    int games = 100;
    unsigned int seed = 1;
    // In seat order: playerId 1 first. Idle seats come first, as the keyboard
    // combatants do in the game.
    std::vector<SimSeat> seats = std::vector<SimSeat>(4);
    bool json = false;
    bool quiet = false;
    bool timing = true;
    bool help = false;
    // A recorded match to play back instead of seeded games; empty for none.
    std::string replay;
    // The levels played against each other instead, at most `games` games a
    // pair when --games says so.
    bool ladder = false;
    bool gamesGiven = false;
    // A match that ends once a seat has won this many games (within `games`
    // at most); 0 plays every game.
    int firstTo = 0;
};

// The options, or the reason they were refused (error not empty).
struct ParsedOptions {
    SimOptions options;
    std::string error;
};

// Reads the arguments after the program name.
ParsedOptions parseSimOptions(const std::vector<std::string>& args);

// The text printed by --help and after a refused command line.
std::string simUsage(const std::string& program);

#endif
