// Standings.cpp -- the seats ranked and their figures in words.
#include "Standings.h"

#include <algorithm>

#include "ReplayCatalogue.h"

namespace {

// The singular word only for exactly 1, so 0 gives "0 wins" and 1 gives "1 win".
std::string counted(long long n, const char* one, const char* many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// The wins, kills, bombs and power-up counts always appear, even at zero; own fire and walls
// appear only when above zero, and the time standing always comes last.
std::string rowText(const SeatTotals& t, const std::string& name)
{
    std::string text = name + ": " + counted(t.wins, "win", "wins") + ", " + counted(t.kills, "kill", "kills") + ", " +
                       counted(t.bombsLaid, "bomb", "bombs") + ", power-ups " + std::to_string(t.goodPowerUps) +
                       " good " + std::to_string(t.badPowerUps) + " bad";
    // The mishaps only when they happened.
    if (t.selfKills > 0) text += ", " + std::to_string(t.selfKills) + " in own fire";
    if (t.wallDeaths > 0) text += ", " + std::to_string(t.wallDeaths) + " under a wall";
    return text + ", " + playTimeText(t.turnsSurvived) + " standing";
}

// Ids outside 1..names.size() get an empty name, kept static so the returned reference outlives
// the call.
const std::string& nameOf(const std::vector<std::string>& names, int playerId)
{
    static const std::string nobody;
    return playerId >= 1 && playerId <= static_cast<int>(names.size()) ? names[static_cast<std::size_t>(playerId - 1)]
                                                                          : nobody;
}

}  // namespace

std::vector<StandingsRow> standingsRows(const MatchFigures& figures, const std::vector<std::string>& names)
{
    std::vector<int> order;
    for (int id = 1; id <= figures.seats(); id++) order.push_back(id);
    // Stable, so seats that tie on both wins and kills keep their seat order: seats 2 and 3 with 2
    // wins and 1 kill each stay 2 then 3.
    std::stable_sort(order.begin(), order.end(), [&figures](int a, int b) {
        const SeatTotals& x = figures.seat(a);
        const SeatTotals& y = figures.seat(b);
        if (x.wins != y.wins) return x.wins > y.wins;
        // Kills decide only between seats with equal wins.
        return x.kills > y.kills;
    });
    std::vector<StandingsRow> rows;
    for (const int id : order) rows.push_back({id, rowText(figures.seat(id), nameOf(names, id))});
    return rows;
}

std::vector<std::string> standingsTexts(const MatchFigures& figures, const std::vector<std::string>& names)
{
    std::vector<std::string> texts;
    for (const StandingsRow& row : standingsRows(figures, names)) texts.push_back(row.text);
    return texts;
}

std::string standingsTitle(bool matchOver, int winner, const std::vector<std::string>& names)
{
    if (!matchOver) return "This match so far";
    // A winner of 0 stands for a draw and is checked only once the match is over.
    if (winner == 0) return "The match is drawn";
    return nameOf(names, winner) + " wins the match";
}
