// WallSpiral.cpp -- the spiral walked tile by tile.
#include "WallSpiral.h"

#include <array>
#include <utility>

namespace {

using SpiralTiles = std::array<std::pair<int, int>, WallSpiral::length>;

// Every tile of the spiral in order: up the left column, along the top row,
// down the right column, back along the bottom row, one ring further in each
// time, until every inner tile has its turn.
SpiralTiles walkSpiral()
{
    SpiralTiles tiles{};
    std::size_t visited = 0;
    int right = 1, left = 1, bottom = 1, top = 1;
    auto visit = [&](int vx, int vy) {
        if (visited < tiles.size()) tiles[visited++] = {vx, vy};
    };
    while (visited != tiles.size()) {
        for (int vy = bottom; vy <= 14 - top; vy++) visit(left, vy);
        left++;
        for (int vx = left; vx <= 14 - right; vx++) visit(vx, 14 - top);
        top++;
        for (int vy = 14 - top; vy >= bottom; vy--) visit(14 - right, vy);
        right++;
        for (int vx = 14 - right; vx >= left; vx--) visit(vx, bottom);
        bottom++;
    }
    return tiles;
}

// Worked out once, for every turn of sudden death and every decision after.
const SpiralTiles& spiralTiles()
{
    static const SpiralTiles tiles = walkSpiral();
    return tiles;
}

}  // namespace

void WallSpiral::tile(int n, int& tileX, int& tileY)
{
    const std::pair<int, int>& t = spiralTiles()[static_cast<std::size_t>(n - 1)];
    tileX = t.first;
    tileY = t.second;
}

int WallSpiral::fallenOn(GridView grid)
{
    int fallen = 0;
    for (const auto& [x, y] : spiralTiles()) {
        if (grid[x][y] != Tile::unbreakableWall) break;
        fallen++;
    }
    return fallen;
}
