// SuddenDeathTest.cpp -- walls falling along the spiral once the clock is out.
#include <gtest/gtest.h>

#include "BoardTestAccess.h"
#include "OpenArenaTest.h"
#include "WallSpiral.h"

using A = BoardTestAccess;

class SuddenDeathTest : public OpenArenaTest {
protected:
    SuddenDeathTest() : OpenArenaTest(true) {}

    void SetUp() override
    {
        OpenArenaTest::SetUp();
        A::setTimer(board, 0);
        first.init(7.2, 7.2);
        second.init(7.2, 7.2);
    }

    // Runs the sudden-death steps until the n-th wall has just fallen.
    void dropWalls(int n)
    {
        while (board.getAutodestructionProgress() < n) A::autodestruction(board);
    }
};

TEST_F(SuddenDeathTest, FirstWallsFallEveryElevenTurnsAfterTheClock)
{
    Board fresh(2, 0);
    A::openArena(fresh);
    fresh.getPlayers()[0]->init(7.2, 7.2);
    fresh.getPlayers()[1]->init(7.2, 7.2);
    for (int turn = 1; turn <= 3010; turn++) fresh.oneTurn();
    EXPECT_EQ(fresh.getTile(1, 1), Tile::empty);
    fresh.oneTurn();  // turn 3011
    EXPECT_EQ(fresh.getTile(1, 1), Tile::unbreakableWall);
    EXPECT_EQ(fresh.getTile(1, 2), Tile::empty);
    for (int turn = 3012; turn <= 3022; turn++) fresh.oneTurn();
    EXPECT_EQ(fresh.getTile(1, 2), Tile::unbreakableWall);
    for (int turn = 3023; turn <= 3033; turn++) fresh.oneTurn();
    EXPECT_EQ(fresh.getTile(1, 3), Tile::unbreakableWall);
    EXPECT_EQ(fresh.getAutodestructionProgress(), 3);
}

TEST_F(SuddenDeathTest, SpiralRunsClockwiseFromTheBottomLeftToTheCentre)
{
    const struct {
        int n, x, y;
    } cases[] = {{1, 1, 1},   {13, 1, 13}, {14, 2, 13}, {25, 13, 13}, {26, 13, 12}, {37, 13, 1},  {38, 12, 1},
                 {48, 2, 1},  {49, 2, 2},  {88, 3, 2},  {89, 3, 3},   {168, 7, 6},  {169, 7, 7}};
    A::openArena(board);
    first.init(0.9, 0.9);
    for (const auto& c : cases) {
        dropWalls(c.n - 1);
        EXPECT_EQ(board.getTile(c.x, c.y), Tile::empty) << "wall " << c.n << " fell early";
        dropWalls(c.n);
        EXPECT_EQ(board.getTile(c.x, c.y), Tile::unbreakableWall) << "wall " << c.n;
    }
    for (int x = 1; x <= 13; x++) {
        for (int y = 1; y <= 13; y++) EXPECT_EQ(board.getTile(x, y), Tile::unbreakableWall);
    }
}

TEST_F(SuddenDeathTest, HowFarTheSpiralHasComeIsReadFromTheArena)
{
    // A pillar next in line counts as fallen: dropping a wall there changes
    // nothing. Wall 49 is the pillar at (2, 2), wall 51 the one at (2, 4).
    const struct {
        int dropped, read;
    } cases[] = {{0, 0}, {1, 1}, {13, 13}, {48, 49}, {49, 49}, {50, 51}, {169, 169}};
    first.init(0.9, 0.9);
    for (const auto& c : cases) {
        dropWalls(c.dropped);
        int grid[widthB][heightB];
        for (int x = 0; x < widthB; x++) {
            for (int y = 0; y < heightB; y++) grid[x][y] = board.getTile(x, y);
        }
        EXPECT_EQ(WallSpiral::fallenOn(grid), c.read) << c.dropped << " walls dropped";
    }
}

TEST_F(SuddenDeathTest, FallingWallCrushesOnlyTheLowerLeftCornersTile)
{
    first.init(1.3, 1.9);
    second.init(2.0, 1.9);
    dropWalls(1);
    EXPECT_TRUE(first.isDead());
    EXPECT_FALSE(second.isDead());
}

TEST_F(SuddenDeathTest, FallingWallBuriesBombsWithoutBlastOrReturn)
{
    A::bombs(board).emplace_back(1, 1, 3, 2);
    A::grid(board)[1][1] = Tile::bomb;
    second.SetbombPlaced(1);
    A::explosions(board).emplace_back(1, 1, false);
    A::items(board).push_back(A::item(1, 1, "rangeUp"));
    dropWalls(1);
    EXPECT_TRUE(board.getBombs().empty());
    EXPECT_EQ(second.GetbombPlaced(), 1);
    EXPECT_EQ(board.getExplosions().size(), 1u) << "fire and items on the tile are left alone";
    EXPECT_EQ(board.getItems().size(), 1u);
}

TEST_F(SuddenDeathTest, PillarStepChangesNothing)
{
    dropWalls(48);
    int grid[15][15];
    for (int x = 0; x < 15; x++)
        for (int y = 0; y < 15; y++) grid[x][y] = board.getTile(x, y);
    dropWalls(49);  // (2, 2) is a pillar
    for (int x = 0; x < 15; x++)
        for (int y = 0; y < 15; y++) EXPECT_EQ(board.getTile(x, y), grid[x][y]);
    EXPECT_EQ(board.getAutodestructionProgress(), 49);
}

// Once all 169 walls stand there is nowhere left: the 170th wall due crushes
// everyone still alive, and nothing is written outside the grid.
TEST_F(SuddenDeathTest, ArenaFullEndsTheGameWithNoWinner)
{
    dropWalls(169);
    // Nobody can stand anywhere now, but the test keeps two alive to reach the
    // 170th step.
    first.init(7.2, 7.2);
    second.init(7.2, 7.2);
    for (int step = 0; step < 10; step++) A::autodestruction(board);
    EXPECT_FALSE(first.isDead());
    A::autodestruction(board);
    EXPECT_TRUE(first.isDead());
    EXPECT_TRUE(second.isDead());
    EXPECT_EQ(board.endGame(), -1);
    EXPECT_EQ(board.getAutodestructionProgress(), 169);
    EXPECT_EQ(board.getCooldownDestruction(), 10);
    for (int i = 0; i < 15; i++) {
        EXPECT_EQ(board.getTile(i, 0), Tile::unbreakableWall);
        EXPECT_EQ(board.getTile(0, i), Tile::unbreakableWall);
    }
}

TEST_F(SuddenDeathTest, EveryGameEndsByItsTurn4870)
{
    Board fresh(2, 0);
    A::openArena(fresh);
    // Out of reach of every wall until the arena is full: on the ring itself.
    fresh.getPlayers()[0]->init(0.9, 0.9);
    fresh.getPlayers()[1]->init(0.9, 0.9);
    int turn = 0;
    while (fresh.endGame() == 0 && turn < 10000) {
        fresh.oneTurn();
        turn++;
    }
    EXPECT_EQ(turn, 4870);
    EXPECT_EQ(fresh.endGame(), -1);
}

TEST_F(SuddenDeathTest, NewGameClearsTheWalls)
{
    dropWalls(20);
    board.generateNewGame();
    EXPECT_EQ(board.getTile(1, 1), Tile::empty);
    EXPECT_EQ(board.getTile(1, 3), Tile::empty);
}
