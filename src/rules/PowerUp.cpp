// PowerUp.cpp -- the table of power-up kinds and the effect of taking one.
#include "PowerUp.h"

#include "Character.h"

namespace {

// Shares of the loot: good kinds are a little more frequent than bad ones.
// The order is the order of the draw's thresholds (19, 39, 59, 72, 85, 100).
const PowerUp table[PowerUp::kindCount] = {
    {"speedUp", PowerUp::Stat::speed, +1, 5, true, 19},
    {"bombUp", PowerUp::Stat::bombCapacity, +1, 8, true, 20},
    {"rangeUp", PowerUp::Stat::range, +1, 10, true, 20},
    {"rangeDown", PowerUp::Stat::range, -1, 1, false, 13},
    {"speedDown", PowerUp::Stat::speed, -1, 1, false, 13},
    {"bombDown", PowerUp::Stat::bombCapacity, -1, 1, false, 15},
};

// Room left before the bound in the direction of the change.
bool canMove(double value, const PowerUp& kind)
{
    return kind.change > 0 ? value < kind.bound : value > kind.bound;
}

// The figure of the combatant a power-up of this stat changes.
double figureOf(const Character& combatant, PowerUp::Stat stat)
{
    switch (stat) {
    case PowerUp::Stat::speed:
        return combatant.Getspeed();
    case PowerUp::Stat::range:
        return combatant.Getrange();
    case PowerUp::Stat::bombCapacity:
        return combatant.GetbombCapacity();
    }
    return 0;
}

}  // namespace

const PowerUp* PowerUp::kinds() { return table; }

const PowerUp* PowerUp::find(const std::string& name)
{
    for (const PowerUp& kind : table) {
        if (name == kind.name) return &kind;
    }
    return nullptr;
}

int PowerUp::index() const { return static_cast<int>(this - table); }

bool PowerUp::wouldChange(const Character& combatant) const { return canMove(figureOf(combatant, stat), *this); }

void PowerUp::applyTo(Character& combatant) const
{
    if (!wouldChange(combatant)) return;
    switch (stat) {
    case Stat::speed:
        combatant.Setspeed(static_cast<int>(combatant.Getspeed() + change));
        break;
    case Stat::range:
        combatant.Setrange(combatant.Getrange() + change);
        break;
    case Stat::bombCapacity:
        combatant.SetbombCapacity(combatant.GetbombCapacity() + change);
        break;
    }
}
