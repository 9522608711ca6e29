// Explosion.cpp -- the burn-down of one burning tile.
#include "Explosion.h"

// The timer starts at burnTurns, so with 40 the 40th call to disappear() brings it to 0 and first
// reports the fire out.
Explosion::Explosion(int x, int y, bool loot, int playerId)
    : x(x), y(y), timer(burnTurns), loot(loot), playerId(playerId)
{
}

int Explosion::Getx() const { return x; }
int Explosion::Gety() const { return y; }
bool Explosion::Hasloot() const { return loot; }
int Explosion::GetplayerId() const { return playerId; }

bool Explosion::disappear()
{
    // Later calls keep lowering the timer below zero, so the result stays true.
    timer--;
    return timer <= 0;
}

int Explosion::Gettimer() const { return timer; }
