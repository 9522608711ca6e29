// Character.h -- what every combatant has in common: position, power-ups,
// wanted direction, planting request, and the walk that keeps it out of walls.
#ifndef FUSEFIGHT_CHARACTER_H
#define FUSEFIGHT_CHARACTER_H

#include <string>
#include <vector>

#include "Arena.h"
#include "Bomb.h"
#include "Explosion.h"
#include "Item.h"

class Character {
public:
    // Facing codes of `direction`.
    static constexpr int facingUp = 0;
    static constexpr int facingRight = 1;
    static constexpr int facingDown = 2;
    static constexpr int facingLeft = 3;
    // The body box, from the lower-left corner (x, y): what fire, power-ups
    // and tiles touch.
    static constexpr double bodyWidth = 0.4;
    static constexpr double bodyHeight = 0.5;

    // The body box with its lower-left corner at (x, y) overlaps tile
    // (tx, ty) with positive area.
    static bool bodyTouchesTile(double x, double y, int tx, int ty);

    Character(int x1, int y1, int id);
    virtual ~Character() = default;

    // One turn of this combatant's own decision and motion. It only reads the
    // grid and the lists; it changes nothing but the combatant itself.
    virtual void moveOn(GridView board, const std::vector<Item>& items,
                        const std::vector<Explosion>& explosions,
                        const std::vector<Character*>& players, const std::vector<Bomb>& bombs) = 0;

    // Per-game reset: back on its start tile, alive, with no power-up.
    void init(double x1, double y1);
    // Stores the wanted direction; the raw request is scaled by 0.1 here.
    void moveCharacter(double xDir, double yDir);
    // "droite", "gauche", "haut" or "bas": picks the sprite sheet.
    std::string GetdirectionString() const;
    void plantBomb();
    // Reading the request consumes it.
    bool isPlantingBomb();
    // The tile a bomb it lays now goes on: under the front of its body, and
    // always an inner tile, even when a step off a bomb has carried it into
    // the ring.
    int plantingTileX() const;
    int plantingTileY() const;
    void kill();
    bool isDead() const;
    bool isMoving() const;

    double Getx() const;
    double Gety() const;
    double Getspeed() const;
    void Setspeed(int val);
    int GetplayerId() const;
    int GetbombCapacity() const;
    void SetbombCapacity(int val);
    int GetbombPlaced() const;
    void SetbombPlaced(int val);
    int Getrange() const;
    void Setrange(int val);
    double GetxDirection() const;
    double GetyDirection() const;
    int Getdirection() const;

protected:
    // Moves by the wanted direction, stepFactor scaling it to tiles per turn at
    // speed 1 over 5: walls and bombs stop the move, except that a combatant
    // standing on a bomb may step off it along one axis.
    void walk(GridView board, double stepFactor);

    double x;
    double y;
    double speed;
    int direction;
    int playerId;
    int bombCapacity;
    int bombPlaced;
    int bombRange;
    double xDirection;
    double yDirection;
    bool plantingBomb;
    bool dead;

private:
    bool overlapsBomb(GridView board) const;
    void leaveBomb(GridView board, double nextX, double nextY);
    void moveClamped(GridView board, double nextX, double nextY);
};

#endif
