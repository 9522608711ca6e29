// CartographyTest.cpp -- the computer combatant's map: terrain, enemy lines,
// blast lines, fire, power-ups and bomb spots, and which pass wins.
#include <gtest/gtest.h>

#include <vector>

#include "BoardTestAccess.h"
#include "IntelligenceTestAccess.h"
#include "Player.h"

using AI = IntelligenceTestAccess;

// Each test edits the grid, the combatants and the item, fire and bomb lists, then reads the
// computer combatant's map. The grid is indexed [x][y] while the map is indexed [row][column],
// that is [y][x].
class CartographyTest : public ::testing::Test {
protected:
    // Zero-filled, so every tile the tests leave alone shows up on the map as open floor rated 3.
    int grid[widthB][heightB] = {};
    Intelligence self{7, 7, 2};
    Player enemy{1, 1, 1};
    // The map's owner is listed as well as the enemy, so the tests can check that it draws no
    // enemy lines around itself.
    std::vector<Character*> players{&enemy, &self};
    std::vector<Item> items;
    std::vector<Explosion> explosions;
    std::vector<Bomb> bombs;

    void SetUp() override
    {
        // The literal 15 makes this the border of a 15 by 15 arena: columns 0 and 14 and rows 0
        // and 14 become unbreakable wall.
        for (int i = 0; i < 15; i++) {
            grid[i][0] = grid[i][14] = grid[0][i] = grid[14][i] = Tile::unbreakableWall;
        }
    }

    // Map cell of grid tile (x, y).
    int cell(int x, int y)
    {
        // The map is rebuilt on every call, so changes made between calls to the grid, ranges,
        // positions or lists are always seen. The lookup swaps x and y because the map is stored
        // row first.
        AI::buildCartography(self, grid, items, explosions, players, bombs);
        return AI::cartography(self)[y][x];
    }
};

TEST_F(CartographyTest, TerrainIsTheTransposedGrid)
{
    grid[3][9] = Tile::breakableWall;
    grid[9][3] = Tile::unbreakableWall;
    grid[5][6] = Tile::bomb;
    AI::buildCartography(self, grid, items, explosions, players, bombs);
    const auto& map = AI::cartography(self);
    // Row 9, column 3 is grid[3][9]. Breakable walls read 1 and unbreakable ones 2, the same code
    // the border ring checked below carries.
    EXPECT_EQ(map[9][3], 1);
    EXPECT_EQ(map[3][9], 2);
    EXPECT_EQ(map[6][5], Intelligence::bombCell);
    for (int i = 0; i < 15; i++) {
        EXPECT_EQ(map[0][i], 2);
        EXPECT_EQ(map[14][i], 2);
        EXPECT_EQ(map[i][0], 2);
        EXPECT_EQ(map[i][14], 2);
    }
}

TEST_F(CartographyTest, BombSpotsCountTheBreakableWallsInReach)
{
    // Free cell (5, 5) with breakable walls left and above, unbreakable right
    // and below.
    grid[4][5] = grid[5][6] = Tile::breakableWall;
    grid[6][5] = grid[5][4] = Tile::unbreakableWall;
    self.Setrange(1);
    // Free floor rates 3 and each breakable wall in reach adds one, so 3 + 2 = 5. The unbreakable
    // walls add nothing.
    EXPECT_EQ(cell(5, 5), 5);
    self.Setrange(3);
    // A longer reach changes nothing here, because each line ends at the first wall it meets.
    EXPECT_EQ(cell(5, 5), 5);

    // Two tiles away behind free floor: counts once the reach is 2.
    grid[9][7] = Tile::breakableWall;
    self.Setrange(1);
    // With reach 1 the wall at (9, 7) is out of reach and the cell stays 3. Reach 2 crosses (8, 7)
    // and counts the wall, giving 4.
    EXPECT_EQ(cell(7, 7), 3);
    self.Setrange(2);
    EXPECT_EQ(cell(7, 7), 4);

    // Behind an unbreakable wall, or the border: never.
    grid[3][11] = Tile::unbreakableWall;
    grid[2][11] = Tile::breakableWall;
    self.Setrange(5);
    // From (4, 11) with reach 5, the left line stops at the unbreakable wall, hiding the breakable
    // one at (2, 11), and the upward line ends at the border, so the plain 3 remains.
    EXPECT_EQ(cell(4, 11), 3);
}

