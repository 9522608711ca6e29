// Intelligence.cpp -- the computer combatant's map, waypoint search and decision.
#include "Intelligence.h"

#include <algorithm>
#include <iostream>

#include "PowerUp.h"

namespace {

// Computer combatants hold wanted components ten times those of the keyboard,
// so half a tile scales them to the same pace, 0.05 tiles a turn at speed 1.
constexpr double aiStepFactor = 0.5;

// The four directions, always in this order: up, down, right, left
// (row + 1, row - 1, column + 1, column - 1).
constexpr int dRow[4] = {1, -1, 0, 0};
constexpr int dCol[4] = {0, 0, 1, -1};

bool isWallCode(int code)
{
    return code == Intelligence::breakableWallCell || code == Intelligence::unbreakableWallCell;
}
// Cells a combatant can stand on without getting hurt: the free ones, rated or
// not.
bool isPassable(int code) { return code >= Intelligence::freeCell; }
// Neither a bomb nor in a bomb's line; fire and walls count as out of it.
bool isOutOfBlastLines(int code) { return code >= Intelligence::fireCell; }
bool isInsideMap(int row, int col) { return row >= 0 && row < heightB && col >= 0 && col < widthB; }
bool isInner(int index) { return index >= firstInnerTile && index <= lastInnerTile; }

int terrainCode(int tile)
{
    switch (tile) {
    case Tile::empty: return Intelligence::freeCell;
    case Tile::breakableWall: return Intelligence::breakableWallCell;
    case Tile::unbreakableWall: return Intelligence::unbreakableWallCell;
    default: return Intelligence::bombCell;
    }
}

// One straight link of the waypoint graph, as found from the waypoint it
// starts at.
struct Link {
    int to;
    int weight;
};

// At most two waypoints share a tile: the combatant's own tile is listed
// first and again at its place in the scan.
struct TileNodes {
    int count = 0;
    int node[2] = {0, 0};
};

constexpr int maxNodes = 1 + (lastInnerTile - firstInnerTile + 1) * (lastInnerTile - firstInnerTile + 1);

}  // namespace

Intelligence::Intelligence(int x1, int y1, int id) : Character(x1, y1, id), nextDestination() {}

void Intelligence::moveOn(GridView board, const std::vector<Item>& items,
                          const std::vector<Explosion>& explosions, const std::vector<Character*>& players,
                          const std::vector<Bomb>& bombs)
{
    buildCartography(board, items, explosions, players, bombs);
    std::vector<Point> nodes;
    searchNodes(&nodes);
    findPath(nodes);

    direction = facingDown;
    moveCharacter(0, 0);
    traceBombWaypoint(nextDestination);
    if (nextDestination.Getx() != 0) steerTowards(nextDestination);
    nextDestination = Point(0, 0);

    walk(board, aiStepFactor);
}

void Intelligence::traceBombWaypoint(const Point& waypoint) const
{
    if (cartography[waypoint.Getx()][waypoint.Gety()] == bombCell) {
        std::cout << playerId << " going in a bomb" << std::endl;
    }
}

// Heads for the resting zone of the waypoint tile, strictly inside its lower
// left half; only once there does it think of laying a bomb.
void Intelligence::steerTowards(const Point& waypoint)
{
    const int row = waypoint.Getx();
    const int col = waypoint.Gety();
    int dirX = 0, dirY = 0;
    if (col + 0.5 > x) dirX++;
    if (x > col) dirX--;
    if (row + 0.5 > y) dirY++;
    if (y > row) dirY--;
    direction = y <= row ? facingUp : facingDown;
    moveCharacter(dirX, dirY);
    if (dirX == 0 && dirY == 0 && plantBomb()) plantingBomb = true;
}

// ---------------------------------------------------------------- the map

void Intelligence::buildCartography(GridView board, const std::vector<Item>& items,
                                    const std::vector<Explosion>& explosions,
                                    const std::vector<Character*>& players, const std::vector<Bomb>& bombs)
{
    mapTerrain(board);
    mapEnemyLines(players);
    mapBlastLines(bombs);
    mapFire(explosions);
    mapPowerUps(items);
    mapBombSpots();
}

void Intelligence::mapTerrain(GridView board)
{
    for (int x0 = 0; x0 < widthB; x0++) {
        for (int y0 = 0; y0 < heightB; y0++) cartography[y0][x0] = terrainCode(board[x0][y0]);
    }
}

// Free cells an enemy could be hit from by one of our bombs (j < R keeps the
// enemy a tile inside our reach).
void Intelligence::mapEnemyLines(const std::vector<Character*>& players)
{
    for (const Character* enemy : players) {
        if (enemy->GetplayerId() == playerId || enemy->isDead()) continue;
        const int row = static_cast<int>(enemy->Gety());
        const int col = static_cast<int>(enemy->Getx());
        for (int d = 0; d < 4; d++) {
            for (int j = 1; j < bombRange; j++) {
                const int r = row + j * dRow[d], c = col + j * dCol[d];
                // An enemy stepping off a bomb can stand in row or column 0:
                // the edge of the map stops the walk like a wall.
                if (!isInsideMap(r, c) || cartography[r][c] != freeCell) break;
                cartography[r][c] = targetCell;
            }
        }
    }
}

