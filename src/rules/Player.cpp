// Player.cpp -- keyboard-driven motion.
#include "Player.h"

namespace {
// The keyboard's wanted components are 0.01 once stored, so 5 makes a step of
// 0.05 tiles per turn at speed 1, the same pace as a computer combatant.
constexpr double humanStepFactor = 5;
}  // namespace

Player::Player(int x1, int y1, int id) : Character(x1, y1, id) {}

void Player::moveOn(GridView board, const std::vector<Item>&, const std::vector<Explosion>&,
                    const std::vector<Character*>&, const std::vector<Bomb>&)
{
    walk(board, humanStepFactor);
}
