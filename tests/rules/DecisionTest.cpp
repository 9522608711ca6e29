// DecisionTest.cpp -- the computer combatant's escape test, steering, bomb
// request and trace line.
#include <gtest/gtest.h>

#include "IntelligenceTestAccess.h"

using AI = IntelligenceTestAccess;

namespace {

const std::vector<std::string> walled(heightB, "###############");

std::vector<std::string> withCells(std::vector<std::string> picture,
                                   std::initializer_list<std::tuple<int, int, char>> cells)
{
    for (const auto& [row, col, c] : cells) picture.at(heightB - 1 - row).at(col) = c;
    return picture;
}

}  // namespace

class DecisionTest : public ::testing::Test {
protected:
    Intelligence ai{7, 5, 3};  // row 5, column 7
};

TEST_F(DecisionTest, EscapeTestNeedsASideOpeningOrTheCellBeyondReach)
{
    const struct {
        int range;
        std::initializer_list<std::tuple<int, int, char>> cells;
        bool escapes;
        const char* what;
    } cases[] = {
        {1, {{5, 7, '.'}}, false, "walled in"},
        {1, {{5, 7, '.'}, {6, 7, '.'}, {7, 7, '.'}}, true, "two up is free"},
        {1, {{5, 7, '.'}, {6, 7, '.'}}, false, "two up is a wall"},
        {1, {{5, 7, '.'}, {6, 7, '.'}, {6, 8, '4'}}, true, "side opening one up"},
        {1, {{5, 7, '.'}, {5, 8, '!'}, {5, 9, '.'}}, false, "danger blocks the line"},
        {1, {{5, 7, '.'}, {5, 8, '.'}, {5, 9, '.'}}, true, "same line without danger"},
        {1, {{5, 7, '.'}, {5, 6, '*'}, {5, 5, '.'}}, false, "fire blocks the line"},
        {1, {{5, 7, '.'}, {4, 7, '.'}, {4, 6, 'B'}, {4, 8, '!'}}, false, "bomb and danger are no way out"},
        {3, {{5, 7, '.'}, {5, 8, '.'}, {5, 9, '.'}, {5, 10, '.'}, {5, 11, '.'}}, true, "fourth cell ahead"},
        {3, {{5, 7, '.'}, {5, 8, '.'}, {5, 9, '.'}, {5, 10, '.'}}, false, "corridor ends within reach"},
        {3, {{5, 7, '.'}, {5, 8, '.'}, {5, 9, '.'}, {5, 10, '.'}, {6, 10, '.'}}, true, "turn at the third"},
        {3, {{5, 7, '.'}, {5, 6, '.'}, {5, 5, '.'}, {5, 4, '.'}, {5, 3, '.'}}, true, "fourth cell to the left"},
    };
    for (const auto& c : cases) {
        ai.Setrange(c.range);
        AI::drawMap(ai, withCells(walled, c.cells));
        EXPECT_EQ(ai.plantBomb(), c.escapes) << c.what;
    }
}

TEST_F(DecisionTest, EscapeTestNeverLooksAtTheBorder)
{
    // Row 13 is the last inner row: the cell beyond it, row 14, never helps.
    ai.init(7, 12);
    ai.Setrange(1);
    auto picture = withCells(walled, {{12, 7, '.'}, {13, 7, '.'}});
    picture.at(0).at(7) = '.';
    AI::drawMap(ai, picture);
    EXPECT_FALSE(ai.plantBomb());
}

