// SharpIntelligence.cpp -- the stronger computer combatant's choices: where to
// be, when to lay a bomb, and how to walk there.
#include "SharpIntelligence.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "Board.h"
#include "PowerUp.h"
#include "WallSpiral.h"

namespace {

// Same pace as every combatant: 0.05 tiles a turn at speed 1.
constexpr double stepFactor = 0.5;
constexpr double tilesPerTurnAtSpeedOne = 0.05;

// What a place is worth, in the same unit as one crossing of a tile walked.
constexpr int crossingCost = 2;
constexpr int wallValue = 10;
constexpr int enemyInReachValue = 25;
constexpr int trappedEnemyValue = 60;
constexpr int goodPowerUpValue = 30;
// Places that would need a bomb are checked for a way out in this order; past
// this many, the ones left count only for what they are worth without it.
constexpr int escapeChecksPerTurn = 3;
// Enemies this many tiles beyond its own bomb's reach may still cut its way
// out with a bomb of theirs.
constexpr int enemyAnswerReach = 2;

// Walls of sudden death it keeps out from under, the next ones in line; those
// further on are too far off to matter yet.
constexpr int wallsForeseen = 10;
constexpr int turnsBetweenWalls = Board::destructionCooldown + 1;

constexpr int dx[4] = {1, -1, 0, 0};
constexpr int dy[4] = {0, 0, 1, -1};

bool isBadPowerUp(const std::string& type)
{
    const PowerUp* kind = PowerUp::find(type);
    return kind != nullptr && !kind->good;
}

// The tile under the middle of a combatant's body box.
GridTile middleTileOf(const Character& c)
{
    // The walking rule can carry a combatant stepping off a bomb into a wall,
    // even one of the ring: the tile is kept on the arena all the same.
    const int tx = static_cast<int>(c.Getx() + Character::bodyWidth / 2);
    const int ty = static_cast<int>(c.Gety() + Character::bodyHeight / 2);
    return {std::clamp(tx, 0, widthB - 1), std::clamp(ty, 0, heightB - 1)};
}

// Once sudden death has dropped its first wall, the next one may fall any
// turn now, and each after it at the soonest a wall's interval later.
void expectFallingWalls(GridView grid, BurnForecast& fire)
{
    const int fallen = WallSpiral::fallenOn(grid);
    if (fallen == 0) return;
    for (int k = 1; k <= wallsForeseen && fallen + k <= WallSpiral::length; k++) {
        int x = 0, y = 0;
        WallSpiral::tile(fallen + k, x, y);
        fire.expectFallingWall(x, y, (k - 1) * turnsBetweenWalls);
    }
}

bool isOnArena(GridTile t) { return t.x >= 0 && t.x < widthB && t.y >= 0 && t.y < heightB; }

int manhattan(GridTile a, GridTile b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

int crossingTurns(double speed)
{
    return static_cast<int>(1.0 / (tilesPerTurnAtSpeedOne * speed) + 0.999);
}

}  // namespace

SharpIntelligence::SharpIntelligence(int x1, int y1, int id) : Character(x1, y1, id) {}

void SharpIntelligence::moveOn(GridView board, const std::vector<Item>& items,
                               const std::vector<Explosion>& explosions, const std::vector<Character*>& players,
                               const std::vector<Bomb>& bombs)
{
    View view{board, &items, &players, {}};
    markWalkable(view, true);
    BurnForecast fire(board, bombs, explosions);
    expectFallingWalls(board, fire);
    const GridTile start = bodyTile();
    const RouteSearch routes(view.walkable, fire, walkerFrom(board, start, 0));

    GridTile next = start;
    bool layBomb = false;
    // A tile that fire will reach, even much later, is no place to linger on
    // the way to something: an enemy's bomb can close the narrow way out that
    // waiting would count on.
    if (!routes.startIsSafe() || routes.refugeTurn(start) != 0) {
        next = fleeStep(view, fire, routes);
    } else {
        const std::vector<Goal> goals = rankGoals(view, fire, routes);
        const Goal& best = goals.front();
        next = routes.firstStepTo(best.tile);
        // Only a bomb for here and now: a goal on this tile may also be one
        // to come back to once the fire has passed.
        layBomb = best.layBomb && best.tile == start && routes.refugeTurn(start) == 0 && isRestingOn(start);
    }

    steerTo(next, start);
    if (layBomb && bombPlaced < bombCapacity) plantingBomb = true;
    walk(board, stepFactor);
}

int SharpIntelligence::stepTurns() const { return crossingTurns(speed); }

GridTile SharpIntelligence::bodyTile() const { return middleTileOf(*this); }

std::vector<GridTile> SharpIntelligence::otherTouchedTiles(GridTile main) const
{
    std::vector<GridTile> touched;
    // Touching means overlapping with some area, as the fire's kill test asks.
    const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
    for (int tx = x0; tx <= x0 + 1; tx++) {
        for (int ty = y0; ty <= y0 + 1; ty++) {
            const bool overlaps = bodyTouchesTile(x, y, tx, ty);
            if (overlaps && isOnArena({tx, ty}) && !(GridTile{tx, ty} == main)) touched.push_back({tx, ty});
        }
    }
    return touched;
}

RouteSearch::Walker SharpIntelligence::walkerFrom(GridView grid, GridTile start, int startTurn) const
{
    RouteSearch::Walker w;
    w.start = start;
    if (startTurn == 0) {
        w.alsoTouched = otherTouchedTiles(start);
        w.carriesOn = !w.alsoTouched.empty() && grid[start.x][start.y] == Tile::bomb;
    }
    w.stepTurns = stepTurns();
    w.startTurn = startTurn;
    return w;
}

// Floor it is willing to step on: not a wall, not a bomb, and unless it must,
// not a bad power-up.
void SharpIntelligence::markWalkable(View& view, bool avoidBadPowerUps) const
{
    for (int tx = 0; tx < widthB; tx++) {
        for (int ty = 0; ty < heightB; ty++) view.walkable[tx][ty] = view.grid[tx][ty] == Tile::empty;
    }
    if (!avoidBadPowerUps) return;
    for (const Item& item : *view.items) {
        if (isBadPowerUp(item.Gettype())) view.walkable[item.Getx()][item.Gety()] = false;
    }
}

std::vector<SharpIntelligence::Goal> SharpIntelligence::rankGoals(const View& view, const BurnForecast& fire,
                                                                  const RouteSearch& routes) const
{
    const GridTile start = bodyTile();
    const int d = stepTurns();
    const bool hasBomb = bombPlaced < bombCapacity;
    struct Candidate {
        Goal goal;
        int withoutBomb;
        int arrival;
    };
    std::vector<Candidate> candidates;
    for (int tx = firstInnerTile; tx <= lastInnerTile; tx++) {
        for (int ty = firstInnerTile; ty <= lastInnerTile; ty++) {
            const GridTile tile{tx, ty};
            if (!routes.isRefuge(tile)) continue;
            const int arrival = routes.refugeTurn(tile);
            const int base = powerUpValue(view, tile) - crossingCost * (arrival / d) -
                             distanceToNearestEnemy(view, tile);
            int bombValue = 0;
            if (hasBomb) {
                bombValue = wallValue * wallsBroken(view, fire, tile) + enemyInReachValue * enemiesInReach(view, tile);
                if (bombValue > 0 && tile == start && trapsAnEnemy(view, fire, tile)) bombValue += trappedEnemyValue;
            }
            candidates.push_back({{tile, base + bombValue, bombValue > 0}, base, arrival});
        }
    }
    // Pushed into the ring of walls by the walking rule, it has no inner tile
    // to rank: it stays where it is.
    if (candidates.empty()) return {Goal{start, 0, false}};
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.goal.score > b.goal.score; });

    const auto plain = std::max_element(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return a.withoutBomb < b.withoutBomb;
    });
    Goal fallback{plain->goal.tile, plain->withoutBomb, false};
    std::vector<Goal> ranked;
    int checks = 0;
    for (const Candidate& c : candidates) {
        if (c.goal.score <= fallback.score) break;
        if (!c.goal.layBomb) {
            ranked.push_back(c.goal);
            continue;
        }
        if (checks++ >= escapeChecksPerTurn) break;
        if (escapesOwnBomb(view, fire, c.goal.tile, c.arrival)) ranked.push_back(c.goal);
    }
    ranked.push_back(fallback);
    return ranked;
}

