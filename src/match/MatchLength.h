// MatchLength.h -- when a match ends: never, as a plain match goes on keeping
// the scores; once a combatant has won so many games; or after so many games.
#ifndef FUSEFIGHT_MATCH_LENGTH_H
#define FUSEFIGHT_MATCH_LENGTH_H

#include <string>
#include <vector>

#include "MatchFigures.h"

struct MatchLength {
    enum class Kind { endless, firstTo, games };
    // A match of more games than this is as good as endless.
    static constexpr int mostGames = 99;

    Kind kind = Kind::endless;
    // The wins of firstTo, the games of games; 0 when endless.
    int count = 0;

    static MatchLength firstTo(int wins);
    static MatchLength games(int games);
    // The lengths the menu steps through, endless first.
    static const std::vector<MatchLength>& offered();

    bool isEndless() const;
    // Whether a match whose finished games add up to figures is over.
    bool isReached(const MatchFigures& figures) const;
    // As the menu says it: "endless", "first to 3", "5 games".
    std::string text() const;
    // As files keep it after their "length" word: "first-to 3", "games 5".
    std::string words() const;
    // Reads what words() wrote: the kind, then the count; empty when it can
    // be used, else why not.
    static std::string fromWords(const std::string& kind, const std::string& count, MatchLength& length);

    bool operator==(const MatchLength& other) const;
    bool operator!=(const MatchLength& other) const;
};

// The playerId that won the match, by most games won; 0 when two or more
// share the most, or nobody has won a game.
int matchWinner(const MatchFigures& figures);

#endif