TEST_F(CartographyTest, FourBreakableWallsMakeATarget)
{
    grid[6][7] = grid[8][7] = grid[7][6] = grid[7][8] = Tile::breakableWall;
    // The floor's 3 plus one for each of the four walls gives 7, the value the enemy-line test
    // also reads as a target.
    EXPECT_EQ(cell(7, 7), Intelligence::targetCell);
}

TEST_F(CartographyTest, EnemyLinesNeedAReachOfTwoOrMore)
{
    enemy.init(5.5, 5.5);
    self.init(11, 11);
    self.Setrange(1);
    // The enemy occupies (5, 5) because 5.5 truncates to 5. With reach 1 no neighbouring cell is
    // marked.
    EXPECT_EQ(cell(6, 5), 3);
    self.Setrange(3);
    EXPECT_EQ(cell(5, 5), 3) << "the enemy's own cell is not marked";
    // With reach 3 each line marks two cells, that is reach minus one, so (8, 5), three cells
    // away, stays plain floor.
    for (auto [x, y] : {std::pair{6, 5}, {7, 5}, {4, 5}, {3, 5}, {5, 6}, {5, 7}, {5, 4}, {5, 3}}) {
        EXPECT_EQ(cell(x, y), Intelligence::targetCell) << x << "," << y;
    }
    EXPECT_EQ(cell(8, 5), 3);
}

TEST_F(CartographyTest, EnemyLinesStopAtWallsAndBombsAndIgnoreSelfAndDead)
{
    enemy.init(4.9, 5.0);  // counted in column 4
    self.init(11, 11);
    self.Setrange(4);
    grid[6][5] = Tile::breakableWall;
    grid[4][7] = Tile::bomb;
    // Reach 4 draws three cells per line. The right line stops at the wall after (5, 5) and the
    // upward line stops at the bomb after (4, 6); left and down each mark three, giving 1 + 3 + 1
    // + 3.
    EXPECT_EQ(cell(5, 5), 7);
    EXPECT_NE(cell(7, 5), 7) << "behind the wall";
    EXPECT_EQ(cell(4, 6), 7);
    EXPECT_NE(cell(4, 8), 7) << "behind the bomb";

    // The whole map is rebuilt before counting, so each count reflects the changes made just
    // before it.
    auto countTargets = [&] {
        AI::buildCartography(self, grid, items, explosions, players, bombs);
        int targets = 0;
        for (const auto& row : AI::cartography(self))
            for (int code : row) targets += code == Intelligence::targetCell;
        return targets;
    };
    EXPECT_EQ(countTargets(), 1 + 3 + 1 + 3);  // right, left, up, down
    enemy.kill();
    EXPECT_EQ(countTargets(), 0) << "the dead draw no lines";
    // The roles swap: the map's owner now stands where the enemy stood, and it is the only
    // combatant listed.
    enemy.init(11, 11);
    self.init(4.9, 5.0);
    players = {&self};
    EXPECT_EQ(countTargets(), 0) << "no lines around the combatant itself";
}

TEST_F(CartographyTest, EnemyBesideTheRingStopsAtTheEdgeOfTheMap)
{
    // Stepping off a bomb can leave an enemy at 0.75: row 0 and column 0.
    enemy.init(0.75, 0.75);
    self.init(11, 11);
    self.Setrange(6);
    // The enemy's cell lies on the border, yet the ring keeps code 2 and the inner corner (1, 1)
    // stays plain floor. Building the map also leaves the combatant's range and id as they were.
    AI::buildCartography(self, grid, items, explosions, players, bombs);
    const auto& map = AI::cartography(self);
    for (int i = 0; i < 15; i++) {
        EXPECT_EQ(map[0][i], 2);
        EXPECT_EQ(map[i][0], 2);
    }
    EXPECT_EQ(map[1][1], 3);
    EXPECT_EQ(self.Getrange(), 6);
    EXPECT_EQ(self.GetplayerId(), 2);
}

