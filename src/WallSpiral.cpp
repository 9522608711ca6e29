// WallSpiral.cpp -- the spiral walked tile by tile.
#include "WallSpiral.h"

#include <array>
#include <utility>

namespace {

// Every tile of the spiral in order, worked out once.
const std::array<std::pair<int, int>, WallSpiral::length>& spiralTiles()
{
    // Computed once, on first use: every tile's coordinates for the spiral, filled in by asking
    // tile() for each place in turn.
    static const std::array<std::pair<int, int>, WallSpiral::length> tiles = [] {
        std::array<std::pair<int, int>, WallSpiral::length> all{};
        // n counts from 1, so tile n is kept at index n - 1.
        for (int n = 1; n <= WallSpiral::length; n++) {
            WallSpiral::tile(n, all[static_cast<std::size_t>(n - 1)].first, all[static_cast<std::size_t>(n - 1)].second);
        }
        return all;
    }();
    return tiles;
}

}  // namespace

// Walks the rings inside the 15 by 15 border, from the outside in: up the left column, right along
// the top, down the right column and left along the bottom, each ring one tile smaller. The nth
// tile visited is returned. For example, n = 1 gives (1, 1), n = 13 gives (1, 13) and n = 14 gives
// (2, 13).
void WallSpiral::tile(int n, int& tileX, int& tileY)
{
    int right = 1, left = 1, bottom = 1, top = 1;
    int destroyed = 0;
    auto visit = [&](int vx, int vy) {
        // Once the nth tile is found, the rest of the pass still runs but counts nothing.
        if (destroyed < n) {
            destroyed++;
            if (destroyed == n) {
                tileX = vx;
                tileY = vy;
            }
        }
    };
    // Each pass covers one full ring, so the loop ends after the ring that holds tile n.
    while (destroyed != n) {
        for (int vy = bottom; vy <= 14 - top; vy++) visit(left, vy);
        left++;
        for (int vx = left; vx <= 14 - right; vx++) visit(vx, 14 - top);
        top++;
        for (int vy = 14 - top; vy >= bottom; vy--) visit(14 - right, vy);
        right++;
        for (int vx = 14 - right; vx >= left; vx--) visit(vx, bottom);
        bottom++;
    }
}

// Counts how many tiles from the start of the spiral are already unbreakable walls. It stops at
// the first tile that is not, so a wall further along the spiral does not count.
int WallSpiral::fallenOn(GridView grid)
{
    int fallen = 0;
    for (const auto& [x, y] : spiralTiles()) {
        if (grid[x][y] != Tile::unbreakableWall) break;
        fallen++;
    }
    return fallen;
}
