// BurnForecast.h -- when each tile of the arena will burn, worked out from the
// fuses of the bombs lying there, the chain reactions between them and the fire
// already burning. Turns are counted from the explosion phase of the present
// turn (0) onwards: a tile "burns at t" when a combatant touching it in the
// explosion phase t turns from now dies.
#ifndef FUSEFIGHT_BURN_FORECAST_H
#define FUSEFIGHT_BURN_FORECAST_H

#include <vector>

#include "Arena.h"
#include "Bomb.h"
#include "Explosion.h"

// The turns in which one tile burns, from the first to the last, and the
// separate spells of fire in between: a tile that burns now and again when a
// bomb lying elsewhere goes off is free to cross in the quiet spell. Past
// maxSpells separate fires, the two closest are held as one.
struct BurnWindow {
    static constexpr int never = 1 << 20;
    static constexpr int maxSpells = 4;

    int first = never;
    int last = -1;

    bool burns() const;
    // True when the tile burns in some turn from `from` to `to`, both included.
    bool burnsDuring(int from, int to) const;
    void widen(int from, int to);

private:
    struct Spell {
        int from, to;
    };
    // In order of time, never overlapping or touching; one place more for the
    // spell that is merged away.
    Spell spells[maxSpells + 1] = {};
    int spellCount = 0;

    void mergeClosestSpells();
};

class BurnForecast {
public:
    // The fire to come from the bombs and flames on this arena.
    BurnForecast(GridView grid, const std::vector<Bomb>& bombs, const std::vector<Explosion>& explosions);

    // The same arena with one bomb more: `fuse` turns of fuse left and the
    // stored range of a bomb laid by a combatant of `bombRange`.
    BurnForecast withBomb(int x, int y, int bombRange, int fuse) const;

    // A wall of sudden death may fall on the tile from `turn` on: from then on
    // the tile is as deadly as fire, and for good. Kept through withBomb.
    void expectFallingWall(int x, int y, int turn);

    const BurnWindow& at(int x, int y) const;
    // The last turn any tile burns, or -1 when nothing will.
    int lastBurningTurn() const;
    // The turn the bomb on this tile goes off (fuse or chain), or never.
    int blastTurnAt(int x, int y) const;

private:
    // Where a wall of sudden death may fall, and from which turn.
    struct FallingWall {
        int x, y, turn;
    };
    // A bomb still lying: its own fuse, and the turn it will really go off.
    struct PendingBomb {
        int x, y, range, fuse;
        int blast = BurnWindow::never;
        bool done = false;
    };

    void forecast();
    void burnArm(int (&work)[widthB][heightB], const PendingBomb& bomb, int dx, int dy, int firstStep);
    void burnTile(int x, int y, int from, int to);
    void fallOn(const FallingWall& wall);

    // The arena as it lies now; blasts are played out on a copy.
    int tiles[widthB][heightB] = {};
    std::vector<PendingBomb> pending;
    // Fire burning now: tile and the turns it has left.
    struct Flame {
        int x, y, turnsLeft;
    };
    std::vector<Flame> flames;
    std::vector<FallingWall> falls;
    BurnWindow windows[widthB][heightB];
    int lastTurn = -1;
};

#endif
