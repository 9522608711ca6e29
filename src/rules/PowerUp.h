// PowerUp.h -- the kinds of power-up in one table: name, the figure each one
// changes, by how much and up to which bound, whether it helps, and how often
// a broken wall's loot gives it.
#ifndef FUSEFIGHT_POWERUP_H
#define FUSEFIGHT_POWERUP_H

#include <string>

class Character;

// One row of the table: a plain record, read-only once the table is built.
struct PowerUp {
    // The combatant figure a power-up changes.
    enum class Stat { speed, range, bombCapacity };

    static constexpr int kindCount = 6;

    // Every kind, in the order the loot draw walks through them.
    static const PowerUp* kinds();
    // The kind with this exact name, or null for a name no kind has.
    static const PowerUp* find(const std::string& name);

    // Position in kinds(), for tables kept beside this one (pictures, sounds).
    int index() const;
    // Whether taking it would move the combatant's figure: false once the
    // figure stands at the bound.
    bool wouldChange(const Character& combatant) const;
    // Moves the combatant's figure one step, unless it already stands at the
    // bound.
    void applyTo(Character& combatant) const;

    const char* name;
    Stat stat;
    // +1 or -1.
    int change;
    // The figure never goes past this value, whichever way it moves.
    int bound;
    // True for the kinds a combatant should want.
    bool good;
    // Out of 100 loot draws, how many give this kind.
    int lootShare;
};

#endif
