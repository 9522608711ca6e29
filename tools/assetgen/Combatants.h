// Combatants.h -- the four combatants' walk frames and their score-panel icons.
#pragma once

#include "Canvas.h"

namespace assetgen {

// The size at which the game shows a combatant, so the frames are never scaled.
constexpr int combatantWidth = 33;
constexpr int combatantHeight = 52;
constexpr int iconSize = 16;
constexpr int combatantCount = 4;

enum class Facing { down, up, right, left };

// `playerId` 1..4 picks the combatant's colour; `step` is 0 standing, 1 or 2 for the two walking poses.
Canvas drawCombatant(int playerId, Facing facing, int step);
// The combatant's helmeted head, facing the viewer, for the score panel.
Canvas drawIcon(int playerId);

}  // namespace assetgen
