// SimOptions.h -- the simulator's command line: what it reads and how it
// refuses what it cannot use.
#ifndef FUSEFIGHT_SIM_OPTIONS_H
#define FUSEFIGHT_SIM_OPTIONS_H

#include <string>
#include <vector>

struct SimOptions {
    int games = 100;
    unsigned int seed = 1;
    int ais = 4;
    bool json = false;
    bool quiet = false;
    bool timing = true;
    bool help = false;
    // A recorded match to play back instead of seeded games; empty for none.
    std::string replay;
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
