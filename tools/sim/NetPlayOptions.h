// NetPlayOptions.h -- the simulator's command line for a match across
// machines: hosting or joining one, with a scripted or idle seat.
#ifndef FUSEFIGHT_NET_PLAY_OPTIONS_H
#define FUSEFIGHT_NET_PLAY_OPTIONS_H

#include <string>
#include <vector>

#include "MatchSetup.h"
#include "NetAddress.h"

struct NetPlayOptions {
    bool host = false;
    // The host's port (0: any free one, said on the first line) or where to join.
    NetAddress address;
    MatchSetup setup;
    unsigned int seed = 1;
    long long turns = 3000;
    // What this seat does: "busy" walks and lays bombs by a fixed script,
    // "idle" stands still.
    bool busy = true;
    // Leave the match after this turn; 0 plays every turn.
    long long leaveAfter = 0;
    // Milliseconds the host waits for people before starting with the seats
    // taken; 0 waits for every seat.
    int startAfter = 0;
    // Milliseconds per turn at the most; 0 plays as fast as the turns arrive.
    int pace = 0;
    std::string recordPath;
};

struct ParsedNetPlayOptions {
    NetPlayOptions options;
    std::string error;
};

// Whether the arguments ask for a match across machines at all.
bool asksForNetPlay(const std::vector<std::string>& args);
ParsedNetPlayOptions parseNetPlayOptions(const std::vector<std::string>& args);
std::string netPlayUsage(const std::string& program);

#endif
