// Combatants.h -- the four combatants' walk frames and their score-panel icons.
#pragma once

#include "AssetList.h"
#include "Canvas.h"

namespace assetgen {

// The size at which the game shows a combatant, so the frames are never scaled.
constexpr int combatantWidth = AssetList::combatantImageSize.width;
constexpr int combatantHeight = AssetList::combatantImageSize.height;
constexpr int iconSize = AssetList::iconImageSize.width;
constexpr int combatantCount = AssetList::combatantCount;

enum class Facing { down, up, right, left };

// `playerId` 1..4 picks the combatant's colour; `step` is 0 standing, 1 or 2 for the two walking poses.
Canvas drawCombatant(int playerId, Facing facing, int step);
// The combatant's helmeted head, facing the viewer, for the score panel.
Canvas drawIcon(int playerId);

}  // namespace assetgen
