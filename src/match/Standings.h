// Standings.h -- a match's figures as the people who played it read them at
// its end: each seat in order of games won, with what it did.
#ifndef FUSEFIGHT_STANDINGS_H
#define FUSEFIGHT_STANDINGS_H

#include <string>
#include <vector>

#include "MatchFigures.h"

struct StandingsRow {
    int playerId = 0;
    // "Ana: 3 wins, 4 kills, 27 bombs, power-ups 9 good 3 bad, 1 in own fire,
    // 2:41 standing", the seat named as given.
    std::string text;
};

// Every seat of figures, the most games won first, then the most kills, then
// by seat; names holds each seat's name by playerId from 1.
std::vector<StandingsRow> standingsRows(const MatchFigures& figures, const std::vector<std::string>& names);

// The rows' words alone, in their order.
std::vector<std::string> standingsTexts(const MatchFigures& figures, const std::vector<std::string>& names);

// The standings' title: "Ana wins the match", "The match is drawn", or for a
// match that goes on, "This match so far".
std::string standingsTitle(bool matchOver, int winner, const std::vector<std::string>& names);

#endif
