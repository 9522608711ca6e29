// SoundCue.h -- the game's sound effects and its tune: their file names under
// the run directory, and which effects a turn's events call for.
#ifndef FUSEFIGHT_SOUNDCUE_H
#define FUSEFIGHT_SOUNDCUE_H

#include <vector>

#include "Event.h"

class SoundCue {
public:
    enum class Effect {
        bombLaid,
        blast,
        chainBlast,
        powerUpGood,
        powerUpBad,
        combatantDown,
        gameWon,
        noWinner,
        suddenDeath,
        wallFall
    };
    static constexpr int effectCount = 10;

    // The file of an effect, relative to the run directory ("sfx/...").
    static const char* fileOf(Effect effect);
    // The looping tune played under the match.
    static const char* tuneFile();

    // The effects a turn calls for, each at most once, the most important
    // first: one blast however many bombs went off, the fuller one when fire
    // set any of them off.
    static std::vector<Effect> effectsFor(const std::vector<Event>& events);
};

#endif
