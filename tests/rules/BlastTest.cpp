// BlastTest.cpp -- blasts, chain reactions, deaths, loot and the timing of
// fuses and fire over whole turns.
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <vector>

#include "BoardTestAccess.h"
#include "OpenArenaTest.h"

using A = BoardTestAccess;

namespace {

// Collects the coordinates of every fire on the board in list order, so a test can check both
// which tiles burn and the order the blast laid them in.
std::vector<std::pair<int, int>> burningTiles(const Board& b)
{
    std::vector<std::pair<int, int>> tiles;
    for (const Explosion& e : b.getExplosions()) tiles.emplace_back(e.Getx(), e.Gety());
    return tiles;
}

using Tiles = std::vector<std::pair<int, int>>;

}  // namespace

class BlastTest : public OpenArenaTest {
protected:
    void SetUp() override
    {
        OpenArenaTest::SetUp();
        // Out of the way of every blast below.
        standAside();
    }
};

TEST_F(BlastTest, ArmsBurnRightLeftUpDownFromTheBombsTile)
{
    lay(5, 5, 2);
    A::explodeFirstBomb(board);
    // A range-2 bomb reaches one tile per arm. The fire is laid centre first, then x+1, x-1, y+1
    // and y-1. Plain floor gives no loot, the bomb's tile is cleared, and the owner's count of
    // planted bombs drops back to 0.
    EXPECT_EQ(burningTiles(board), (Tiles{{5, 5}, {6, 5}, {4, 5}, {5, 6}, {5, 4}}));
    for (const Explosion& e : board.getExplosions()) EXPECT_FALSE(e.Hasloot());
    EXPECT_EQ(board.getTile(5, 5), Tile::empty);
    EXPECT_EQ(first.GetbombPlaced(), 0) << "the owner gets the bomb back";
}

TEST_F(BlastTest, UnbreakableWallStopsAnArmBeforeIt)
{
    A::grid(board)[6][5] = Tile::unbreakableWall;
    lay(5, 5, 2);
    A::explodeFirstBomb(board);
    // The right arm lays no fire on the unbreakable wall and stops. The other three arms keep
    // their order.
    EXPECT_EQ(burningTiles(board), (Tiles{{5, 5}, {4, 5}, {5, 6}, {5, 4}}));
    EXPECT_EQ(board.getTile(6, 5), Tile::unbreakableWall);
}

TEST_F(BlastTest, BreakableWallBurnsWithLootAndStopsTheArm)
{
    A::grid(board)[6][5] = Tile::breakableWall;
    A::grid(board)[7][5] = Tile::breakableWall;
    lay(5, 5, 4);
    A::explodeFirstBomb(board);
    const Tiles tiles = burningTiles(board);
    // Only the first two entries are fixed: the centre, then the right arm's one tile. The
    // breakable wall at (6,5) burns and the arm goes no further, so (7,5) survives.
    EXPECT_EQ(Tiles(tiles.begin(), tiles.begin() + 2), (Tiles{{5, 5}, {6, 5}}));
    EXPECT_TRUE(board.getExplosions()[1].Hasloot());
    EXPECT_FALSE(board.getExplosions()[0].Hasloot());
    EXPECT_EQ(board.getTile(6, 5), Tile::empty);
    EXPECT_EQ(board.getTile(7, 5), Tile::breakableWall);
    // Range 4 gives three tiles per arm. The right arm stopped after one tile, so the count is
    // centre 1 + right 1 + three full arms of 3 = 11.
    EXPECT_EQ(tiles.size(), 2u + 3u * 3u);
}

