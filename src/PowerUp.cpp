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

void PowerUp::applyTo(Character& combatant) const
{
    switch (stat) {
    case Stat::speed:
        if (canMove(combatant.Getspeed(), *this)) combatant.Setspeed(static_cast<int>(combatant.Getspeed() + change));
        break;
    case Stat::range:
        if (canMove(combatant.Getrange(), *this)) combatant.Setrange(combatant.Getrange() + change);
        break;
    case Stat::bombCapacity:
        if (canMove(combatant.GetbombCapacity(), *this)) {
            combatant.SetbombCapacity(combatant.GetbombCapacity() + change);
        }
        break;
    }
}
