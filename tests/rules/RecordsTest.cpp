// RecordsTest.cpp -- fuses, burn-downs, item kinds and the combatant's own state.
#include <gtest/gtest.h>

#include <cstdlib>

#include "Bomb.h"
#include "Explosion.h"
#include "Item.h"
#include "Player.h"

TEST(RecordsTest, BombGoesOffOnItsEightiethTurn)
{
    Bomb bomb(3, 4, 2, 1);
    // The 79 calls before must all report no blast; the 80th is the first that does.
    for (int turn = 1; turn < 80; turn++) ASSERT_FALSE(bomb.checkExplosion()) << "turn " << turn;
    EXPECT_TRUE(bomb.checkExplosion());
}

TEST(RecordsTest, ExplosionBurnsFortyTurnsAndStaysOut)
{
    Explosion fire(3, 4, true);
    for (int turn = 1; turn < 40; turn++) ASSERT_FALSE(fire.disappear()) << "turn " << turn;
    // Once out, the fire keeps reporting so, and Hasloot reports the true passed to the
    // constructor.
    EXPECT_TRUE(fire.disappear());
    EXPECT_TRUE(fire.disappear());
    EXPECT_TRUE(fire.Hasloot());
}

TEST(RecordsTest, ItemKindBoundaries)
{
    // Each kind's first and last draw in 1 to 100, making the kinds 19, 20, 20, 13, 13 and 15
    // draws wide.
    const struct {
        int draw;
        const char* kind;
    } cases[] = {{1, "speedUp"},    {19, "speedUp"},    {20, "bombUp"},     {39, "bombUp"},
                 {40, "rangeUp"},   {59, "rangeUp"},    {60, "rangeDown"},  {72, "rangeDown"},
                 {73, "speedDown"}, {85, "speedDown"},  {86, "bombDown"},   {100, "bombDown"}};
    for (const auto& c : cases) EXPECT_EQ(Item::kindForDraw(c.draw), c.kind) << "draw " << c.draw;
}

TEST(RecordsTest, NewItemDrawsItsKindFromOneRandomNumber)
{
    // The seed is replayed so the constructor sees the very draw computed here; a second draw
    // would shift the rand() that follows.
    srand(77);
    const int draw = rand() % 100 + 1;
    const int next = rand();
    srand(77);
    const Item item(5, 6);
    EXPECT_EQ(item.Gettype(), Item::kindForDraw(draw));
    EXPECT_EQ(rand(), next) << "the kind must use exactly one draw";
    EXPECT_EQ(item.Getx(), 5);
    EXPECT_EQ(item.Gety(), 6);
}

TEST(RecordsTest, WantedDirectionIsScaledAndNamed)
{
    Player p(1, 13, 1);
    EXPECT_EQ(p.GetdirectionString(), "bas");
    EXPECT_FALSE(p.isMoving());
    // A unit step is stored as 0.1, and the name follows the sign; with both axes set, as in (-1,
    // 1), the horizontal one names it.
    p.moveCharacter(1, 0);
    EXPECT_DOUBLE_EQ(p.GetxDirection(), 0.1);
    EXPECT_EQ(p.GetyDirection(), 0.0);
    EXPECT_EQ(p.GetdirectionString(), "droite");
    p.moveCharacter(-1, 1);
    EXPECT_EQ(p.GetdirectionString(), "gauche");
    p.moveCharacter(0, 1);
    EXPECT_EQ(p.GetdirectionString(), "haut");
    p.moveCharacter(0, -1);
    EXPECT_DOUBLE_EQ(p.GetyDirection(), -0.1);
    EXPECT_EQ(p.GetdirectionString(), "bas");
    EXPECT_TRUE(p.isMoving());
    // Moving means a nonzero wanted direction; (0, 0) stops it.
    p.moveCharacter(0, 0);
    EXPECT_FALSE(p.isMoving());
}

TEST(RecordsTest, PlantingRequestIsConsumedByReadingIt)
{
    Player p(1, 13, 1);
    EXPECT_FALSE(p.isPlantingBomb());
    p.plantBomb();
    EXPECT_TRUE(p.isPlantingBomb());
    // The first read cleared the request, so the second returns false.
    EXPECT_FALSE(p.isPlantingBomb());
}

TEST(RecordsTest, InitRevivesAndResetsButKeepsIdentity)
{
    Player p(13, 1, 4);
    p.kill();
    p.Setspeed(4);
    p.Setrange(6);
    p.SetbombCapacity(3);
    p.SetbombPlaced(2);
    p.plantBomb();
    p.moveCharacter(1, 1);
    // Everything but the id is reset: speed, range and capacity to 1, no bombs placed, no request,
    // no move and direction 2.
    p.init(1.0, 13.0);
    EXPECT_FALSE(p.isDead());
    EXPECT_EQ(p.GetplayerId(), 4);
    EXPECT_EQ(p.Getx(), 1.0);
    EXPECT_EQ(p.Gety(), 13.0);
    EXPECT_EQ(p.Getspeed(), 1.0);
    EXPECT_EQ(p.Getrange(), 1);
    EXPECT_EQ(p.GetbombCapacity(), 1);
    EXPECT_EQ(p.GetbombPlaced(), 0);
    EXPECT_FALSE(p.isPlantingBomb());
    EXPECT_FALSE(p.isMoving());
    EXPECT_EQ(p.Getdirection(), 2);
}
