// MovementTest.cpp -- the keyboard combatant's walk: walls, bombs, stepping off
// a bomb and diagonal motion.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Player.h"

namespace {

// One keyboard key as the input code hands it over.
constexpr double key = 0.1;

}  // namespace

class MovementTest : public ::testing::Test {
protected:
    int grid[widthB][heightB] = {};
    Player player{5, 5, 1};

    void SetUp() override
    {
        for (int i = 0; i < 15; i++) {
            grid[i][0] = grid[i][14] = grid[0][i] = grid[14][i] = Tile::unbreakableWall;
        }
    }

    void turns(int n)
    {
        for (int i = 0; i < n; i++) player.moveOn(grid, {}, {}, {}, {});
    }
};

TEST_F(MovementTest, WalkingRightStopsShortOfAWall)
{
    grid[6][5] = Tile::breakableWall;
    player.moveCharacter(key, 0);
    turns(1);
    EXPECT_DOUBLE_EQ(player.Getx(), 5.05);
    turns(20);
    EXPECT_DOUBLE_EQ(player.Getx(), 5.4);
    EXPECT_EQ(player.Gety(), 5.0);
}

TEST_F(MovementTest, WallToTheLeftPullsTheStepBack)
{
    for (int y = 0; y < 15; y++) grid[4][y] = Tile::unbreakableWall;
    player.moveCharacter(-key, 0);
    turns(3);
    EXPECT_EQ(player.Getx(), 5.0);
}

TEST_F(MovementTest, VerticalWallsStopTheBodyAtItsHeight)
{
    for (int x = 0; x < 15; x++) grid[x][8] = grid[x][3] = Tile::unbreakableWall;
    player.moveCharacter(0, key);
    turns(60);
    EXPECT_DOUBLE_EQ(player.Gety(), 7.5);
    player.moveCharacter(0, -key);
    turns(100);
    EXPECT_DOUBLE_EQ(player.Gety(), 4.0);
}

TEST_F(MovementTest, SpeedScalesTheStep)
{
    player.Setspeed(5);
    player.moveCharacter(key, key);
    turns(1);
    EXPECT_DOUBLE_EQ(player.Getx(), 5.25);
    EXPECT_DOUBLE_EQ(player.Gety(), 5.25);
}

TEST_F(MovementTest, BombsBlockLikeWalls)
{
    grid[6][5] = Tile::bomb;
    player.moveCharacter(key, 0);
    turns(7);
    EXPECT_DOUBLE_EQ(player.Getx(), 5.35);
}

TEST_F(MovementTest, NoKeyNoMotionWhateverTheSurroundings)
{
    grid[5][5] = Tile::bomb;
    turns(5);
    EXPECT_EQ(player.Getx(), 5.0);
    EXPECT_EQ(player.Gety(), 5.0);
}

TEST_F(MovementTest, SteppingOffABombMovesOneAxisUnclamped)
{
    grid[5][5] = Tile::bomb;
    grid[6][5] = Tile::breakableWall;
    // Right is refused (neither (6,5) nor the bomb's own tile is free); up is
    // taken, and only up.
    player.moveCharacter(key, key);
    turns(1);
    EXPECT_EQ(player.Getx(), 5.0);
    EXPECT_DOUBLE_EQ(player.Gety(), 5.05);
}

TEST_F(MovementTest, SteppingOffABombPrefersTheHorizontalAxis)
{
    grid[5][5] = Tile::bomb;
    player.moveCharacter(key, key);
    turns(1);
    EXPECT_DOUBLE_EQ(player.Getx(), 5.05);
    EXPECT_EQ(player.Gety(), 5.0);
}

TEST_F(MovementTest, SteppingOffChecksOnlyTheRowOrColumnUnderTheCorner)
{
    // A wall at (6, 6) would stop ordinary motion at y + 0.4, but while
    // leaving a bomb only row 5 is consulted.
    grid[5][5] = Tile::bomb;
    player.init(5.0, 5.7);
    grid[6][6] = Tile::unbreakableWall;
    player.moveCharacter(key, 0);
    turns(1);
    EXPECT_DOUBLE_EQ(player.Getx(), 5.05);
}

TEST_F(MovementTest, NoWayOffTheBombMeansStayingPut)
{
    grid[5][5] = Tile::bomb;
    grid[4][5] = grid[6][5] = grid[5][4] = grid[5][6] = Tile::unbreakableWall;
    for (double dx : {key, -key, 0.0}) {
        for (double dy : {key, -key, 0.0}) {
            player.moveCharacter(dx, dy);
            turns(1);
            EXPECT_EQ(player.Getx(), 5.0);
            EXPECT_EQ(player.Gety(), 5.0);
        }
    }
}

TEST_F(MovementTest, StoppedInFrontOfABombItCreepsOnUntilHalfwayIn)
{
    grid[6][5] = Tile::bomb;
    player.init(5.4, 5.0);  // (x + 0.6, y) lies on the bomb
    player.moveCharacter(key, 0);
    turns(1);
    EXPECT_DOUBLE_EQ(player.Getx(), 5.45);
    // Creeps while the tile under x + 0.5 is free: the last step is the one
    // that brings x + 0.5 into column 6.
    double before = 0;
    do {
        before = player.Getx();
        turns(1);
    } while (player.Getx() != before);
    EXPECT_GE(player.Getx() + 0.5, 6.0);
    EXPECT_LT(player.Getx() - 0.05 + 0.5, 6.0);
}

TEST_F(MovementTest, OtherCombatantsDoNotBlock)
{
    Player other(6, 5, 2);
    std::vector<Character*> both{&player, &other};
    player.moveCharacter(key, 0);
    player.moveOn(grid, {}, {}, both, {});
    EXPECT_DOUBLE_EQ(player.Getx(), 5.05);
}

TEST(MovementBeyondTheArenaTest, InsideTheRingNothingFurtherOutIsFree)
{
    // The arena alone on the heap, so that a probe reading past it is caught
    // by the sanitizers. Left inside the ring by a step off a bomb, the
    // combatant meets wall whichever way leads further out.
    const auto grid = std::make_unique<int[][heightB]>(widthB);
    for (int x = 0; x < widthB; x++) {
        for (int y = 0; y < heightB; y++) {
            const bool ring = x == 0 || y == 0 || x == widthB - 1 || y == heightB - 1;
            grid[x][y] = ring ? Tile::unbreakableWall : Tile::empty;
        }
    }
    const struct {
        double x, y, dx, dy, expectedX, expectedY;
    } cases[] = {
        {14.1, 7.2, key, 0, 14.4, 7.2},   // right, along the right-hand ring
        {7.2, 14.1, 0, key, 7.2, 14.5},   // up, along the top of the ring
        {14.1, 14.1, key, key, 14.4, 14.5},
    };
    for (const auto& c : cases) {
        Player player(7, 7, 1);
        player.init(c.x, c.y);
        player.moveCharacter(c.dx, c.dy);
        for (int t = 0; t < 5; t++) player.moveOn(grid.get(), {}, {}, {}, {});
        EXPECT_DOUBLE_EQ(player.Getx(), c.expectedX) << "from " << c.x << ", " << c.y;
        EXPECT_DOUBLE_EQ(player.Gety(), c.expectedY) << "from " << c.x << ", " << c.y;
    }
}