// Cells a lying bomb will burn, counted with its stored range, one more than
// its blast reaches: a margin of safety.
void Intelligence::mapBlastLines(const std::vector<Bomb>& bombs)
{
    for (const Bomb& bomb : bombs) {
        const int row = bomb.Gety(), col = bomb.Getx(), n = bomb.Getrange();
        for (int d = 0; d < 4; d++) {
            for (int j = 1; j <= n; j++) {
                int& cell = cartography[row + j * dRow[d]][col + j * dCol[d]];
                if (isWallCode(cell)) break;
                if (cell != bombCell) cell = dangerCell;
            }
        }
    }
}

void Intelligence::mapFire(const std::vector<Explosion>& explosions)
{
    for (const Explosion& e : explosions) cartography[e.Gety()][e.Getx()] = fireCell;
}

// A good power-up is worth going through fire for, but not into a blast line.
void Intelligence::mapPowerUps(const std::vector<Item>& items)
{
    for (const Item& item : items) {
        int& cell = cartography[item.Gety()][item.Getx()];
        const PowerUp* kind = PowerUp::find(item.Gettype());
        if (cell != dangerCell && kind != nullptr && kind->good) cell = targetCell;
    }
}

// Free cells are rated by how many breakable walls a bomb laid there would
// break.
void Intelligence::mapBombSpots()
{
    for (int i = firstInnerTile; i <= lastInnerTile; i++) {
        for (int j = firstInnerTile; j <= lastInnerTile; j++) {
            if (cartography[i][j] == freeCell) cartography[i][j] = freeCell + breakableWallsInReach(i, j);
        }
    }
}

int Intelligence::breakableWallsInReach(int row, int col) const
{
    int count = 0;
    for (int d = 0; d < 4; d++) {
        for (int k = 1; k <= bombRange; k++) {
            const int r = row + k * dRow[d], c = col + k * dCol[d];
            if (!isInner(r) || !isInner(c)) break;
            const int cell = cartography[r][c];
            if (isWallCode(cell)) {
                if (cell == breakableWallCell) count++;
                break;
            }
        }
    }
    return count;
}

// ---------------------------------------------------------------- the search

void Intelligence::searchNodes(std::vector<Point>* nodes) const
{
    nodes->emplace_back(static_cast<int>(y), static_cast<int>(x));
    for (int r = firstInnerTile; r <= lastInnerTile; r++) {
        for (int k = firstInnerTile; k <= lastInnerTile; k++) {
            const int code = cartography[r][k];
            if (!isWallCode(code) && code != fireCell) nodes->emplace_back(r, k);
        }
    }
}

Intelligence::BodyCells Intelligence::bodyCells() const
{
    return {static_cast<int>(y), static_cast<int>(y + 0.5), static_cast<int>(x), static_cast<int>(x + 0.4)};
}

bool Intelligence::BodyCells::contains(int row, int col) const
{
    return (row == rowLow || row == rowHigh) && (col == colLow || col == colHigh);
}

bool Intelligence::isOutOfDanger(const BodyCells& body) const
{
    return isOutOfBlastLines(cartography[body.rowLow][body.colLow]) &&
           isOutOfBlastLines(cartography[body.rowHigh][body.colLow]) &&
           isOutOfBlastLines(cartography[body.rowLow][body.colHigh]) &&
           isOutOfBlastLines(cartography[body.rowHigh][body.colHigh]);
}

