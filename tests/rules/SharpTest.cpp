// SharpTest.cpp -- the sharp computer combatant on hand-made arenas: when tiles
// burn, where it can walk in time, and what it decides.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "Board.h"
#include "BoardTestAccess.h"
#include "BurnForecast.h"
#include "Intelligence.h"
#include "Player.h"
#include "RouteSearch.h"
#include "SharpIntelligence.h"

namespace {

// An arena drawn as text, top row (y = 14) first, one character per column:
//   '#' unbreakable, '%' breakable, '.' floor, 'B' a bomb lies here.
struct Arena {
    int grid[widthB][heightB] = {};

    explicit Arena(const std::vector<std::string>& picture)
    {
        for (int line = 0; line < heightB; line++) {
            for (int x = 0; x < widthB; x++) {
                const char c = picture.at(static_cast<std::size_t>(line)).at(static_cast<std::size_t>(x));
                grid[x][heightB - 1 - line] = c == '#'   ? Tile::unbreakableWall
                                              : c == '%' ? Tile::breakableWall
                                              : c == 'B' ? Tile::bomb
                                                         : Tile::empty;
            }
        }
    }
};

// The open arena of a new game, pillars and ring only.
const std::vector<std::string> openArena = {
    "###############", "#.............#", "#.#.#.#.#.#.#.#", "#.............#", "#.#.#.#.#.#.#.#",
    "#.............#", "#.#.#.#.#.#.#.#", "#.............#", "#.#.#.#.#.#.#.#", "#.............#",
    "#.#.#.#.#.#.#.#", "#.............#", "#.#.#.#.#.#.#.#", "#.............#", "###############",
};

// A bomb lying with `turnsLeft` of fuse: a fresh one burnt down as the turns would.
Bomb bombWithFuse(int x, int y, int range, int owner, int turnsLeft)
{
    Bomb b(x, y, range, owner);
    while (b.Gettimer() > turnsLeft) b.checkExplosion();
    return b;
}

Explosion fireWithTurnsLeft(int x, int y, int turnsLeft)
{
    Explosion e(x, y, false);
    for (int k = Explosion::burnTurns; k > turnsLeft; k--) e.disappear();
    return e;
}

void walkableFloor(const Arena& arena, RouteSearch::Walkable& walkable)
{
    for (int x = 0; x < widthB; x++) {
        for (int y = 0; y < heightB; y++) walkable[x][y] = arena.grid[x][y] == Tile::empty;
    }
}

}  // namespace

