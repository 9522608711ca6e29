// BoardTestAccess.h -- the tests' way into a Board: lay out a hand-made arena,
// reach the lists and run one phase of a turn at a time.
#ifndef FUSEFIGHT_BOARD_TEST_ACCESS_H
#define FUSEFIGHT_BOARD_TEST_ACCESS_H

#include <vector>

#include "Board.h"

class BoardTestAccess {
public:
    using Grid = int[widthB][heightB];

    static Grid& grid(Board& b) { return b.board; }
    static std::vector<Bomb>& bombs(Board& b) { return b.bombs; }
    static std::vector<Explosion>& explosions(Board& b) { return b.explosions; }
    static std::vector<Item>& items(Board& b) { return b.items; }
    static void setTimer(Board& b, int timer) { b.timer = timer; }
    static void setAutodestruction(Board& b, int progress, int cooldown)
    {
        b.autodestructionProgress = progress;
        b.cooldownDestruction = cooldown;
    }

    static void checkPlayers(Board& b) { b.checkPlayers(); }
    static void checkExplosions(Board& b) { b.checkExplosions(); }
    static void checkBombs(Board& b) { b.checkBombs(); }
    static void autodestruction(Board& b) { b.autodestruction(); }
    static void explodeFirstBomb(Board& b) { b.explode(b.bombs.begin()); }

    // Outer ring of unbreakable walls around open floor, pillars optional.
    static void openArena(Board& b, bool withPillars = false)
    {
        for (int x = 0; x < widthB; x++) {
            for (int y = 0; y < heightB; y++) {
                const bool ring = x == 0 || y == 0 || x == widthB - 1 || y == heightB - 1;
                const bool pillar = withPillars && x % 2 == 0 && y % 2 == 0;
                b.board[x][y] = ring || pillar ? Tile::unbreakableWall : Tile::empty;
            }
        }
        b.bombs.clear();
        b.explosions.clear();
        b.items.clear();
    }

    // An item of a chosen kind, without drawing from rand().
    static Item item(int x, int y, const char* type)
    {
        Item it;
        it.x = x;
        it.y = y;
        it.type = type;
        return it;
    }
};

#endif