int SharpIntelligence::powerUpValue(const View& view, GridTile tile) const
{
    int value = 0;
    for (const Item& item : *view.items) {
        if (item.Getx() != tile.x || item.Gety() != tile.y) continue;
        const PowerUp* kind = PowerUp::find(item.Gettype());
        if (kind != nullptr && kind->good && kind->wouldChange(*this)) value += goodPowerUpValue;
    }
    return value;
}

// Breakable walls a bomb laid on the spot would break that no bomb already
// lying will.
int SharpIntelligence::wallsBroken(const View& view, const BurnForecast& fire, GridTile spot) const
{
    int count = 0;
    for (int dir = 0; dir < 4; dir++) {
        for (int k = 1; k <= bombRange; k++) {
            const int tx = spot.x + k * dx[dir], ty = spot.y + k * dy[dir];
            const int tile = view.grid[tx][ty];
            if (tile == Tile::unbreakableWall) break;
            if (tile == Tile::breakableWall) {
                if (!fire.at(tx, ty).burns()) count++;
                break;
            }
        }
    }
    return count;
}

int SharpIntelligence::enemiesInReach(const View& view, GridTile spot) const
{
    int count = 0;
    for (const Character* enemy : *view.players) {
        if (enemy == this || enemy->isDead()) continue;
        const GridTile at = middleTileOf(*enemy);
        if (at == spot) {
            count++;
            continue;
        }
        for (int dir = 0; dir < 4; dir++) {
            bool hit = false;
            for (int k = 1; k <= bombRange && !hit; k++) {
                const int tx = spot.x + k * dx[dir], ty = spot.y + k * dy[dir];
                const int tile = view.grid[tx][ty];
                if (tile == Tile::unbreakableWall) break;
                hit = at.x == tx && at.y == ty;
                if (tile == Tile::breakableWall) break;
            }
            if (hit) {
                count++;
                break;
            }
        }
    }
    return count;
}

