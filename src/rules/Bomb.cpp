// Bomb.cpp -- the fuse of a bomb.
#include "Bomb.h"

Bomb::Bomb(int x, int y, int range, int playerId)
    : x(x), y(y), range(range), timer(fuseTurns), playerId(playerId) {}

int Bomb::Getx() const { return x; }
int Bomb::Gety() const { return y; }
int Bomb::Getrange() const { return range; }
int Bomb::GetplayerId() const { return playerId; }

bool Bomb::checkExplosion()
{
    // Decrements first, so a new bomb (timer 80) returns true on its 80th call; later calls push
    // timer below zero without returning true again.
    timer--;
    return timer == 0;
}

int Bomb::Gettimer() const { return timer; }
