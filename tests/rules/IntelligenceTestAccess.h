// IntelligenceTestAccess.h -- the tests' way into a computer combatant: set its
// map by hand and run one step of its decision at a time.
#ifndef FUSEFIGHT_INTELLIGENCE_TEST_ACCESS_H
#define FUSEFIGHT_INTELLIGENCE_TEST_ACCESS_H

#include <string>
#include <vector>

#include "Intelligence.h"

class IntelligenceTestAccess {
public:
    using Map = int[heightB][widthB];

    static Map& cartography(Intelligence& ai) { return ai.cartography; }
    static Point nextDestination(const Intelligence& ai) { return ai.nextDestination; }

    static void buildCartography(Intelligence& ai, GridView board, const std::vector<Item>& items,
                                 const std::vector<Explosion>& explosions,
                                 const std::vector<Character*>& players, const std::vector<Bomb>& bombs)
    {
        ai.buildCartography(board, items, explosions, players, bombs);
    }

    static std::vector<Point> searchNodes(const Intelligence& ai)
    {
        std::vector<Point> nodes;
        ai.searchNodes(&nodes);
        return nodes;
    }

    // The waypoint the search heads for, as (row, column).
    static Point findPath(Intelligence& ai)
    {
        ai.findPath(searchNodes(ai));
        return ai.nextDestination;
    }

    static bool deadEnd(const Intelligence& ai, int row, int col) { return ai.deadEnd(row, col); }
    static void steerTowards(Intelligence& ai, const Point& waypoint) { ai.steerTowards(waypoint); }

    // Fills the map from a picture whose first line is the top row (14) and
    // whose characters are the columns 0 to 14:
    //   '#' 2 unbreakable, '%' 1 breakable, '.' 3 free, '*' 0 fire,
    //   'B' -2 bomb, '!' -1 danger, '4'..'7' rated free cells.
    static void drawMap(Intelligence& ai, const std::vector<std::string>& picture)
    {
        for (int line = 0; line < heightB; line++) {
            const int row = heightB - 1 - line;
            for (int col = 0; col < widthB; col++) ai.cartography[row][col] = codeOf(picture.at(line).at(col));
        }
    }

private:
    static int codeOf(char c)
    {
        switch (c) {
        case '#': return Intelligence::unbreakableWallCell;
        case '%': return Intelligence::breakableWallCell;
        case '.': return Intelligence::freeCell;
        case '*': return Intelligence::fireCell;
        case 'B': return Intelligence::bombCell;
        case '!': return Intelligence::dangerCell;
        default: return c - '0';
        }
    }
};

#endif
