// MatchLength.cpp -- the end of a match, and who won it.
#include "MatchLength.h"

#include "UserFile.h"

namespace {

// Builds the three kinds of length and decides from a MatchFigures whether a match is over. It
// also writes a length as menu text or as file words, and reads those words back through
// fromWords. firstToWord and gamesWord are shared by words() and fromWords, so what one writes the
// other reads. matchWinner picks the winner from the same figures.
constexpr const char* firstToWord = "first-to";
constexpr const char* gamesWord = "games";

}  // namespace

MatchLength MatchLength::firstTo(int wins) { return {Kind::firstTo, wins}; }

MatchLength MatchLength::games(int games) { return {Kind::games, games}; }

const std::vector<MatchLength>& MatchLength::offered()
{
    // Built once, on the first call; the default MatchLength() is endless, so the menu starts
    // there.
    static const std::vector<MatchLength> lengths = {MatchLength(), firstTo(3), firstTo(5), firstTo(10), games(5),
                                                     games(10)};
    return lengths;
}

bool MatchLength::isEndless() const { return kind == Kind::endless; }

bool MatchLength::isReached(const MatchFigures& figures) const
{
    switch (kind) {
        case Kind::endless: return false;
        case Kind::games: return figures.games() >= count;
        case Kind::firstTo:
            for (int id = 1; id <= figures.seats(); id++) {
                // Any one seat reaching count ends the match: with count 3, wins of 2, 3, 0 and 1
                // end it at seat 2.
                if (figures.seat(id).wins >= count) return true;
            }
            return false;
    }
    return false;
}

std::string MatchLength::text() const
{
    switch (kind) {
        case Kind::endless: return "endless";
        case Kind::firstTo: return "first to " + std::to_string(count);
        case Kind::games: return std::to_string(count) + (count == 1 ? " game" : " games");
    }
    return {};
}

std::string MatchLength::words() const
{
    switch (kind) {
        case Kind::endless: return "endless";
        case Kind::firstTo: return std::string(firstToWord) + " " + std::to_string(count);
        case Kind::games: return std::string(gamesWord) + " " + std::to_string(count);
    }
    return {};
}

std::string MatchLength::fromWords(const std::string& kind, const std::string& count, MatchLength& length)
{
    if (kind == "endless" && count.empty()) {
        length = MatchLength();
        return {};
    }
    if (kind != firstToWord && kind != gamesWord) {
        return "a match's length is endless, first-to N or games N, not " + quotedText(kind);
    }
    int number = 0;
    for (const char c : count) {
        // number is checked before each step, so it never passes 999: once above mostGames, the
        // next digit is refused.
        if (c < '0' || c > '9' || number > mostGames) return "not a number of games: " + quotedText(count);
        number = number * 10 + (c - '0');
    }
    // Catches what the digit loop lets through: an empty count, 0, and three-digit counts such as
    // 100. Leading zeros pass, so "007" reads as 7.
    if (count.empty() || number < 1 || number > mostGames) {
        return "a match's length counts 1 to " + std::to_string(mostGames) + " games, not " + quotedText(count);
    }
    length = kind == firstToWord ? firstTo(number) : games(number);
    return {};
}

bool MatchLength::operator==(const MatchLength& other) const { return kind == other.kind && count == other.count; }

bool MatchLength::operator!=(const MatchLength& other) const { return !(*this == other); }

int matchWinner(const MatchFigures& figures)
{
    int winner = 0;
    int most = 0;
    bool shared = false;
    for (int id = 1; id <= figures.seats(); id++) {
        const int wins = figures.seat(id).wins;
        // Strictly greater keeps the first seat to reach most and clears shared; a later equal
        // count only marks it shared. Wins 3, 5, 5 give seat 2, shared, so 0.
        if (wins > most) {
            winner = id;
            most = wins;
            shared = false;
        } else if (wins == most && wins > 0) {
            shared = true;
        }
    }
    return shared ? 0 : winner;
}
