// RouteSearch.cpp -- a breadth-first walk over tiles and time, one crossing a
// step, with waiting allowed.
#include "RouteSearch.h"

#include <algorithm>

namespace {

// A tile's index is x * heightB + y, so that index divided by heightB gives the column and the
// remainder gives the row.
constexpr int tileCount = widthB * heightB;
constexpr int dx[4] = {0, 0, 1, -1};
constexpr int dy[4] = {1, -1, 0, 0};

}  // namespace

bool GridTile::operator==(const GridTile& other) const { return x == other.x && y == other.y; }
bool GridTile::operator!=(const GridTile& other) const { return !(*this == other); }

RouteSearch::RouteSearch(const Walkable& walkable, const BurnForecast& fire, const Walker& walker)
{
    // Start with every tile unreached and no refuge, with -1 marking that no first move has been
    // recorded.
    std::fill(std::begin(refuge), std::end(refuge), unreachable);
    std::fill(std::begin(firstToRefuge), std::end(firstToRefuge), -1);
    std::fill(std::begin(reached), std::end(reached), false);
    std::fill(std::begin(firstToReach), std::end(firstToReach), -1);

    // The crossing time is clamped to at least one turn, so each step moves the clock forward.
    const int d = std::max(1, walker.stepTurns);
    const int t0 = walker.startTurn;
    // Past this step no fire is left to foresee: every later step looks alike.
    const int lastStep = std::max(1, (fire.lastBurningTurn() - t0 + d) / d + 1);
    const int steps = lastStep + 1;
    auto arrival = [&](int step) { return t0 + step * d; };
    // Counted on the tile from one crossing before the arrival, or from the
    // start, to one crossing after it.
    auto fromTurn = [&](int step) { return step == 0 ? t0 : arrival(step) - d; };
    auto safeAt = [&](int tile, int step) {
        // For example, with t0 = 0 and d = 20, step 2 must stay unburnt from turn 20 through turn
        // 60.
        return !fire.at(tile / heightB, tile % heightB).burnsDuring(fromTurn(step), arrival(step) + d);
    };
    auto safeForGood = [&](int tile, int step) {
        return !fire.at(tile / heightB, tile % heightB).burnsDuring(fromTurn(step), BurnWindow::never);
    };

    const int start = tileIndex(walker.start);
    auto isTouched = [&](int tile) {
        return std::any_of(walker.alsoTouched.begin(), walker.alsoTouched.end(),
                           [&](const GridTile& t) { return tileIndex(t) == tile; });
    };
    safeStart = safeAt(start, 0);
    bool bodySafeForGood = true;
    for (const GridTile& t : walker.alsoTouched) {
        if (!safeAt(tileIndex(t), 0)) safeStart = false;
        if (!safeForGood(tileIndex(t), 0)) bodySafeForGood = false;
    }

    // Each state records the first tile its route entered, or -2 while the state is unseen.
    std::vector<int> first(static_cast<std::size_t>(tileCount * steps), -2);  // -2: not seen
    std::vector<int> queue;
    queue.reserve(static_cast<std::size_t>(tileCount * steps));
    // A state packs the step and the tile into one index, which is unpacked again when it is
    // dequeued.
    auto state = [&](int tile, int step) { return static_cast<std::size_t>(step * tileCount + tile); };
    first[state(start, 0)] = start;
    queue.push_back(static_cast<int>(state(start, 0)));
    reached[start] = true;
    firstToReach[start] = start;
    // The start is a refuge at once only if neither it nor any touched tile ever burns again, and
    // the walker is not made to carry on.
    if (safeForGood(start, 0) && bodySafeForGood && !walker.carriesOn) {
        refuge[start] = t0;
        firstToRefuge[start] = start;
        anyRefuge = true;
    }

    for (std::size_t q = 0; q < queue.size(); q++) {
        const int s = queue[q];
        const int tile = s % tileCount, step = s / tileCount;
        // The last step stands for all later turns, so its states lead back into themselves. The
        // seen check keeps the queue finite.
        const int next = std::min(step + 1, lastStep);
        const int tx = tile / heightB, ty = tile % heightB;
        // A direction of -1 means waiting one crossing on the same tile.
        for (int dir = -1; dir < 4; dir++) {
            int to = tile;
            if (dir >= 0) {
                const int nx = tx + dx[dir], ny = ty + dy[dir];
                if (nx < 0 || ny < 0 || nx >= widthB || ny >= heightB || !walkable[nx][ny]) continue;
                to = nx * heightB + ny;
            }
            // A walker that carries on may only move into tiles its body already touches on its
            // first step.
            if (step == 0 && walker.carriesOn && !isTouched(to)) continue;
            const std::size_t ns = state(to, next);
            // States come off the queue in order of rising step, so the first arrival recorded at
            // a tile is its earliest one.
            if (first[ns] != -2 || !safeAt(to, next)) continue;
            // The first move of the route: the tile entered from the start.
            const int firstMove = step == 0 ? to : first[static_cast<std::size_t>(s)];
            first[ns] = firstMove;
            queue.push_back(static_cast<int>(ns));
            if (!reached[to]) {
                reached[to] = true;
                firstToReach[to] = firstMove;
            }
            if (refuge[to] == unreachable && safeForGood(to, next)) {
                refuge[to] = arrival(next);
                firstToRefuge[to] = firstMove;
                anyRefuge = true;
            }
        }
    }
}

int RouteSearch::tileIndex(GridTile t) const { return t.x * heightB + t.y; }

int RouteSearch::refugeTurn(GridTile tile) const { return refuge[tileIndex(tile)]; }
bool RouteSearch::isRefuge(GridTile tile) const { return refuge[tileIndex(tile)] != unreachable; }
bool RouteSearch::hasRefuge() const { return anyRefuge; }
bool RouteSearch::isReached(GridTile tile) const { return reached[tileIndex(tile)]; }
bool RouteSearch::startIsSafe() const { return safeStart; }

GridTile RouteSearch::firstStepTo(GridTile tile) const
{
    // The stored index is decoded back into a column and a row.
    const int f = firstToRefuge[tileIndex(tile)];
    return {f / heightB, f % heightB};
}

GridTile RouteSearch::firstStepToReach(GridTile tile) const
{
    const int f = firstToReach[tileIndex(tile)];
    return {f / heightB, f % heightB};
}
