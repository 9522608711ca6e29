// Character.cpp -- the combatant's common state and its walk on the grid.
#include "Character.h"

#include <algorithm>

namespace {

// The tile code under a point; truncation toward zero keeps a probe just
// below 0 on index 0. Stepping off a bomb is not clamped, so a combatant can
// end up inside the ring of walls, and its probes then reach past the arena:
// there is nothing to walk on out there, only more wall.
int tileUnder(GridView board, double px, double py)
{
    const int tx = static_cast<int>(px), ty = static_cast<int>(py);
    if (tx < 0 || tx >= widthB || ty < 0 || ty >= heightB) return Tile::unbreakableWall;
    return board[tx][ty];
}

bool isFreeUnder(GridView board, double px, double py)
{
    return tileUnder(board, px, py) == Tile::empty;
}

}  // namespace

Character::Character(int x1, int y1, int id)
{
    init(x1, y1);
    playerId = id;
}

bool Character::bodyTouchesTile(double px, double py, int tx, int ty)
{
    return tx + 1 > px && px + bodyWidth > tx && ty + 1 > py && py + bodyHeight > ty;
}

void Character::init(double x1, double y1)
{
    x = x1;
    y = y1;
    speed = 1.0;
    bombRange = 1;
    bombCapacity = 1;
    bombPlaced = 0;
    dead = false;
    plantingBomb = false;
    direction = facingDown;
    xDirection = 0.0;
    yDirection = 0.0;
}

void Character::moveCharacter(double xDir, double yDir)
{
    xDirection = 0.1 * xDir;
    yDirection = 0.1 * yDir;
}

std::string Character::GetdirectionString() const
{
    if (xDirection > 0) return "droite";
    if (xDirection < 0) return "gauche";
    if (yDirection > 0) return "haut";
    return "bas";
}

void Character::plantBomb() { plantingBomb = true; }

int Character::plantingTileX() const
{
    return std::clamp(static_cast<int>(x + 0.5), firstInnerTile, lastInnerTile);
}

int Character::plantingTileY() const
{
    return std::clamp(static_cast<int>(y + 0.2), firstInnerTile, lastInnerTile);
}

bool Character::isPlantingBomb()
{
    if (!plantingBomb) return false;
    plantingBomb = false;
    return true;
}

void Character::kill() { dead = true; }
bool Character::isDead() const { return dead; }
bool Character::isMoving() const { return xDirection != 0 || yDirection != 0; }

double Character::Getx() const { return x; }
double Character::Gety() const { return y; }
double Character::Getspeed() const { return speed; }
void Character::Setspeed(int val) { speed = val; }
int Character::GetplayerId() const { return playerId; }
int Character::GetbombCapacity() const { return bombCapacity; }
void Character::SetbombCapacity(int val) { bombCapacity = val; }
int Character::GetbombPlaced() const { return bombPlaced; }
void Character::SetbombPlaced(int val) { bombPlaced = val; }
int Character::Getrange() const { return bombRange; }
void Character::Setrange(int val) { bombRange = val; }
double Character::GetxDirection() const { return xDirection; }
double Character::GetyDirection() const { return yDirection; }
int Character::Getdirection() const { return direction; }

void Character::walk(GridView board, double stepFactor)
{
    const double nextX = x + speed * stepFactor * xDirection;
    const double nextY = y + speed * stepFactor * yDirection;
    if (overlapsBomb(board)) {
        leaveBomb(board, nextX, nextY);
    } else {
        moveClamped(board, nextX, nextY);
    }
}

// The four probe points together always cover the tile a bomb is planted on,
// so a combatant is "on" its own bomb right after planting it.
bool Character::overlapsBomb(GridView board) const
{
    return tileUnder(board, x, y) == Tile::bomb || tileUnder(board, x + 0.6, y) == Tile::bomb ||
           tileUnder(board, x, y + 0.4) == Tile::bomb ||
           tileUnder(board, x + 0.5, y + 0.4) == Tile::bomb;
}

// Stepping off a bomb: one axis at most, unclamped, first allowed row wins. A
// refused horizontal move lets a vertical one through.
void Character::leaveBomb(GridView board, double nextX, double nextY)
{
    if (xDirection > 0 && (isFreeUnder(board, x + 1, y) || isFreeUnder(board, x + 0.5, y))) {
        x = nextX;
        return;
    }
    if (xDirection < 0 && (isFreeUnder(board, x - 1, y) || isFreeUnder(board, x, y))) {
        x = nextX;
        return;
    }
    if (yDirection > 0 && (isFreeUnder(board, x, y + 1) || isFreeUnder(board, x, y + 0.5))) {
        y = nextY;
        return;
    }
    if (yDirection < 0 && (isFreeUnder(board, x, y - 1) || isFreeUnder(board, x, y))) {
        y = nextY;
        return;
    }
}

// Ordinary motion, horizontal first; the vertical probes use the x just
// stored, so a diagonal move slides along a wall.
void Character::moveClamped(GridView board, double nextX, double nextY)
{
    if (xDirection > 0 && (!isFreeUnder(board, nextX + 0.6, y) || !isFreeUnder(board, nextX + 0.6, y + 0.4))) {
        nextX = static_cast<int>(nextX) + 0.4;
    } else if (xDirection < 0 && (!isFreeUnder(board, nextX, y) || !isFreeUnder(board, nextX, y + 0.4))) {
        nextX = static_cast<int>(nextX) + 1;
    }
    x = nextX;

    if (yDirection > 0 && (!isFreeUnder(board, x + 0.5, nextY + 0.5) || !isFreeUnder(board, x, nextY + 0.5))) {
        nextY = static_cast<int>(nextY) + 0.5;
    } else if (yDirection < 0 && (!isFreeUnder(board, x + 0.5, nextY) || !isFreeUnder(board, x, nextY))) {
        nextY = static_cast<int>(nextY) + 1;
    }
    y = nextY;
}