TEST_F(BlastTest, ArmPassesThroughAnotherBombWhichGoesOffNextExplosionPhase)
{
    lay(3, 5, 4);
    lay(4, 5, 2, 2);
    A::grid(board)[6][5] = Tile::breakableWall;
    A::explodeFirstBomb(board);
    // Exploding leaves the spent bomb in the list, so it is removed by hand here, as the bomb
    // phase would do.
    A::bombs(board).erase(A::bombs(board).begin());
    const Tiles tiles = burningTiles(board);
    // The arm runs through the second bomb's tile at (4,5) and on to (5,5), then burns the
    // breakable wall at (6,5) and stops there. The second bomb itself is not yet set off.
    EXPECT_EQ(Tiles(tiles.begin(), tiles.begin() + 4), (Tiles{{3, 5}, {4, 5}, {5, 5}, {6, 5}}));
    EXPECT_TRUE(board.getExplosions()[3].Hasloot());
    EXPECT_EQ(board.getTile(4, 5), Tile::empty);
    ASSERT_EQ(board.getBombs().size(), 1u);

    // The explosion phase sets off the bomb lying in fire, takes it off the list and gives it back
    // to its owner.
    A::checkExplosions(board);
    EXPECT_TRUE(board.getBombs().empty());
    EXPECT_EQ(second.GetbombPlaced(), 0);
}

TEST_F(BlastTest, ChainBlastKillsInTheSamePhase)
{
    lay(3, 7, 2);
    lay(5, 7, 2, 2);
    // Burning tile next to the second bomb's blast only.
    A::explosions(board).emplace_back(5, 7, false);
    // The second bomb's range-2 arm reaches (6,7), and this body overlaps that tile. The first
    // bomb at (3,7) lies two tiles away, beyond that arm.
    second.init(6.2, 7.2);
    A::checkExplosions(board);
    EXPECT_TRUE(second.isDead()) << "fire made during the phase acts within it";
    EXPECT_EQ(board.getBombs().size(), 1u) << "the first bomb is out of reach";
}

TEST_F(BlastTest, KillNeedsTheBodyToOverlapTheBurningTile)
{
    const struct {
        double x, y;
        bool dies;
    } cases[] = {{4.5, 5.25, false}, {4.75, 5.25, true}, {6.0, 5.25, false},
                 {5.25, 4.5, false}, {5.25, 4.75, true}, {5.25, 6.0, false}};
    for (const auto& c : cases) {
        A::openArena(board);
        A::explosions(board).emplace_back(5, 5, false);
        // The previous case may have killed this combatant, so re-initialising must also revive it
        // for the expected survivals to hold.
        first.init(c.x, c.y);
        A::checkExplosions(board);
        EXPECT_EQ(first.isDead(), c.dies) << c.x << "," << c.y;
    }
}

TEST_F(BlastTest, ItemsUnderAnyBurningTileAreSweptByTheNextBlast)
{
    A::items(board).push_back(A::item(6, 5, "bombUp"));
    A::items(board).push_back(A::item(9, 9, "bombUp"));
    A::items(board).push_back(A::item(2, 2, "speedUp"));
    A::explosions(board).emplace_back(9, 9, false);
    lay(5, 5, 2);
    A::explodeFirstBomb(board);
    // The item under the new blast at (6,5) and the one under older fire at (9,9) are both swept
    // away. Only the item at (2,2), away from any fire, is left.
    ASSERT_EQ(board.getItems().size(), 1u);
    EXPECT_EQ(board.getItems()[0].Getx(), 2);
}

TEST_F(BlastTest, LootDrawDecidesWhetherAnItemIsLeft)
{
    // Find seeds whose first draw % 4 is 0 or 1 (nothing) and 2 or 3 (an item).
    for (int wanted : {0, 1, 2, 3}) {
        unsigned seed = 1;
        for (;; seed++) {
            // This finds the smallest seed whose first draw modulo 4 equals the wanted value.
            srand(seed);
            if (rand() % 4 == wanted) break;
        }
        srand(seed);
        rand();
        // Replaying the seed and skipping the first draw gives the second draw, which chooses the
        // kind of item.
        const std::string kind = Item::kindForDraw(rand() % 100 + 1);

        A::openArena(board);
        A::explosions(board).emplace_back(7, 7, true);
        // Reseeding makes the loot fire's own draws, made during the phases below, start from the
        // same point as the replay.
        srand(seed);
        // Forty phases are enough for a fire to burn out, as in the whole-turn timing test. The
        // loot is decided when the fire ends.
        for (int turn = 0; turn < 40; turn++) A::checkExplosions(board);
        EXPECT_TRUE(board.getExplosions().empty());
        if (wanted > 1) {
            ASSERT_EQ(board.getItems().size(), 1u) << "draw " << wanted;
            EXPECT_EQ(board.getItems()[0].Gettype(), kind);
            EXPECT_EQ(board.getItems()[0].Getx(), 7);
        } else {
            EXPECT_TRUE(board.getItems().empty()) << "draw " << wanted;
        }
    }
}

