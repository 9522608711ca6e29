// Explosion.h -- one burning tile of a blast.
#ifndef FUSEFIGHT_EXPLOSION_H
#define FUSEFIGHT_EXPLOSION_H

class Explosion {
public:
    // Explosion phases a tile burns before it goes out.
    static constexpr int burnTurns = 40;

    // playerId names whose bomb lit the fire; 0 for fire of no one's.
    Explosion(int x, int y, bool loot, int playerId = 0);
    virtual ~Explosion() = default;

    int Getx() const;
    int Gety() const;
    // True on the tile where the blast broke a wall: it may leave loot.
    bool Hasloot() const;
    int GetplayerId() const;
    // Explosion phases in which it still burns, this turn's included.
    int Gettimer() const;

    // Burns one turn; true once the fire is out (and on every later call).
    bool disappear();

private:
    int x;
    int y;
    int timer;
    bool loot;
    int playerId;
};

#endif
