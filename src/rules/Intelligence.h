// Intelligence.h -- the computer combatant: it maps the arena, looks for the
// most wanted place it can reach, steers there and lays a bomb only where it
// still has a way out.
#ifndef FUSEFIGHT_INTELLIGENCE_H
#define FUSEFIGHT_INTELLIGENCE_H

#include <vector>

#include "Character.h"
#include "Point.h"

class Intelligence : public Character {
public:
    Intelligence(int x1, int y1, int id);
    ~Intelligence() override = default;

    // One decision and one step: map, waypoints, path, steering, bomb request.
    void moveOn(GridView board, const std::vector<Item>& items, const std::vector<Explosion>& explosions,
                const std::vector<Character*>& players, const std::vector<Bomb>& bombs) override;

    // The escape test: true when a bomb laid on the present tile would leave a
    // way out of its blast. It only answers; it raises no request.
    bool plantBomb() const;

    // Map codes, from least to most wanted place to stand.
    static constexpr int bombCell = -2;
    static constexpr int dangerCell = -1;
    static constexpr int fireCell = 0;
    static constexpr int breakableWallCell = 1;
    static constexpr int unbreakableWallCell = 2;
    static constexpr int freeCell = 3;
    static constexpr int targetCell = 7;

private:
    friend class IntelligenceTestAccess;

    void buildCartography(GridView board, const std::vector<Item>& items,
                          const std::vector<Explosion>& explosions, const std::vector<Character*>& players,
                          const std::vector<Bomb>& bombs);
    void mapTerrain(GridView board);
    void mapEnemyLines(const std::vector<Character*>& players);
    void mapBlastLines(const std::vector<Bomb>& bombs);
    void mapFire(const std::vector<Explosion>& explosions);
    void mapPowerUps(const std::vector<Item>& items);
    void mapBombSpots();
    int breakableWallsInReach(int row, int col) const;

    void searchNodes(std::vector<Point>* nodes) const;
    void findPath(const std::vector<Point>& nodes);
    void deconstructPath(const std::vector<int>& visit, const std::vector<int>& ante,
                         const std::vector<Point>& nodes, unsigned int indexBestNode);
    bool deadEnd(int x1, int y1) const;

    // The map cells of the body box's corners: two rows, two columns.
    struct BodyCells {
        int rowLow, rowHigh, colLow, colHigh;
        bool contains(int row, int col) const;
    };
    BodyCells bodyCells() const;
    bool isOutOfDanger(const BodyCells& body) const;
    void steerTowards(const Point& waypoint);
    void traceBombWaypoint(const Point& waypoint) const;

    int cartography[heightB][widthB] = {};
    Point nextDestination;
};

#endif