TEST(BurnForecastTest, FusesChainsAndFireGiveEachTileItsTurns)
{
    Arena arena({
        "###############", "#.............#", "#.#.#.#.#.#.#.#", "#.............#", "#.#.#.#.#.#.#.#",
        "#.............#", "#.#.#.#.#.#.#.#", "#..B.B..%.....#", "#.#.#.#.#.#.#.#", "#.............#",
        "#.#.#.#.#.#.#.#", "#.............#", "#.#.#.#.#.#.#.#", "#.............#", "###############",
    });
    // Row 7: bomb A (3, 7) with 10 turns left and range 3 reaches bomb B
    // (5, 7), whose own fuse has 70 left; B's arm then breaks (8, 7) only.
    const std::vector<Bomb> bombs = {bombWithFuse(3, 7, 3, 1, 10), bombWithFuse(5, 7, 4, 2, 70)};
    const std::vector<Explosion> fire = {fireWithTurnsLeft(11, 3, 5)};
    const BurnForecast forecast(arena.grid, bombs, fire);

    const struct {
        int x, y;
        int first, last;
        const char* what;
    } cases[] = {
        {3, 7, 10, 49, "bomb A's own tile, from the explosion phase after its fuse runs out"},
        {1, 7, 10, 49, "A's left arm"},
        {5, 7, 10, 49, "B set off by A's fire the same phase, long before its own fuse"},
        {8, 7, 10, 49, "the breakable wall B's arm breaks"},
        {5, 4, 10, 49, "B's arm down, through the pillars' gap"},
        {11, 3, 0, 4, "fire already burning, for the turns it has left"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(forecast.at(c.x, c.y).first, c.first) << c.what;
        EXPECT_EQ(forecast.at(c.x, c.y).last, c.last) << c.what;
    }
    EXPECT_FALSE(forecast.at(9, 7).burns()) << "beyond the broken wall";
    EXPECT_FALSE(forecast.at(3, 10).burns()) << "A reaches two tiles up only";
    EXPECT_FALSE(forecast.at(4, 8).burns()) << "a pillar";
    EXPECT_EQ(forecast.lastBurningTurn(), 49);
    EXPECT_EQ(forecast.blastTurnAt(5, 7), 10);

    // One bomb more, set off by B's fire in turn 10 although its fuse is long.
    const BurnForecast more = forecast.withBomb(7, 7, 1, 81);
    EXPECT_EQ(more.blastTurnAt(7, 7), 10);
    EXPECT_EQ(more.at(7, 8).first, 10);
    EXPECT_FALSE(more.at(7, 9).burns());
    EXPECT_FALSE(forecast.at(7, 8).burns()) << "the forecast it came from is left as it was";
}

TEST(BurnForecastTest, AWallBrokenByAnEarlierBlastLetsALaterOneThrough)
{
    Arena arena(openArena);
    arena.grid[6][5] = Tile::breakableWall;
    const std::vector<Bomb> bombs = {bombWithFuse(5, 5, 2, 1, 5), bombWithFuse(7, 5, 4, 2, 60)};
    const BurnForecast forecast(arena.grid, bombs, {});
    EXPECT_EQ(forecast.at(6, 5).first, 5);
    EXPECT_EQ(forecast.at(4, 5).first, 5) << "the first blast";
    EXPECT_EQ(forecast.at(4, 5).last, 99) << "the second blast, through the broken wall";
    // Between the two fires the tile is quiet and may be crossed.
    const BurnWindow& twice = forecast.at(4, 5);
    EXPECT_FALSE(twice.burnsDuring(45, 59));
    EXPECT_TRUE(twice.burnsDuring(44, 50));
    EXPECT_TRUE(twice.burnsDuring(50, 60));
    EXPECT_TRUE(twice.burnsDuring(0, 200));
}

TEST(BurnForecastTest, AWindowKeepsItsQuietSpellsUntilThereAreTooManyFires)
{
    BurnWindow w;
    for (int k = 0; k < BurnWindow::maxSpells; k++) w.widen(100 * k, 100 * k + 9);
    w.widen(10, 30);  // touches the first fire: one longer spell
    EXPECT_FALSE(w.burnsDuring(31, 99));
    EXPECT_TRUE(w.burnsDuring(12, 12));
    // One fire more than it keeps apart: the two closest spells become one.
    w.widen(350, 359);
    EXPECT_TRUE(w.burnsDuring(320, 330)) << "the shortest quiet spell is given up";
    EXPECT_FALSE(w.burnsDuring(110, 199));
    EXPECT_FALSE(w.burnsDuring(31, 99));
    EXPECT_EQ(w.first, 0);
    EXPECT_EQ(w.last, 359);
}

TEST(RouteSearchTest, AWalkerMustBeOutOfTheArmBeforeTheBlast)
{
    // A dead-end corridor along row 1 from (1, 1) to (5, 1), open at (5, 2).
    Arena arena({
        "###############", "###############", "###############", "###############", "###############",
        "###############", "###############", "###############", "###############", "###############",
        "###############", "###############", "#####.#########", "#.....#########", "###############",
    });
    RouteSearch::Walkable walkable;
    walkableFloor(arena, walkable);
    RouteSearch::Walker w;
    w.start = {1, 1};
    w.stepTurns = 20;
    // A bomb at (1, 1) that burns (1..4, 1): four crossings to (5, 1), the
    // last of them counted on (4, 1) until turn 80.
    const struct {
        int fuse;
        bool escapes;
    } cases[] = {{200, true}, {90, true}, {80, false}, {40, false}};
    for (const auto& c : cases) {
        const BurnForecast timed = BurnForecast(arena.grid, {}, {}).withBomb(1, 1, 3, c.fuse);
        const RouteSearch routes(walkable, timed, w);
        EXPECT_EQ(routes.hasRefuge(), c.escapes) << "fuse " << c.fuse;
        EXPECT_EQ(routes.isRefuge({5, 2}), c.escapes) << "fuse " << c.fuse;
        if (c.escapes) {
            EXPECT_EQ(routes.firstStepTo({5, 2}), (GridTile{2, 1}));
            EXPECT_EQ(routes.refugeTurn({5, 1}), 4 * 20);
            // Back in the corridor only once its fire is out.
            EXPECT_GT(routes.refugeTurn({4, 1}), c.fuse + Explosion::burnTurns);
        }
    }
}

TEST(RouteSearchTest, AWalkerWaitsForTheFireToGoOut)
{
    Arena arena(openArena);
    RouteSearch::Walkable walkable;
    walkableFloor(arena, walkable);
    // Row 1 burns for 30 more turns between the walker at (1, 1)... (3, 1) and
    // (5, 1); column 1 is walled off above it.
    arena.grid[1][2] = Tile::unbreakableWall;
    walkable[1][2] = false;
    const BurnForecast fire(arena.grid, {}, {fireWithTurnsLeft(2, 1, 30)});
    RouteSearch::Walker w;
    w.start = {1, 1};
    w.stepTurns = 10;
    const RouteSearch routes(walkable, fire, w);
    EXPECT_TRUE(routes.isRefuge({1, 1})) << "its own tile does not burn";
    ASSERT_TRUE(routes.isRefuge({3, 1}));
    EXPECT_GT(routes.refugeTurn({3, 1}), 30) << "only once (2, 1) has gone out";
    EXPECT_EQ(routes.firstStepTo({3, 1}), (GridTile{1, 1})) << "the way begins by waiting";
}

class SharpTest : public ::testing::Test {
protected:
    std::vector<Item> items;
    std::vector<Explosion> explosions;
    std::vector<Bomb> bombs;

    // Turns of the sharp combatant alone, the bomb it asks for laid and the
    // power-ups it touches taken as the combatant phase would; true when it
    // asked for a bomb.
    bool play(SharpIntelligence& sharp, Arena& arena, const std::vector<Character*>& players, int turns)
    {
        bool asked = false;
        for (int t = 0; t < turns; t++) {
            if (sharp.isPlantingBomb()) {
                asked = true;
                const int bx = sharp.plantingTileX(), by = sharp.plantingTileY();
                bombs.emplace_back(bx, by, sharp.Getrange() + 1, sharp.GetplayerId());
                arena.grid[bx][by] = Tile::bomb;
            }
            sharp.moveOn(arena.grid, items, explosions, players, bombs);
            // Power-ups it touches are taken (their effect does not matter here).
            for (auto it = items.begin(); it != items.end();) {
                const bool touches = it->Getx() + 1 > sharp.Getx() && sharp.Getx() + 0.4 > it->Getx() &&
                                     it->Gety() + 1 > sharp.Gety() && sharp.Gety() + 0.5 > it->Gety();
                it = touches ? items.erase(it) : it + 1;
            }
            for (Bomb& b : bombs) b.checkExplosion();
        }
        return asked || sharp.isPlantingBomb();
    }

    // A sharp combatant, seat 2, just stepped half off its own bomb at (bx, by).
    static SharpIntelligence halfOffItsBomb(Arena& arena, int bx, int by, double x, double y, int speed)
    {
        arena.grid[bx][by] = Tile::bomb;
        SharpIntelligence sharp(bx, by, 2);
        sharp.init(x, y);
        sharp.Setspeed(speed);
        sharp.SetbombPlaced(1);
        return sharp;
    }

    // No tile its body touches will burn, as the bombs and fire now lying foretell.
    bool clearOfFire(const Character& c, const Arena& arena) const
    {
        const BurnForecast fire(arena.grid, bombs, explosions);
        for (const double cx : {c.Getx(), c.Getx() + 0.39}) {
            for (const double cy : {c.Gety(), c.Gety() + 0.49}) {
                if (fire.at(static_cast<int>(cx), static_cast<int>(cy)).burns()) return false;
            }
        }
        return true;
    }
};

TEST_F(SharpTest, LaysABombOnlyWhereItsWayOutHolds)
{
    // A corridor of three tiles along row 13 among breakable walls. With
    // range 1 a blast at one end leaves the other end out of reach; with
    // range 2 it reaches the whole corridor.
    const struct {
        int range;
        bool lays;
    } cases[] = {{1, true}, {2, false}};
    for (const auto& c : cases) {
        Arena arena({
            "###############", "#...%%%%%%%%%%#", "#%#%#%#%#%#%#%#", "#%%%%%%%%%%%%%#", "#%#%#%#%#%#%#%#",
            "#%%%%%%%%%%%%%#", "#%#%#%#%#%#%#%#", "#%%%%%%%%%%%%%#", "#%#%#%#%#%#%#%#", "#%%%%%%%%%%%%%#",
            "#%#%#%#%#%#%#%#", "#%%%%%%%%%%%%%#", "#%#%#%#%#%#%#%#", "#%%%%%%%%%%%%%#", "###############",
        });
        bombs.clear();
        SharpIntelligence sharp(1, 13, 2);
        sharp.Setrange(c.range);
        std::vector<Character*> players = {&sharp};
        EXPECT_EQ(play(sharp, arena, players, 60), c.lays) << "range " << c.range;
        for (const Bomb& b : bombs) EXPECT_EQ(b.GetplayerId(), 2);
    }
}

TEST_F(SharpTest, NeverWaitsInTheLineOfABomb)
{
    Arena arena(openArena);
    // A bomb two tiles to its right about to go off: it leaves the row.
    bombs.push_back(bombWithFuse(7, 7, 3, 1, 40));
    arena.grid[7][7] = Tile::bomb;
    SharpIntelligence sharp(5, 7, 2);
    sharp.SetbombCapacity(0);  // nothing to lay: only its skin at stake
    std::vector<Character*> players = {&sharp};
    play(sharp, arena, players, 39);
    const BurnForecast fire(arena.grid, bombs, explosions);
    const int x = static_cast<int>(sharp.Getx()), y = static_cast<int>(sharp.Gety());
    EXPECT_FALSE(fire.at(x, y).burns()) << "at " << sharp.Getx() << ", " << sharp.Gety();
    EXPECT_FALSE(fire.at(static_cast<int>(sharp.Getx() + 0.4), static_cast<int>(sharp.Gety() + 0.5)).burns());
}

// Fleeing along a corridor on row 13, from (1, 13) to (5, 13), out of the
// reach of a bomb at its closed end that reaches (4, 13).
class SharpFleeTest : public SharpTest {
protected:
    Arena arena{{
        "###############", "#B....%%%%%%%%#", "#%#%#%#%#%#%#%#", "#%%%%%%%%%%%%%#", "#%#%#%#%#%#%#%#",
        "#%%%%%%%%%%%%%#", "#%#%#%#%#%#%#%#", "#%%%%%%%%%%%%%#", "#%#%#%#%#%#%#%#", "#%%%%%%%%%%%%%#",
        "#%#%#%#%#%#%#%#", "#%%%%%%%%%%%%%#", "#%#%#%#%#%#%#%#", "#%%%%%%%%%%%%%#", "###############",
    }};

    // Plays until the turn before the blast; true when the sharp combatant's
    // body is then clear of the bomb's reach.
    bool escapes(SharpIntelligence& sharp, int fuse)
    {
        bombs.push_back(bombWithFuse(1, 13, 4, 1, fuse));
        std::vector<Character*> players = {&sharp};
        play(sharp, arena, players, fuse - 1);
        return sharp.Getx() >= 5;
    }
};

TEST_F(SharpFleeTest, KeepsToTheStepUnderWayWhenWholeCrossingsWouldBeTooSlow)
{
    // Most of the way into (3, 13) already: counted from the tile under its
    // middle in whole crossings, the fire would catch it in (4, 13); counted
    // from where it is, it gets out with a few turns to spare.
    SharpIntelligence sharp(2, 13, 2);
    sharp.init(2.45, 13.1);
    sharp.SetbombCapacity(0);
    EXPECT_TRUE(escapes(sharp, 56)) << "stopped at " << sharp.Getx();
}

TEST_F(SharpFleeTest, CrossesABadPowerUpRatherThanBurn)
{
    items = {BoardTestAccess::item(3, 13, "speedDown")};
    SharpIntelligence sharp(2, 13, 2);
    sharp.SetbombCapacity(0);
    EXPECT_TRUE(escapes(sharp, 75)) << "stopped at " << sharp.Getx();
    EXPECT_TRUE(items.empty()) << "the speed-down is taken on the way";
}

TEST_F(SharpTest, LeavesTheLineOfABombAtOnceEvenWithTimeToSpare)
{
    // It stands in column 3, which a bomb sets alight in 100 turns. A range-up
    // lies three tiles along row 13, past (5, 13), which another bomb keeps
    // burning from turn 30 to 69. The way to the range-up could begin by
    // waiting where it stands; it steps out of the column first, to (4, 13),
    // where no fire will come, for an enemy could close the way meanwhile.
    Arena arena(openArena);
    bombs = {bombWithFuse(3, 9, 5, 1, 100), bombWithFuse(5, 11, 3, 1, 30)};
    arena.grid[3][9] = Tile::bomb;
    arena.grid[5][11] = Tile::bomb;
    items = {BoardTestAccess::item(6, 13, "rangeUp")};
    SharpIntelligence sharp(3, 13, 2);
    sharp.init(3.2, 13.1);
    sharp.SetbombCapacity(0);
    std::vector<Character*> players = {&sharp};
    play(sharp, arena, players, 10);
    EXPECT_GE(std::abs(sharp.Getx() - 3.2), 0.4) << "still waiting in the column";
}

TEST_F(SharpTest, NeverStepsOntoATileThatBurnsBeforeItCanLeaveIt)
{
    // A pocket at (4, 9): to its left (3, 9), which a bomb at (3, 7) sets
    // alight in 12 turns for 40; to its right a bomb whose blast reaches the
    // pocket and (3, 9) in 72. It could be on (3, 9) before the fire comes, but not off it
    // again: it waits in the pocket until the column has burnt out, and then
    // leaves through it.
    Arena arena({
        "###############", "#%%%%%%%%%%%%%#", "#%#%#%#%#%#%#%#", "#%%%%%%%%%%%%%#", "#%#%#%#%#%#%#%#",
        "#%...B%%%%%%%%#", "#%#.#%#%#%#%#%#", "#%%B%%%%%%%%%%#", "#%#%#%#%#%#%#%#", "#%%%%%%%%%%%%%#",
        "#%#%#%#%#%#%#%#", "#%%%%%%%%%%%%%#", "#%#%#%#%#%#%#%#", "#%%%%%%%%%%%%%#", "###############",
    });
    bombs = {bombWithFuse(3, 7, 3, 1, 12), bombWithFuse(5, 9, 3, 1, 72)};
    SharpIntelligence sharp(4, 9, 2);
    sharp.init(4.2, 9.1);
    sharp.Setspeed(2);
    sharp.SetbombCapacity(0);
    std::vector<Character*> players = {&sharp};
    for (int turn = 1; turn <= 70; turn++) {
        play(sharp, arena, players, 1);
        for (Explosion& e : explosions) e.disappear();
        explosions.erase(std::remove_if(explosions.begin(), explosions.end(),
                                        [](const Explosion& e) { return e.Gettimer() <= 0; }),
                         explosions.end());
        // The bomb at (3, 7) goes off: its fire burns up the column to (3, 9).
        if (bombs.front().Getx() == 3 && bombs.front().Gettimer() == 0) {
            bombs.erase(bombs.begin());
            arena.grid[3][7] = Tile::empty;
            for (int y = 7; y <= 9; y++) explosions.push_back(fireWithTurnsLeft(3, y, Explosion::burnTurns));
        }
        if (!explosions.empty()) {
            ASSERT_GE(sharp.Getx(), 4.0) << "in the fire at turn " << turn;
        }
    }
    EXPECT_TRUE(clearOfFire(sharp, arena))
        << "still where the pocket's bomb burns, at " << sharp.Getx() << ", " << sharp.Gety();
}

TEST_F(SharpTest, HalfOffItsOwnBombItCarriesOnIntoTheTileItTouches)
{
    // Half off its bomb at (9, 11) into (9, 10); an enemy bomb above chains
    // with it and burns column 9 down to row 8. The nearest refuge, (11, 11),
    // lies along row 11, but the walking rule will not let it back onto its
    // bomb to get there: it goes on down and leaves the column by row 9.
    Arena arena(openArena);
    bombs = {bombWithFuse(9, 11, 2, 2, 78), bombWithFuse(9, 12, 5, 1, 79)};
    arena.grid[9][12] = Tile::bomb;
    SharpIntelligence sharp = halfOffItsBomb(arena, 9, 11, 9.4, 10.95, 4);
    std::vector<Character*> players = {&sharp};
    play(sharp, arena, players, 70);
    EXPECT_TRUE(clearOfFire(sharp, arena)) << "caught at " << sharp.Getx() << ", " << sharp.Gety();
}

TEST_F(SharpTest, HalfOffItsOwnBombItGoesOnRatherThanWaitBeside)
{
    // Fast, it has just stepped half off its bomb at (5, 6), the end of a dead
    // end, into row 5, which another bomb sets alight in 8 turns. The walking
    // rule will not let it back onto its bomb, so waiting there would leave it
    // touching row 5: it carries on down column 5 and is out of the row in time.
    Arena arena(openArena);
    arena.grid[5][7] = Tile::breakableWall;
    bombs = {bombWithFuse(7, 5, 4, 1, 8), bombWithFuse(5, 6, 4, 2, 79)};
    arena.grid[7][5] = Tile::bomb;
    SharpIntelligence sharp = halfOffItsBomb(arena, 5, 6, 5.4, 5.95, 5);
    std::vector<Character*> players = {&sharp};
    play(sharp, arena, players, 7);
    EXPECT_LE(sharp.Gety() + 0.5, 5.0) << "still in row 5 at " << sharp.Getx() << ", " << sharp.Gety();
}

TEST_F(SharpTest, FleesItsBombByAWayNoEnemyStandsOn)
{
    // On its bomb at (1, 11), with column 1 closed above by a wall at (2, 13).
    // The nearest refuge lies down column 1, past an enemy standing at (1, 9),
    // who could lay a bomb there at any moment; a tile further, along row 11,
    // the way is clear.
    Arena arena(openArena);
    arena.grid[2][13] = Tile::breakableWall;
    bombs = {bombWithFuse(1, 11, 3, 2, 79)};
    arena.grid[1][11] = Tile::bomb;
    Player enemy(1, 9, 1);
    enemy.init(1.2, 9.1);
    SharpIntelligence sharp(1, 11, 2);
    sharp.init(1.3, 11.2);
    sharp.SetbombPlaced(1);
    std::vector<Character*> players = {&enemy, &sharp};
    play(sharp, arena, players, 10);
    EXPECT_GT(sharp.Getx(), 1.5) << "at " << sharp.Getx() << ", " << sharp.Gety();
    EXPECT_GE(sharp.Gety(), 11.0) << "at " << sharp.Getx() << ", " << sharp.Gety();
}

TEST_F(SharpTest, KeepsOutFromUnderTheWallsAboutToFall)
{
    // Sudden death has dropped its first three walls up column 1; the wall
    // at (1, 7) falls in 33 turns at the soonest. With nothing else on the
    // arena, it walks out of the column in time; before sudden death it
    // stands where it is.
    for (const int fallen : {0, 3}) {
        Arena arena(openArena);
        for (int y = 1; y <= fallen; y++) arena.grid[1][y] = Tile::unbreakableWall;
        SharpIntelligence sharp(1, 7, 2);
        sharp.init(1.2, 7.1);
        sharp.SetbombCapacity(0);
        std::vector<Character*> players = {&sharp};
        play(sharp, arena, players, 32);
        if (fallen == 0) {
            EXPECT_EQ(sharp.Getx(), 1.2);
        } else {
            EXPECT_GE(static_cast<int>(sharp.Getx()), 2) << "still in column 1 at " << sharp.Gety();
        }
    }
}

TEST_F(SharpTest, DecidesEvenWhenTheWalkingRuleLeftItInsideTheRing)
{
    // Stepping off a bomb is not clamped, so a fast combatant can end a turn
    // inside a wall of the ring; whatever lies around, it decides without
    // reading outside the arena (the sanitizers watch this test).
    const struct {
        double x, y;
    } places[] = {{7.35, 14.0}, {14.0, 7.2}, {14.1, 14.2}, {0.1, 7.2}, {7.3, 0.0}};
    for (const auto& place : places) {
        Arena arena(openArena);
        bombs = {bombWithFuse(7, 13, 4, 1, 30), bombWithFuse(13, 7, 4, 1, 10)};
        arena.grid[7][13] = Tile::bomb;
        arena.grid[13][7] = Tile::bomb;
        explosions = {fireWithTurnsLeft(1, 7, 20)};
        SharpIntelligence sharp(7, 7, 2);
        sharp.init(place.x, place.y);
        sharp.Setspeed(5);
        Player enemy(1, 1, 1);
        enemy.init(place.x, place.y);
        std::vector<Character*> players = {&enemy, &sharp};
        sharp.moveOn(arena.grid, items, explosions, players, bombs);
        // Nothing on the arena is its to rank from there: it asks for no bomb.
        EXPECT_FALSE(sharp.isPlantingBomb()) << place.x << ", " << place.y;
    }
}

TEST_F(SharpTest, WeighsTheAnswerOfAnEnemyLeftInsideTheRing)
{
    // From (13, 7) a bomb would break the walls at (13, 9) and (11, 7); the
    // way out runs down column 13. An enemy the walking rule has left inside
    // the ring beside (13, 5) would lay its answer there, on the inner tile
    // the rules give it, and close that way: no bomb is laid. Alone, it lays
    // the bomb. (Weighed as if it stood on the ring, the answer was read and
    // written beyond the arena; the sanitizers watch this test.)
    for (const bool enemyInRing : {false, true}) {
        Arena arena(openArena);
        arena.grid[13][9] = arena.grid[11][7] = Tile::breakableWall;
        bombs.clear();
        Player enemy(13, 13, 1);
        enemy.init(14.1, 5.1);
        SharpIntelligence sharp(13, 7, 2);
        sharp.init(13.2, 7.1);
        sharp.Setrange(2);
        std::vector<Character*> players = {&sharp};
        if (enemyInRing) players.push_back(&enemy);
        EXPECT_EQ(play(sharp, arena, players, 10), !enemyInRing) << (enemyInRing ? "with" : "without") << " the enemy";
    }
}

TEST_F(SharpTest, TakesAGoodPowerUpAndStepsRoundABadOne)
{
    // A corridor along row 13 from (1, 13) to (5, 13), a range-up at its far
    // end and another power-up on the way: a speed-up is taken in passing, a
    // speed-down closes the corridor and the range-up is given up.
    const struct {
        const char* onTheWay;
        bool reachesTheEnd;
    } cases[] = {{"speedUp", true}, {"speedDown", false}};
    for (const auto& c : cases) {
        Arena arena({
            "###############", "#.....%%%%%%%%#", "#%#%#%#%#%#%#%#", "#%%%%%%%%%%%%%#", "#%#%#%#%#%#%#%#",
            "#%%%%%%%%%%%%%#", "#%#%#%#%#%#%#%#", "#%%%%%%%%%%%%%#", "#%#%#%#%#%#%#%#", "#%%%%%%%%%%%%%#",
            "#%#%#%#%#%#%#%#", "#%%%%%%%%%%%%%#", "#%#%#%#%#%#%#%#", "#%%%%%%%%%%%%%#", "###############",
        });
        items = {BoardTestAccess::item(5, 13, "rangeUp"), BoardTestAccess::item(3, 13, c.onTheWay)};
        bombs.clear();
        SharpIntelligence sharp(1, 13, 2);
        sharp.SetbombCapacity(0);  // no bomb to lay: power-ups are all there is to want
        std::vector<Character*> players = {&sharp};
        play(sharp, arena, players, 200);
        const bool rangeUpTaken =
            std::none_of(items.begin(), items.end(), [](const Item& i) { return i.Gettype() == "rangeUp"; });
        EXPECT_EQ(rangeUpTaken, c.reachesTheEnd) << c.onTheWay;
        EXPECT_EQ(items.size(), c.reachesTheEnd ? 0u : 2u) << c.onTheWay;
        if (!c.reachesTheEnd) {
            EXPECT_LT(sharp.Getx() + 0.4, 3.0) << "never touched the speed-down";
        }
    }
}

TEST_F(SharpTest, LaysTheBombThatLeavesAnEnemyNoWayOut)
{
    // The enemy stands at the closed end of a corridor along row 13; the sharp
    // combatant at its mouth, with a way out down column 3.
    Arena arena({
        "###############", "#...%%%%%%%%%%#", "#%#.#%#%#%#%#%#", "#%%.%%%%%%%%%%#", "#%#%#%#%#%#%#%#",
        "#%%%%%%%%%%%%%#", "#%#%#%#%#%#%#%#", "#%%%%%%%%%%%%%#", "#%#%#%#%#%#%#%#", "#%%%%%%%%%%%%%#",
        "#%#%#%#%#%#%#%#", "#%%%%%%%%%%%%%#", "#%#%#%#%#%#%#%#", "#%%%%%%%%%%%%%#", "###############",
    });
    Player enemy(1, 13, 1);
    SharpIntelligence sharp(2, 13, 2);
    sharp.Setrange(2);
    std::vector<Character*> players = {&enemy, &sharp};
    EXPECT_TRUE(play(sharp, arena, players, 25));
    ASSERT_EQ(bombs.size(), 1u);
    EXPECT_EQ(bombs[0].Getx(), 2);
    EXPECT_EQ(bombs[0].Gety(), 13);
}

TEST_F(SharpTest, DrawsNothingAtRandomAndChangesOnlyItself)
{
    Board board(1, {ComputerLevel::sharp, ComputerLevel::sharp, ComputerLevel::sharp}, 99);
    std::vector<Character*> players = board.getPlayers();
    ASSERT_EQ(players.size(), 4u);
    ASSERT_NE(dynamic_cast<SharpIntelligence*>(players[1]), nullptr);
    for (int t = 0; t < 400; t++) board.oneTurn();
    // Turns draw from rand() only for loot; the decisions alone draw nothing.
    srand(12345);
    const int expected = rand();
    srand(12345);
    Arena arena(openArena);
    const Board before = board;
    for (int k = 0; k < 50; k++) {
        for (Character* c : players) {
            if (c->isDead()) continue;
            const double ox = players[0]->Getx(), oy = players[0]->Gety();
            c->moveOn(arena.grid, board.getItems(), board.getExplosions(), players, board.getBombs());
            if (c != players[0]) {
                EXPECT_EQ(players[0]->Getx(), ox);
                EXPECT_EQ(players[0]->Gety(), oy);
            }
        }
    }
    EXPECT_EQ(rand(), expected);
    EXPECT_EQ(board.getBombs().size(), before.getBombs().size());
}

TEST(SharpBoardTest, EachComputerSeatGetsItsLevel)
{
    Board board(1, {ComputerLevel::sharp, ComputerLevel::classic, ComputerLevel::sharp}, 5);
    const std::vector<Character*>& p = board.getPlayers();
    ASSERT_EQ(p.size(), 4u);
    EXPECT_NE(dynamic_cast<Player*>(p[0]), nullptr);
    EXPECT_NE(dynamic_cast<SharpIntelligence*>(p[1]), nullptr);
    EXPECT_NE(dynamic_cast<Intelligence*>(p[2]), nullptr);
    EXPECT_NE(dynamic_cast<SharpIntelligence*>(p[3]), nullptr);
    EXPECT_EQ(board.getNumberOfPlayers(), 1);
    // Seats beyond the four are dropped, as the counts are.
    Board crowded(2, std::vector<ComputerLevel>(4, ComputerLevel::sharp), 5);
    EXPECT_EQ(crowded.getPlayers().size(), 4u);
}

TEST(ComputerLevelTest, NamesGoBothWays)
{
    for (ComputerLevel level : computerLevels()) {
        ComputerLevel found = ComputerLevel::classic;
        EXPECT_TRUE(findComputerLevel(computerLevelName(level), found));
        EXPECT_EQ(found, level);
    }
    EXPECT_EQ(computerLevels().front(), ComputerLevel::classic);
    ComputerLevel untouched = ComputerLevel::sharp;
    EXPECT_FALSE(findComputerLevel("Sharp", untouched));
    EXPECT_EQ(untouched, ComputerLevel::sharp);
}