int SharpIntelligence::distanceToNearestEnemy(const View& view, GridTile tile) const
{
    int nearest = 0;
    bool any = false;
    for (const Character* enemy : *view.players) {
        if (enemy == this || enemy->isDead()) continue;
        const int d = manhattan(tile, middleTileOf(*enemy));
        if (!any || d < nearest) nearest = d;
        any = true;
    }
    return nearest;
}

// The bomb is asked for on arrival and laid at the start of the next turn,
// with a full fuse; it leaves the tile from then on.
bool SharpIntelligence::escapesOwnBomb(const View& view, const BurnForecast& fire, GridTile spot,
                                       int arrivalTurn) const
{
    const int layTurn = arrivalTurn + 1;
    BurnForecast withMine = fire.withBomb(spot.x, spot.y, bombRange, layTurn + Bomb::fuseTurns);
    RouteSearch::Walkable walkable;
    std::copy(&view.walkable[0][0], &view.walkable[0][0] + widthB * heightB, &walkable[0][0]);
    walkable[spot.x][spot.y] = false;
    // An enemy close by may answer with a bomb of its own where it stands:
    // the way out must hold against that too.
    for (const Character* enemy : *view.players) {
        if (enemy == this || enemy->isDead() || enemy->GetbombPlaced() >= enemy->GetbombCapacity()) continue;
        const GridTile at{enemy->plantingTileX(), enemy->plantingTileY()};
        if (at == spot || manhattan(at, spot) > bombRange + enemyAnswerReach) continue;
        withMine = withMine.withBomb(at.x, at.y, enemy->Getrange(), layTurn + Bomb::fuseTurns);
        walkable[at.x][at.y] = false;
    }
    const RouteSearch away(walkable, withMine, walkerFrom(view.grid, spot, layTurn));
    return away.hasRefuge();
}