TEST_F(CartographyTest, BlastLinesUseTheStoredRangeAndPassOtherBombs)
{
    // Planted by a combatant of reach 1: stored range 2.
    bombs.emplace_back(5, 5, 2, 1);
    grid[5][5] = Tile::bomb;
    bombs.emplace_back(6, 5, 2, 1);
    grid[6][5] = Tile::bomb;
    grid[5][7] = Tile::unbreakableWall;
    enemy.init(9.2, 5.2);
    self.init(11, 11);
    self.Setrange(4);
    // Each bomb keeps bombCell. A blast line covers the stored range of 2 cells in each direction
    // and runs on past the other bomb.
    EXPECT_EQ(cell(5, 5), Intelligence::bombCell);
    EXPECT_EQ(cell(6, 5), Intelligence::bombCell);
    EXPECT_EQ(cell(7, 5), Intelligence::dangerCell);
    EXPECT_EQ(cell(8, 5), Intelligence::dangerCell) << "second bomb's line, over an enemy line";
    // This is the enemy's own cell. Its left line ends at the bomb at (6, 5), and danger
    // overwrites that line at (7, 5) and (8, 5). The cell (2, 5) lies beyond both blasts and
    // beyond any enemy line.
    EXPECT_EQ(cell(9, 5), 3);
    EXPECT_EQ(cell(4, 5), Intelligence::dangerCell);
    EXPECT_EQ(cell(3, 5), Intelligence::dangerCell);
    EXPECT_EQ(cell(2, 5), 3 + 0);
    EXPECT_EQ(cell(5, 6), Intelligence::dangerCell);
    EXPECT_EQ(cell(5, 7), 2) << "the wall keeps its code";
    EXPECT_EQ(cell(5, 4), Intelligence::dangerCell);
    EXPECT_EQ(cell(5, 3), Intelligence::dangerCell);
}

TEST_F(CartographyTest, FireAndPowerUpsOverrideInTheirOrder)
{
    bombs.emplace_back(5, 5, 3, 1);
    grid[5][5] = Tile::bomb;
    explosions.emplace_back(5, 5, false);
    explosions.emplace_back(7, 5, false);
    explosions.emplace_back(9, 9, false);
    items.push_back(BoardTestAccess::item(6, 5, "rangeUp"));
    items.push_back(BoardTestAccess::item(9, 9, "bombUp"));
    items.push_back(BoardTestAccess::item(3, 3, "speedDown"));
    items.push_back(BoardTestAccess::item(11, 3, "speedUp"));
    grid[11][4] = Tile::breakableWall;
    self.init(11, 11);
    // The precedence shown here: fire beats bombs and danger, a good power-up beats fire but not
    // danger, and a bad power-up counts as ordinary floor.
    EXPECT_EQ(cell(5, 5), Intelligence::fireCell) << "fire overrides the bomb";
    EXPECT_EQ(cell(7, 5), Intelligence::fireCell) << "fire overrides danger";
    EXPECT_EQ(cell(6, 5), Intelligence::dangerCell) << "a good power-up in danger stays danger";
    EXPECT_EQ(cell(9, 9), Intelligence::targetCell) << "a good power-up overrides fire";
    EXPECT_EQ(cell(3, 3), 3) << "a bad power-up is rated like free floor";
    // The breakable wall at (11, 4) would add one if the cell were also rated as a bomb spot;
    // instead the cell stays exactly targetCell.
    EXPECT_EQ(cell(11, 3), Intelligence::targetCell) << "and bomb spots do not rate it again";
}
