// Effects.h -- each sound effect of the game, made from the voices.
#ifndef FUSEFIGHT_SFXGEN_EFFECTS_H
#define FUSEFIGHT_SFXGEN_EFFECTS_H

#include "Signal.h"

namespace sfxgen {

Signal makeBombLaid();
// `chain`: the fuller blast, for a turn in which fire set bombs off.
Signal makeBlast(bool chain);
Signal makePowerUp(bool good);
Signal makeCombatantDown();
Signal makeGameWon();
Signal makeNoWinner();
Signal makeSuddenDeath();
Signal makeWallFall();

}  // namespace sfxgen

#endif