TEST_F(DecisionTest, SteeringHeadsForTheRestingZoneOfTheWaypoint)
{
    const struct {
        double x, y;
        int row, col;
        double xDirection, yDirection;
        int direction;
    } cases[] = {
        {3.0, 7.2, 7, 3, 0.1, 0.0, 2},    // exactly on the column's edge: still moves right
        {3.2, 7.2, 7, 3, 0.0, 0.0, 2},    // inside the zone on both axes
        {3.2, 7.6, 7, 3, 0.0, -0.1, 2},   // above the zone: down
        {5.6, 7.6, 7, 3, -0.1, -0.1, 2},  // diagonal
        {3.2, 5.0, 7, 3, 0.0, 0.1, 0},    // below: up, facing up
        {3.2, 7.0, 7, 3, 0.0, 0.1, 0},    // on the row's edge: still up
    };
    for (const auto& c : cases) {
        ai.init(c.x, c.y);
        AI::drawMap(ai, walled);
        AI::steerTowards(ai, Point(c.row, c.col));
        EXPECT_DOUBLE_EQ(ai.GetxDirection(), c.xDirection) << c.x << "," << c.y;
        EXPECT_DOUBLE_EQ(ai.GetyDirection(), c.yDirection) << c.x << "," << c.y;
        EXPECT_EQ(ai.Getdirection(), c.direction) << c.x << "," << c.y;
        EXPECT_FALSE(ai.isPlantingBomb()) << "walled in: never a bomb";
    }
}

TEST_F(DecisionTest, ArrivedWithAWayOutItAsksForABomb)
{
    ai.init(7.2, 5.2);
    AI::drawMap(ai, withCells(walled, {{5, 7, '.'}, {5, 8, '.'}, {5, 9, '.'}}));
    AI::steerTowards(ai, Point(5, 7));
    EXPECT_TRUE(ai.isPlantingBomb());

    // On its way, it does not.
    ai.init(7.0, 5.2);
    AI::steerTowards(ai, Point(5, 7));
    EXPECT_FALSE(ai.isPlantingBomb());
}

class DecisionOnGridTest : public DecisionTest {
protected:
    int grid[widthB][heightB];
    std::vector<Character*> players{&ai};
    std::vector<Bomb> bombs;

    void SetUp() override
    {
        for (auto& column : grid)
            for (int& tile : column) tile = Tile::unbreakableWall;
    }

    std::string turnOutput()
    {
        testing::internal::CaptureStdout();
        ai.moveOn(grid, {}, {}, players, bombs);
        return testing::internal::GetCapturedStdout();
    }
};

TEST_F(DecisionOnGridTest, WithNoWaypointItStandsStillAndSaysNothing)
{
    grid[7][5] = Tile::empty;
    ai.init(7.0, 5.0);
    ai.moveCharacter(1, 1);
    EXPECT_EQ(turnOutput(), "");
    EXPECT_EQ(ai.Getx(), 7.0);
    EXPECT_EQ(ai.Gety(), 5.0);
    EXPECT_FALSE(ai.isMoving());
    EXPECT_EQ(ai.Getdirection(), 2);
    EXPECT_FALSE(ai.isPlantingBomb());
}

TEST_F(DecisionOnGridTest, HeadingForABombCellIsTraced)
{
    // On its own bomb with one neighbour in the blast line and nowhere else to
    // go: the bomb cell itself is the waypoint.
    grid[7][5] = Tile::bomb;
    grid[8][5] = Tile::empty;
    bombs.emplace_back(7, 5, 2, 3);
    ai.init(7.0, 5.0);
    EXPECT_EQ(turnOutput(), "3 going in a bomb\n");
    EXPECT_EQ(turnOutput(), "3 going in a bomb\n");
}

TEST_F(DecisionOnGridTest, WalksToTheBestTileThenAsksForABomb)
{
    // A corridor from column 3 to 9 in row 5; a breakable wall above
    // column 9 makes (9, 5) the best place for a bomb.
    for (int x = 3; x <= 9; x++) grid[x][5] = Tile::empty;
    grid[9][6] = Tile::breakableWall;
    ai.init(7.0, 5.0);
    int turns = 0;
    while (!ai.isPlantingBomb() && turns < 200) {
        ai.moveOn(grid, {}, {}, players, bombs);
        turns++;
    }
    EXPECT_LT(turns, 200);
    EXPECT_EQ(static_cast<int>(ai.Getx() + 0.5), 9) << "the bomb would land on (9, 5)";
    EXPECT_EQ(static_cast<int>(ai.Gety() + 0.2), 5);
    // 2 tiles at 0.05 a turn, plus the steps inside the resting zone.
    EXPECT_GE(turns, 41);
}