bool SharpIntelligence::keepClearOfEnemies(View& view, GridTile start) const
{
    bool closed = false;
    for (const Character* enemy : *view.players) {
        if (enemy == this || enemy->isDead()) continue;
        const GridTile at = middleTileOf(*enemy);
        if (at == start || !view.walkable[at.x][at.y]) continue;
        view.walkable[at.x][at.y] = false;
        closed = true;
    }
    return closed;
}

bool SharpIntelligence::trapsAnEnemy(const View& view, const BurnForecast& fire, GridTile spot) const
{
    const BurnForecast withMine = fire.withBomb(spot.x, spot.y, bombRange, 1 + Bomb::fuseTurns);
    RouteSearch::Walkable floor;
    for (int tx = 0; tx < widthB; tx++) {
        for (int ty = 0; ty < heightB; ty++) floor[tx][ty] = view.grid[tx][ty] == Tile::empty;
    }
    floor[spot.x][spot.y] = false;
    for (const Character* enemy : *view.players) {
        if (enemy == this || enemy->isDead()) continue;
        const GridTile at = middleTileOf(*enemy);
        if (manhattan(at, spot) > bombRange + 1) continue;
        RouteSearch::Walker w;
        w.start = at;
        w.stepTurns = crossingTurns(enemy->Getspeed());
        if (!RouteSearch(floor, withMine, w).hasRefuge()) return true;
    }
    return false;
}

// In the way of fire: the nearest refuge by a way no enemy stands on, or else
// by any way, if there is one; else the refuge the
// step already under way still leads to (the search from the tile under its
// middle counts whole crossings and may miss it); else the same over bad
// power-ups, better taken than the fire; otherwise the tile it can reach that
// burns last, in the hope that something opens meanwhile.
GridTile SharpIntelligence::fleeStep(const View& view, const BurnForecast& fire, const RouteSearch& routes) const
{
    const GridTile start = bodyTile();
    GridTile step = start;
    // An enemy standing on the way out can lay a bomb there at any moment: a
    // way round it is better, if there is one.
    View wary = view;
    if (keepClearOfEnemies(wary, start)) {
        const RouteSearch aroundEnemies(wary.walkable, fire, walkerFrom(view.grid, start, 0));
        if (nearestRefugeStep(aroundEnemies, step)) return step;
    }
    if (nearestRefugeStep(routes, step)) return step;
    bool found = false;
    step = stepUnderWay(view, fire, start, found);
    if (found) return step;

    View braver = view;
    markWalkable(braver, false);
    const RouteSearch overPowerUps(braver.walkable, fire, walkerFrom(view.grid, start, 0));
    if (nearestRefugeStep(overPowerUps, step)) return step;
    step = stepUnderWay(braver, fire, start, found);
    if (found) return step;

    GridTile best = start;
    int latest = -1;
    for (int tx = firstInnerTile; tx <= lastInnerTile; tx++) {
        for (int ty = firstInnerTile; ty <= lastInnerTile; ty++) {
            if (!routes.isReached({tx, ty})) continue;
            const int firstFire = fire.at(tx, ty).first;
            if (firstFire > latest) {
                latest = firstFire;
                best = {tx, ty};
            }
        }
    }
    return routes.isReached(best) ? routes.firstStepToReach(best) : start;
}

