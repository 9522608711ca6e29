// GameOptions.h -- the game's command line: the match to play, or a request
// for help or the version, or the reason the line was refused.
#ifndef FUSEFIGHT_GAME_OPTIONS_H
#define FUSEFIGHT_GAME_OPTIONS_H

#include <string>
#include <vector>

#include "MatchSetup.h"
#include "NetAddress.h"

struct GameOptions {
    // The match the command line asks for, with defaults where it is silent.
    MatchSetup setup;
    // What the command line said itself: only that wins over a kept choice.
    bool countsGiven = false;
    bool levelGiven = false;
    // --first-to or --games: the match ends.
    bool lengthGiven = false;
    bool help = false;
    bool version = false;
    // Tell the match's pace on standard error when it ends.
    bool paceReport = false;
    // Where to write the match's replay; empty keeps it as the last match.
    std::string recordPath;
    // A replay to watch instead of playing a match; empty for none.
    std::string replayPath;
    // Open the match for people on other machines, on hostPort; the host
    // takes seat 1.
    bool host = false;
    int hostPort = NetAddress::defaultPort;
    // Join the match hosted there instead; host empty for none.
    NetAddress join;

    // The match to play when the player's kept choice is `kept`: the numbers
    // of combatants come from the command line if it named either of them,
    // otherwise both from the kept choice; likewise the computer level and
    // the match's length.
    MatchSetup over(const MatchSetup& kept) const;
};

// The options, or the reason they were refused (error not empty): one line
// that names the option or value at fault and what it may be.
struct ParsedGameOptions {
    GameOptions options;
    std::string error;
};

// Reads the arguments after the program name.
ParsedGameOptions parseGameOptions(const std::vector<std::string>& args);

// The text printed by --help.
std::string gameUsage(const std::string& program);
// The line after a refused command line, pointing to --help.
std::string tryHelp(const std::string& program);

#endif
