// BurnForecast.cpp -- fuses, chain reactions and fire, played forward.
#include "BurnForecast.h"

#include <algorithm>

bool BurnWindow::burns() const { return last >= first; }

bool BurnWindow::burnsDuring(int from, int to) const
{
    for (int k = 0; k < spellCount; k++) {
        if (from <= spells[k].to && to >= spells[k].from) return true;
    }
    return false;
}

void BurnWindow::widen(int from, int to)
{
    first = std::min(first, from);
    last = std::max(last, to);
    Spell added{from, to};
    // Spells the new one overlaps or touches become part of it.
    int kept = 0;
    for (int k = 0; k < spellCount; k++) {
        if (spells[k].from <= added.to + 1 && spells[k].to + 1 >= added.from) {
            added.from = std::min(added.from, spells[k].from);
            added.to = std::max(added.to, spells[k].to);
        } else {
            spells[kept++] = spells[k];
        }
    }
    spellCount = kept;
    int at = spellCount;
    while (at > 0 && spells[at - 1].from > added.from) {
        spells[at] = spells[at - 1];
        at--;
    }
    spells[at] = added;
    spellCount++;
    if (spellCount > maxSpells) mergeClosestSpells();
}

void BurnWindow::mergeClosestSpells()
{
    int closest = 0;
    for (int k = 1; k + 1 < spellCount; k++) {
        if (spells[k + 1].from - spells[k].to < spells[closest + 1].from - spells[closest].to) closest = k;
    }
    spells[closest].to = spells[closest + 1].to;
    for (int k = closest + 1; k + 1 < spellCount; k++) spells[k] = spells[k + 1];
    spellCount--;
}

BurnForecast::BurnForecast(GridView grid, const std::vector<Bomb>& bombs, const std::vector<Explosion>& explosions)
{
    for (int x = 0; x < widthB; x++) {
        for (int y = 0; y < heightB; y++) tiles[x][y] = grid[x][y];
    }
    // A bomb whose fuse runs out in the bomb phase `timer - 1` turns from now
    // burns from the next explosion phase on.
    for (const Bomb& b : bombs) pending.push_back({b.Getx(), b.Gety(), b.Getrange(), b.Gettimer()});
    for (const Explosion& e : explosions) flames.push_back({e.Getx(), e.Gety(), e.Gettimer()});
    forecast();
}

BurnForecast BurnForecast::withBomb(int x, int y, int bombRange, int fuse) const
{
    BurnForecast more = *this;
    more.tiles[x][y] = Tile::bomb;
    more.pending.push_back({x, y, bombRange + 1, fuse});
    for (auto& column : more.windows) std::fill(std::begin(column), std::end(column), BurnWindow());
    more.lastTurn = -1;
    more.forecast();
    return more;
}

void BurnForecast::expectFallingWall(int x, int y, int turn)
{
    falls.push_back({x, y, turn});
    fallOn(falls.back());
}

// The window stays open to the end of time; the search looks ahead only to
// the turn the wall may fall, since every turn after looks alike.
void BurnForecast::fallOn(const FallingWall& wall)
{
    windows[wall.x][wall.y].widen(wall.turn, BurnWindow::never);
    lastTurn = std::max(lastTurn, wall.turn);
}

const BurnWindow& BurnForecast::at(int x, int y) const { return windows[x][y]; }

int BurnForecast::lastBurningTurn() const { return lastTurn; }

int BurnForecast::blastTurnAt(int x, int y) const
{
    int turn = BurnWindow::never;
    for (const PendingBomb& b : pending) {
        if (b.x == x && b.y == y) turn = std::min(turn, b.blast);
    }
    return turn;
}

// Bombs go off in the order of their blasts, earliest first, as the turns
// would bring them: each blast sets off the bombs its fire reaches sooner than
// their own fuses would, and opens the walls it breaks to the blasts after it.
void BurnForecast::forecast()
{
    for (PendingBomb& b : pending) {
        b.blast = b.fuse;
        b.done = false;
    }
    for (const Flame& f : flames) {
        burnTile(f.x, f.y, 0, f.turnsLeft - 1);
        // Fire already on a bomb's tile sets it off in this very phase.
        for (PendingBomb& b : pending) {
            if (b.x == f.x && b.y == f.y) b.blast = 0;
        }
    }
    int work[widthB][heightB];
    std::copy(&tiles[0][0], &tiles[0][0] + widthB * heightB, &work[0][0]);
    for (;;) {
        PendingBomb* next = nullptr;
        for (PendingBomb& b : pending) {
            if (!b.done && (next == nullptr || b.blast < next->blast)) next = &b;
        }
        if (next == nullptr) break;
        next->done = true;
        const PendingBomb bomb = *next;
        work[bomb.x][bomb.y] = Tile::empty;
        burnArm(work, bomb, 1, 0, 0);
        burnArm(work, bomb, -1, 0, 1);
        burnArm(work, bomb, 0, 1, 1);
        burnArm(work, bomb, 0, -1, 1);
    }
    for (const FallingWall& wall : falls) fallOn(wall);
}

// The same arm the rules burn: through floor and bombs, the first breakable
// wall included, stopping in front of an unbreakable one.
void BurnForecast::burnArm(int (&work)[widthB][heightB], const PendingBomb& bomb, int dx, int dy, int firstStep)
{
    for (int k = firstStep; k < bomb.range; k++) {
        const int tx = bomb.x + k * dx, ty = bomb.y + k * dy;
        const int tile = work[tx][ty];
        if (tile == Tile::unbreakableWall) return;
        burnTile(tx, ty, bomb.blast, bomb.blast + Explosion::burnTurns - 1);
        for (PendingBomb& other : pending) {
            if (!other.done && other.x == tx && other.y == ty) other.blast = std::min(other.blast, bomb.blast);
        }
        if (tile == Tile::breakableWall) {
            work[tx][ty] = Tile::empty;
            return;
        }
    }
}

void BurnForecast::burnTile(int x, int y, int from, int to)
{
    windows[x][y].widen(from, to);
    lastTurn = std::max(lastTurn, to);
}
