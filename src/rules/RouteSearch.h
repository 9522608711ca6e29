// RouteSearch.h -- where a combatant can walk to, tile by tile, without being
// caught by the fire a BurnForecast foresees, and where it can then stay for
// good. Tiles are addressed as on the grid: (x, y), x the column.
#ifndef FUSEFIGHT_ROUTE_SEARCH_H
#define FUSEFIGHT_ROUTE_SEARCH_H

#include <vector>

#include "Arena.h"
#include "BurnForecast.h"

struct GridTile {
    int x = 0;
    int y = 0;
    bool operator==(const GridTile& other) const;
    bool operator!=(const GridTile& other) const;
};

class RouteSearch {
public:
    // Tiles a walker may enter: floor it is willing to step on.
    using Walkable = bool[widthB][heightB];

    struct Walker {
        GridTile start;
        // Other tiles its body touches now; they must not burn before it has
        // stepped off them.
        std::vector<GridTile> alsoTouched;
        // Turns it takes to cross one tile.
        int stepTurns = 20;
        // The turn it sets off, counted as the forecast counts.
        int startTurn = 0;
        // True when it stands half off a bomb on the start tile: the walking
        // rule lets it neither back onto the bomb nor wait there, only on
        // into the tiles its body already touches.
        bool carriesOn = false;
    };

    static constexpr int unreachable = BurnWindow::never;

    // A walker crossing a tile is counted on it from one crossing before it
    // arrives to one crossing after, and on the tile where it stops from one
    // crossing before it arrives for good: a margin for the parts of a tile
    // the body straddles while walking. It may wait on a tile as long as it
    // does not burn there.
    RouteSearch(const Walkable& walkable, const BurnForecast& fire, const Walker& walker);

    // The first turn it can stand on the tile knowing no fire to come will
    // touch it there, or unreachable.
    int refugeTurn(GridTile tile) const;
    bool isRefuge(GridTile tile) const;
    // Some tile it can reach and stay on.
    bool hasRefuge() const;
    // The tile to walk to first on the way to the refuge (the start itself
    // when the way begins by waiting).
    GridTile firstStepTo(GridTile tile) const;
    // Reached without burning at some turn, whether it can stay there or not.
    bool isReached(GridTile tile) const;
    GridTile firstStepToReach(GridTile tile) const;
    bool startIsSafe() const;

private:
    int tileIndex(GridTile t) const;

    int refuge[widthB * heightB];
    int firstToRefuge[widthB * heightB];
    bool reached[widthB * heightB];
    int firstToReach[widthB * heightB];
    bool anyRefuge = false;
    bool safeStart = true;
};

#endif
