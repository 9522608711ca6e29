// Catalogue.cpp -- pairs each effect the game knows with its recipe.
#include "Catalogue.h"

#include "Effects.h"
#include "SoundCue.h"
#include "Tune.h"

namespace sfxgen {

namespace {

Signal makeEffect(SoundCue::Effect effect)
{
    // The two blasts share one recipe, told apart by the chain flag, and so do the two power-ups.
    switch (effect) {
    case SoundCue::Effect::bombLaid:
        return makeBombLaid();
    case SoundCue::Effect::blast:
        return makeBlast(false);
    case SoundCue::Effect::chainBlast:
        return makeBlast(true);
    case SoundCue::Effect::powerUpGood:
        return makePowerUp(true);
    case SoundCue::Effect::powerUpBad:
        return makePowerUp(false);
    case SoundCue::Effect::combatantDown:
        return makeCombatantDown();
    case SoundCue::Effect::gameWon:
        return makeGameWon();
    case SoundCue::Effect::noWinner:
        return makeNoWinner();
    case SoundCue::Effect::suddenDeath:
        return makeSuddenDeath();
    case SoundCue::Effect::wallFall:
        return makeWallFall();
    }
    // Reached only for a value outside the enumeration; it yields a zero-length signal.
    return Signal();
}

}  // namespace

std::vector<Sound> makeAllSounds()
{
    std::vector<Sound> sounds;
    // Relies on the effects being numbered from 0 to effectCount - 1 with no gaps. The sounds
    // follow that order, with the tune appended last.
    for (int i = 0; i < SoundCue::effectCount; i++) {
        const auto effect = static_cast<SoundCue::Effect>(i);
        sounds.push_back({SoundCue::fileOf(effect), makeEffect(effect)});
    }
    sounds.push_back({SoundCue::tuneFile(), makeTune()});
    return sounds;
}

}  // namespace sfxgen
