// Player.h -- the combatant steered from the keyboard.
#ifndef FUSEFIGHT_PLAYER_H
#define FUSEFIGHT_PLAYER_H

#include "Character.h"

class Player : public Character {
public:
    Player(int x1, int y1, int id);
    ~Player() override = default;

    // Walks by the direction the keyboard left; reads only the grid.
    void moveOn(GridView board, const std::vector<Item>& items, const std::vector<Explosion>& explosions,
                const std::vector<Character*>& players, const std::vector<Bomb>& bombs) override;
};

#endif