// Breadth-first over straight links between waypoints that see each other
// along a row or a column. Links are found when their waypoint is explored,
// in ascending waypoint order, which is the order a full link table gives.
void Intelligence::findPath(const std::vector<Point>& nodes)
{
    const int n = static_cast<int>(nodes.size());
    TileNodes tiles[heightB][widthB];
    for (int i = 0; i < n; i++) {
        TileNodes& t = tiles[nodes[i].Getx()][nodes[i].Gety()];
        t.node[t.count++] = i;
    }
    const BodyCells body = bodyCells();
    const bool outOfDanger = isOutOfDanger(body);

    std::vector<int> visit, valeur, ante;
    visit.reserve(n);
    valeur.reserve(n);
    ante.reserve(n);
    std::vector<bool> discovered(n, false);
    visit.push_back(0);
    valeur.push_back(0);
    ante.push_back(-1);
    discovered[0] = true;
    unsigned int indexBestNode = static_cast<unsigned int>(n * n);
    int currentBestValue = cartography[static_cast<int>(y)][static_cast<int>(x)];

    Link links[maxNodes];
    for (std::size_t p = 0; p < visit.size(); p++) {
        const int u = visit[p];
        const int ru = nodes[u].Getx(), cu = nodes[u].Gety();
        // A bomb on the line stops no link that starts under the combatant, so
        // it can walk off its own bomb; danger stops links only while the
        // combatant itself is out of it, so it can flee through it.
        const bool fromUnderBody = body.contains(ru, cu);
        auto blocks = [&](int code) {
            return isWallCode(code) || code == fireCell || (code == bombCell && !fromUnderBody) ||
                   (code == dangerCell && outOfDanger);
        };
        int linkCount = 0;
        auto linkTile = [&](int r, int c, int weight) {
            const TileNodes& t = tiles[r][c];
            for (int k = 0; k < t.count; k++) {
                if (t.node[k] != u) links[linkCount++] = {t.node[k], weight};
            }
        };
        linkTile(ru, cu, 1);
        // Towards higher rows or columns the start's own cell is examined and
        // the far end's is not; towards lower ones the far end's is and the
        // start's is not.
        for (int r = ru; r < heightB - 1 && !blocks(cartography[r][cu]); r++) linkTile(r + 1, cu, r + 2 - ru);
        for (int r = ru - 1; r >= 0 && !blocks(cartography[r][cu]); r--) linkTile(r, cu, ru - r + 1);
        for (int c = cu; c < widthB - 1 && !blocks(cartography[ru][c]); c++) linkTile(ru, c + 1, c + 2 - cu);
        for (int c = cu - 1; c >= 0 && !blocks(cartography[ru][c]); c--) linkTile(ru, c, cu - c + 1);
        std::sort(links, links + linkCount, [](const Link& a, const Link& b) { return a.to < b.to; });

        for (int l = 0; l < linkCount; l++) {
            const int j = links[l].to;
            if (discovered[j]) continue;
            discovered[j] = true;
            const std::size_t q = visit.size();
            visit.push_back(j);
            valeur.push_back(valeur[p] + links[l].weight);
            ante.push_back(u);

            const int row = nodes[j].Getx(), col = nodes[j].Gety();
            const int v = cartography[row][col];
            if (v >= currentBestValue && !deadEnd(row, col)) {
                const bool noBestYet = indexBestNode == static_cast<unsigned int>(n * n);
                if (noBestYet || v > currentBestValue ||
                    (v == currentBestValue && valeur[indexBestNode] > valeur[q])) {
                    indexBestNode = static_cast<unsigned int>(q);
                    currentBestValue = v;
                }
            }
        }
    }
    deconstructPath(visit, ante, nodes, indexBestNode);
}

// Climbs the route of discovery back from the best waypoint to the one that
// follows the start.
void Intelligence::deconstructPath(const std::vector<int>& visit, const std::vector<int>& ante,
                                   const std::vector<Point>& nodes, unsigned int indexBestNode)
{
    const unsigned int n = static_cast<unsigned int>(nodes.size());
    nextDestination = Point(0, 0);
    if (indexBestNode < n * n) {
        nextDestination = nodes[visit[indexBestNode]];
    } else {
        indexBestNode = 0;
    }
    for (unsigned int i = indexBestNode; i >= 1; i--) {
        if (ante[indexBestNode] == visit[i]) {
            indexBestNode = i;
            nextDestination = nodes[visit[i]];
        }
    }
}

// A cell with no free neighbour is a trap, unless the only way on is through
// danger and the cell is not in danger itself.
bool Intelligence::deadEnd(int x1, int y1) const
{
    bool dangerAround = false;
    for (int d = 0; d < 4; d++) {
        const int code = cartography[x1 + dRow[d]][y1 + dCol[d]];
        if (isPassable(code)) return false;
        if (code == dangerCell) dangerAround = true;
    }
    if (dangerAround) return cartography[x1][y1] == dangerCell;
    return true;
}

// Walks each line away from the tile: an opening to the side within the blast
// reach, or a free cell just beyond it, means a way out.
bool Intelligence::plantBomb() const
{
    const int row = static_cast<int>(y), col = static_cast<int>(x);
    const int R = bombRange;
    bool open[4] = {true, true, true, true};
    for (int i = 1; i <= R; i++) {
        for (int d = 0; d < 4; d++) {
            const int r = row + i * dRow[d], c = col + i * dCol[d];
            const bool vertical = dCol[d] == 0;
            if (!(vertical ? isInner(r) : isInner(c))) continue;
            if (!isPassable(cartography[r][c])) open[d] = false;
            if (!open[d]) continue;
            if (vertical) {
                if ((c + 1 <= lastInnerTile && isPassable(cartography[r][c + 1])) ||
                    (c - 1 >= firstInnerTile && isPassable(cartography[r][c - 1])))
                    return true;
            } else {
                if ((r + 1 <= lastInnerTile && isPassable(cartography[r + 1][c])) ||
                    (r - 1 >= firstInnerTile && isPassable(cartography[r - 1][c])))
                    return true;
            }
        }
    }
    for (int d = 0; d < 4; d++) {
        const int r = row + (R + 1) * dRow[d], c = col + (R + 1) * dCol[d];
        const bool vertical = dCol[d] == 0;
        if (open[d] && (vertical ? isInner(r) : isInner(c)) && isPassable(cartography[r][c])) return true;
    }
    return false;
}