TEST_F(BlastTest, OverlappingFireBurnsOutTileByTile)
{
    A::explosions(board).emplace_back(6, 5, false);
    for (int turn = 0; turn < 20; turn++) A::checkExplosions(board);
    A::explosions(board).emplace_back(6, 5, false);
    // By now the first fire has had its 40 phases and is gone. The second has burned only 20.
    for (int turn = 0; turn < 20; turn++) A::checkExplosions(board);
    EXPECT_EQ(board.getExplosions().size(), 1u) << "the later fire on the shared tile still burns";
    // The later fire burns its full 40 phases of its own, and is not cut short by the earlier fire
    // on the same tile.
    for (int turn = 0; turn < 20; turn++) A::checkExplosions(board);
    EXPECT_TRUE(board.getExplosions().empty());
}

// Whole turns through oneTurn: a bomb planted in turn 1 goes off in turn 80,
// its fire kills from turn 81 through turn 120 and is gone after that.
TEST_F(BlastTest, FuseAndFireTimingOverWholeTurns)
{
    first.init(5, 5);
    first.plantBomb();
    board.oneTurn();
    ASSERT_EQ(board.getBombs().size(), 1u);
    // The planter moves out of reach of the blast. The count is set to 1 so that the check of 0 at
    // turn 80 shows the bomb came back.
    first.init(9, 9);
    first.SetbombPlaced(1);
    for (int turn = 2; turn <= 79; turn++) board.oneTurn();
    EXPECT_EQ(board.getBombs().size(), 1u);
    board.oneTurn();  // turn 80
    EXPECT_TRUE(board.getBombs().empty());
    // The planter's range is 1, so the bomb's range is 2: centre plus one tile on each of four
    // arms makes 5 fires.
    EXPECT_EQ(board.getExplosions().size(), 5u);
    EXPECT_EQ(first.GetbombPlaced(), 0);

    for (int turn = 81; turn <= 119; turn++) board.oneTurn();
    second.init(5.25, 5.25);
    // The fire still kills in its last phase and is removed in that same turn.
    board.oneTurn();  // turn 120: the fire's last phase still kills
    EXPECT_TRUE(second.isDead());
    EXPECT_TRUE(board.getExplosions().empty());
}

TEST_F(BlastTest, BombPlantedIntoFireGoesOffAtOnceAndReturns)
{
    A::explosions(board).emplace_back(5, 5, false);
    first.init(5, 5);
    first.plantBomb();
    // The bomb is planted and then set off by the fire in the same turn, so planting comes before
    // the explosion phase. The blast kills its owner.
    board.oneTurn();
    EXPECT_TRUE(board.getBombs().empty());
    EXPECT_EQ(first.GetbombPlaced(), 0);
    EXPECT_TRUE(first.isDead()) << "the owner is not spared";
}

TEST_F(BlastTest, BlastOfTheBombPhaseSetsOffAnotherBombNextTurn)
{
    lay(5, 5, 2);
    lay(6, 5, 2, 2);
    // Bring the first bomb to its last turn of fuse.
    for (int i = 0; i < 79; i++) A::bombs(board)[0].checkExplosion();
    // The fuse runs out in this turn's bomb phase. Its blast burns (6,5), but the bomb there
    // stays.
    board.oneTurn();
    ASSERT_EQ(board.getBombs().size(), 1u);
    EXPECT_EQ(board.getTile(6, 5), Tile::empty) << "the blast burnt the other bomb's tile";
    // That bomb goes off only in the next turn's explosion phase, so within a turn the explosion
    // phase runs before the bomb phase.
    board.oneTurn();
    EXPECT_TRUE(board.getBombs().empty());
    EXPECT_EQ(second.GetbombPlaced(), 0);
}
