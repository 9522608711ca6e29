// ReplaySummaryMain.cpp -- prints the scripted replay's summary, the text the
// committed expected file holds, or writes it to the file named on the
// command line (the replay_expected target does so).
#include <fstream>
#include <iostream>

#include "ScriptedReplay.h"

int main(int argc, char* argv[])
{
    const std::string summary = scriptedReplaySummary(replayFirstSeed, replayGames);
    if (argc < 2) {
        std::cout << summary;
        return 0;
    }
    std::ofstream out(argv[1]);
    out << summary;
    return out ? 0 : 1;
}