bool SharpIntelligence::nearestRefugeStep(const RouteSearch& routes, GridTile& step) const
{
    if (!routes.hasRefuge()) return false;
    // Between refuges as near in whole crossings, the first step it is
    // already closer to: turning back and forth between two would waste the
    // turns it has.
    int bestTurn = RouteSearch::unreachable;
    int bestWalk = RouteSearch::unreachable;
    for (int tx = firstInnerTile; tx <= lastInnerTile; tx++) {
        for (int ty = firstInnerTile; ty <= lastInnerTile; ty++) {
            const int turn = routes.refugeTurn({tx, ty});
            if (turn == RouteSearch::unreachable || turn > bestTurn) continue;
            const GridTile first = routes.firstStepTo({tx, ty});
            const int walk = turnsToRestOn(first);
            if (turn < bestTurn || walk < bestWalk) {
                bestTurn = turn;
                bestWalk = walk;
                step = first;
            }
        }
    }
    return true;
}

GridTile SharpIntelligence::stepUnderWay(const View& view, const BurnForecast& fire, GridTile start,
                                         bool& found) const
{
    GridTile best = start;
    int bestTurn = RouteSearch::unreachable;
    for (int dir = 0; dir < 4; dir++) {
        const GridTile next{start.x + dx[dir], start.y + dy[dir]};
        if (!isOnArena(next) || !view.walkable[next.x][next.y]) continue;
        const int arrival = turnsToRestOn(next);
        // It must get off the tiles it stands on before they burn, and the
        // tile it walks into must not burn while it comes in.
        bool leavesInTime = !fire.at(start.x, start.y).burnsDuring(0, arrival) &&
                            !fire.at(next.x, next.y).burnsDuring(0, arrival);
        for (const GridTile& t : otherTouchedTiles(start)) {
            if (t != next && fire.at(t.x, t.y).burnsDuring(0, arrival)) leavesInTime = false;
        }
        if (!leavesInTime) continue;
        const RouteSearch onward(view.walkable, fire, walkerFrom(view.grid, next, arrival));
        // It stands on that tile for a crossing at least before it can leave it.
        if (!onward.startIsSafe()) continue;
        for (int tx = firstInnerTile; tx <= lastInnerTile; tx++) {
            for (int ty = firstInnerTile; ty <= lastInnerTile; ty++) {
                const int turn = onward.refugeTurn({tx, ty});
                if (turn < bestTurn) {
                    bestTurn = turn;
                    best = next;
                }
            }
        }
    }
    found = bestTurn != RouteSearch::unreachable;
    return best;
}

int SharpIntelligence::turnsToRestOn(GridTile tile) const
{
    // Distance to the open interval (tile, tile + 0.5), plus the last step in.
    auto toZone = [](double position, int low) {
        if (position <= low) return low - position + tilesPerTurnAtSpeedOne;
        if (position >= low + 0.5) return position - (low + 0.5) + tilesPerTurnAtSpeedOne;
        return 0.0;
    };
    const double distance = toZone(x, tile.x) + toZone(y, tile.y);
    return static_cast<int>(distance / (tilesPerTurnAtSpeedOne * speed) + 0.999);
}

// Towards the resting zone of the next tile, strictly inside its lower left
// half, where the body touches that tile alone. A step along a row waits until
// the body is inside the row, and a step along a column until it is inside the
// column, so that no wall beside the way stops it.
void SharpIntelligence::steerTo(GridTile next, GridTile from)
{
    auto towards = [](double position, int tile) {
        if (position <= tile) return 1;
        if (position >= tile + 0.5) return -1;
        return 0;
    };
    int dirX = towards(x, next.x);
    int dirY = towards(y, next.y);
    if (next.x != from.x && !(y >= next.y && y < next.y + 0.6)) dirX = 0;
    if (next.y != from.y && !(x >= next.x && x < next.x + 0.5)) dirY = 0;
    if (dirY > 0) {
        direction = facingUp;
    } else if (dirY < 0) {
        direction = facingDown;
    } else if (dirX > 0) {
        direction = facingRight;
    } else if (dirX < 0) {
        direction = facingLeft;
    } else {
        direction = facingDown;
    }
    moveCharacter(dirX, dirY);
}

bool SharpIntelligence::isRestingOn(GridTile tile) const
{
    return x > tile.x && x < tile.x + 0.5 && y > tile.y && y < tile.y + 0.5;
}
