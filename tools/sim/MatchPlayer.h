// MatchPlayer.h -- plays whole games of computer combatants from a seed, with
// nothing drawn and nothing printed.
#ifndef FUSEFIGHT_MATCH_PLAYER_H
#define FUSEFIGHT_MATCH_PLAYER_H

#include <streambuf>
#include <vector>

#include "GameTally.h"
#include "Match.h"

// What one game came to.
struct GameResult {
    unsigned int seed = 0;
    // playerId of the survivor, or 0 when the last ones fell together.
    int winner = 0;
    int turns = 0;
    // The game clock ran out and walls began to fall.
    bool suddenDeath = false;
    // What each seat did, by playerId from 1.
    std::vector<SeatRecord> seats;
};

// The seed of game k of a run that starts at base: consecutive, wrapping
// round from the largest seed to 1 (0 plays the same game as 1), so that each
// game can be played again on its own.
unsigned int gameSeed(unsigned int base, int k);

// Seeds rand(), lays out a new arena in match and plays turns until the game
// is over. Every draw of the rules comes from rand(), so the seed alone
// decides the game whatever the match played before.
GameResult playSeededGame(Match& match, unsigned int seed);

// Swallows everything written to std::cout while it lives: the computer
// combatants' trace lines would otherwise drown the results and slow the run.
class SilencedOutput {
public:
    SilencedOutput();
    ~SilencedOutput();
    SilencedOutput(const SilencedOutput&) = delete;
    SilencedOutput& operator=(const SilencedOutput&) = delete;

private:
    class NullBuffer : public std::streambuf {
    protected:
        int_type overflow(int_type c) override;
        std::streamsize xsputn(const char* s, std::streamsize n) override;
    };

    NullBuffer sink;
    std::streambuf* saved;
};

#endif
