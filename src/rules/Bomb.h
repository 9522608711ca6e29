// Bomb.h -- a bomb lying on one tile, with its fuse, blast size and owner.
#ifndef FUSEFIGHT_BOMB_H
#define FUSEFIGHT_BOMB_H

class Bomb {
public:
    // Turns between planting and the blast, counting the planting turn itself.
    static constexpr int fuseTurns = 80;

    Bomb(int x, int y, int range, int playerId);
    virtual ~Bomb() = default;

    int Getx() const;
    int Gety() const;
    int Getrange() const;
    int GetplayerId() const;
    // Turns of fuse left: the bomb goes off in the bomb phase that brings it to 0.
    int Gettimer() const;

    // Burns one turn of fuse; true exactly on the turn the fuse runs out.
    bool checkExplosion();

private:
    int x;
    int y;
    int range;  // each arm reaches range - 1 tiles beyond the bomb's own
    int timer;
    int playerId;
};

#endif
