// Explosion.cpp -- the burn-down of one burning tile.
#include "Explosion.h"

Explosion::Explosion(int x, int y, bool loot) : x(x), y(y), timer(burnTurns), loot(loot) {}

int Explosion::Getx() const { return x; }
int Explosion::Gety() const { return y; }
bool Explosion::Hasloot() const { return loot; }

bool Explosion::disappear()
{
    timer--;
    return timer <= 0;
}
