// SharpIntelligence.h -- the stronger computer combatant. It foresees when each
// tile will burn, walks only where the fire cannot catch it, lays a bomb only
// when its way out holds against every bomb already lying, takes the good
// power-ups and steps round the bad ones, and lays its bombs where they close
// an enemy's ways out. It reads the same board as everyone, walks by the same
// rule at the same speed, and draws nothing at random.
#ifndef FUSEFIGHT_SHARP_INTELLIGENCE_H
#define FUSEFIGHT_SHARP_INTELLIGENCE_H

#include <vector>

#include "BurnForecast.h"
#include "Character.h"
#include "RouteSearch.h"

class SharpIntelligence : public Character {
public:
    SharpIntelligence(int x1, int y1, int id);
    ~SharpIntelligence() override = default;

    // One decision and one step: foresee the fire, choose where to be, steer
    // one step there, and ask for a bomb once there if it pays and is safe.
    void moveOn(GridView board, const std::vector<Item>& items, const std::vector<Explosion>& explosions,
                const std::vector<Character*>& players, const std::vector<Bomb>& bombs) override;

private:
    friend class SharpTestAccess;

    // What the arena looks like to it in one turn.
    struct View {
        GridView grid;
        const std::vector<Item>* items;
        const std::vector<Character*>* players;
        RouteSearch::Walkable walkable;
    };

    // A place worth going to, and why.
    struct Goal {
        GridTile tile;
        int score = 0;
        bool layBomb = false;
    };

    // Turns it takes to cross one tile at its speed.
    int stepTurns() const;
    // The tile under the middle of its body, and the others the body touches.
    GridTile bodyTile() const;
    std::vector<GridTile> otherTouchedTiles(GridTile main) const;
    // Setting off from the start tile at startTurn; at 0, from where its body
    // is now.
    RouteSearch::Walker walkerFrom(GridView grid, GridTile start, int startTurn) const;

    void markWalkable(View& view, bool avoidBadPowerUps) const;
    // Tiles where enemies stand, other than its own, closed to it; false
    // when none was open to begin with.
    bool keepClearOfEnemies(View& view, GridTile start) const;
    // Goals in order of preference among the tiles it can reach and stay on.
    std::vector<Goal> rankGoals(const View& view, const BurnForecast& fire, const RouteSearch& routes) const;
    int powerUpValue(const View& view, GridTile tile) const;
    int wallsBroken(const View& view, const BurnForecast& fire, GridTile spot) const;
    int enemiesInReach(const View& view, GridTile spot) const;
    int distanceToNearestEnemy(const View& view, GridTile tile) const;
    // A bomb laid on the spot once it gets there still leaves it a refuge.
    bool escapesOwnBomb(const View& view, const BurnForecast& fire, GridTile spot, int arrivalTurn) const;
    // Some enemy would be left with no refuge by a bomb laid here now.
    bool trapsAnEnemy(const View& view, const BurnForecast& fire, GridTile spot) const;
    GridTile fleeStep(const View& view, const BurnForecast& fire, const RouteSearch& routes) const;
    // The first step towards the refuge it reaches soonest; false when the
    // search found none.
    bool nearestRefugeStep(const RouteSearch& routes, GridTile& step) const;
    // A neighbour tile from which a refuge can still be reached, counting the
    // part of the step already walked towards it; `found` false when none.
    GridTile stepUnderWay(const View& view, const BurnForecast& fire, GridTile start, bool& found) const;
    // Turns of walking until the body rests inside the tile.
    int turnsToRestOn(GridTile tile) const;

    void steerTo(GridTile next, GridTile from);
    bool isRestingOn(GridTile tile) const;
};

#endif
