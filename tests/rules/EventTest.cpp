// EventTest.cpp -- what a turn reports on hand-made arenas, and whole seeded
// games whose reports agree with what changed on the board.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "BoardTestAccess.h"
#include "OpenArenaTest.h"
#include "SilencedOutput.h"
#include "Player.h"
#include "PowerUp.h"

using A = BoardTestAccess;
using Kind = Event::Kind;
using Cause = Event::Cause;

namespace {

// Collects the board's current events of one kind and keeps their order. The tests expect only the
// latest turn's reports to be present, since each following turn finds earlier events gone.
std::vector<Event> eventsOfKind(const Board& board, Kind kind)
{
    std::vector<Event> found;
    for (const Event& e : board.getEvents()) {
        if (e.Getkind() == kind) found.push_back(e);
    }
    return found;
}

}  // namespace

class EventTest : public OpenArenaTest {
protected:
    void SetUp() override
    {
        OpenArenaTest::SetUp();
        standAside();
    }
};

TEST_F(EventTest, ChainReactionReportsEachBombOnceWithItsOwnerAndWhatSetItOff)
{
    lay(3, 5, 4, 1, 1);  // goes off by its fuse this turn
    lay(5, 5, 3, 2);     // reached by that blast: goes off next turn
    lay(7, 5, 2, 1);     // reached by the second blast within the same phase
    // On turn one only the fuse bomb at (3, 5) goes off. A fuse ignition names no combatant as its
    // source, so the source id is 0.
    board.oneTurn();
    auto blasts = eventsOfKind(board, Kind::bombExploded);
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_EQ(blasts[0].Getx(), 3);
    EXPECT_EQ(blasts[0].GetplayerId(), 1);
    EXPECT_EQ(blasts[0].Getcause(), Cause::fuse);
    EXPECT_EQ(blasts[0].GetsourceId(), 0);

    // On turn two both reached bombs go off in this order. The bomb at (5, 5), owned by 2, was lit
    // by 1's fire; the bomb at (7, 5), owned by 1, was lit by 2's fire in the same phase.
    board.oneTurn();
    blasts = eventsOfKind(board, Kind::bombExploded);
    ASSERT_EQ(blasts.size(), 2u);
    const struct {
        int x, owner, igniter;
    } expected[] = {{5, 2, 1}, {7, 1, 2}};
    for (int i = 0; i < 2; i++) {
        EXPECT_EQ(blasts[i].Getx(), expected[i].x) << i;
        EXPECT_EQ(blasts[i].Gety(), 5) << i;
        EXPECT_EQ(blasts[i].GetplayerId(), expected[i].owner) << i;
        EXPECT_EQ(blasts[i].Getcause(), Cause::fire) << i;
        EXPECT_EQ(blasts[i].GetsourceId(), expected[i].igniter) << i;
    }
    board.oneTurn();
    EXPECT_TRUE(eventsOfKind(board, Kind::bombExploded).empty()) << "each bomb is reported once";
}

TEST_F(EventTest, DeathsNameTheFireAndTheResultFollowsOnce)
{
    const struct {
        const char* situation;
        double secondX;
        int killedFirst, killedSecond, winner;
    } cases[] = {
        // Only the layer stands in its own blast.
        {"own blast", 13, 1, 0, 2},
        // Both stand in it: nobody is left.
        {"both", 5.1, 1, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.situation);
        A::openArena(board);
        first.init(5.1, 5.1);
        // When secondX is 13, the second combatant stands at (13, 12), out of the blast; otherwise
        // it shares (5, 5) with the layer.
        second.init(c.secondX, c.secondX == 13 ? 12 : 5.1);
        lay(5, 5, 2, 1, 1);
        board.oneTurn();  // the blast
        board.oneTurn();  // its fire kills
        const auto deaths = eventsOfKind(board, Kind::combatantKilled);
        ASSERT_EQ(deaths.size(), c.killedSecond ? 2u : 1u);
        for (const Event& death : deaths) {
            EXPECT_EQ(death.Getcause(), Cause::fire);
            // Even the second combatant's death is credited to combatant 1, whose bomb made the
            // fire.
            EXPECT_EQ(death.GetsourceId(), 1) << "the layer's own fire";
            EXPECT_EQ(death.Getx(), 5);
            EXPECT_EQ(death.Gety(), 5);
        }
        EXPECT_EQ(deaths[0].GetplayerId(), 1);
        ASSERT_FALSE(board.getEvents().empty());
        // The winner is 2 when only the layer dies, and 0 when both die.
        const Event& last = board.getEvents().back();
        EXPECT_EQ(last.Getkind(), Kind::gameEnded) << "the result comes after what decided it";
        EXPECT_EQ(last.GetplayerId(), c.winner);
        board.oneTurn();
        EXPECT_TRUE(eventsOfKind(board, Kind::gameEnded).empty()) << "a finished game ends once";
        EXPECT_TRUE(eventsOfKind(board, Kind::combatantKilled).empty()) << "the dead die once";
    }
}

TEST_F(EventTest, LayingBreakingLootAndTakingAreReported)
{
    A::grid(board)[6][5] = Tile::breakableWall;
    first.init(5.1, 5.1);
    // This is only a request: the bomb is laid during the next turn, on the tile the combatant
    // stands on.
    first.plantBomb();
    board.oneTurn();
    auto laid = eventsOfKind(board, Kind::bombLaid);
    ASSERT_EQ(laid.size(), 1u);
    EXPECT_EQ(laid[0].Getx(), 5);
    EXPECT_EQ(laid[0].Gety(), 5);
    EXPECT_EQ(laid[0].GetplayerId(), 1);

    // The laid bomb is replaced by one of stored range 2, and its fuse is advanced 79 times. The
    // next turn then sets it off and breaks the wall at (6, 5).
    A::bombs(board)[0] = Bomb(5, 5, 2, 1);
    for (int i = 1; i < 80; i++) A::bombs(board)[0].checkExplosion();
    // The layer is moved away so that its own blast does not kill it and end the game.
    first.init(13, 13);
    board.oneTurn();
    const auto broken = eventsOfKind(board, Kind::wallBroken);
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_EQ(broken[0].Getx(), 6);
    EXPECT_EQ(broken[0].GetplayerId(), 1);

    // The loot appears when the broken wall's fire goes out; find a seed
    // whose loot draw leaves something.
    unsigned seed = 1;
    // Tries seeds in turn until the first rand() % 4 is 2 or 3.
    for (;; seed++) {
        srand(seed);
        if (rand() % 4 > 1) break;
    }
    A::explosions(board).clear();
    // The fire is replaced by a single one on the wall's tile and burned for burnTurns - 1 turns,
    // so it goes out during the next oneTurn.
    A::explosions(board).emplace_back(6, 5, true, 1);
    for (int i = 1; i < Explosion::burnTurns; i++) A::checkExplosions(board);
    // The generator is reseeded just before the turn, so the turn's draws repeat the sequence the
    // search checked.
    srand(seed);
    board.oneTurn();
    const auto appeared = eventsOfKind(board, Kind::powerUpAppeared);
    ASSERT_EQ(appeared.size(), 1u);
    ASSERT_EQ(board.getItems().size(), 1u);
    ASSERT_NE(appeared[0].GetpowerUp(), nullptr);
    // The event points at the table entry whose name is the new item's type.
    EXPECT_EQ(appeared[0].GetpowerUp()->name, board.getItems()[0].Gettype());
    EXPECT_EQ(appeared[0].Getx(), 6);

    A::items(board).clear();
    A::items(board).push_back(A::item(9, 9, "bombDown"));
    // Standing at (9.1, 9.1) puts the second combatant on the item's tile.
    second.init(9.1, 9.1);
    board.oneTurn();
    const auto taken = eventsOfKind(board, Kind::powerUpTaken);
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].GetplayerId(), 2);
    // The event holds the same table entry that find returns, and bombDown is a harmful kind.
    EXPECT_EQ(taken[0].GetpowerUp(), PowerUp::find("bombDown"));
    EXPECT_FALSE(taken[0].GetpowerUp()->good);
}

TEST_F(EventTest, SuddenDeathIsAnnouncedOnceAndACrushedCombatantNamesTheWall)
{
    // A timer of 1 runs out on the next turn and starts sudden death.
    A::setTimer(board, 1);
    board.oneTurn();
    EXPECT_EQ(eventsOfKind(board, Kind::suddenDeathBegan).size(), 1u);
    board.oneTurn();
    EXPECT_TRUE(eventsOfKind(board, Kind::suddenDeathBegan).empty());

    int nextX = 0, nextY = 0;
    // The first wall to fall is (1, 1), the inner corner next to the ring.
    ASSERT_TRUE(board.nextFallingWall(nextX, nextY));
    EXPECT_EQ(nextX, 1);
    EXPECT_EQ(nextY, 1);
    // The position (1.3, 1.9) truncates to tile (1, 1), where the wall will land.
    first.init(1.3, 1.9);
    A::setAutodestruction(board, 0, 0);
    board.oneTurn();
    const auto fell = eventsOfKind(board, Kind::wallFell);
    ASSERT_EQ(fell.size(), 1u);
    EXPECT_EQ(fell[0].Getx(), 1);
    EXPECT_EQ(fell[0].Gety(), 1);
    const auto deaths = eventsOfKind(board, Kind::combatantKilled);
    ASSERT_EQ(deaths.size(), 1u);
    EXPECT_EQ(deaths[0].GetplayerId(), 1);
    EXPECT_EQ(deaths[0].Getcause(), Cause::fallingWall);
    EXPECT_EQ(deaths[0].Getx(), 1);
    EXPECT_EQ(deaths[0].Gety(), 1);
    // The crushed combatant was one of two, so the game ends with 2 as the winner.
    EXPECT_EQ(board.getEvents().back().Getkind(), Kind::gameEnded);
    EXPECT_EQ(board.getEvents().back().GetplayerId(), 2);

    ASSERT_TRUE(board.nextFallingWall(nextX, nextY));
    EXPECT_EQ(nextY, 2) << "the spiral climbs the left column";
    // With the progress set to spiralLength, no wall remains to fall.
    A::setAutodestruction(board, Board::spiralLength, 5);
    EXPECT_FALSE(board.nextFallingWall(nextX, nextY)) << "no wall left to fall";
}

TEST_F(EventTest, ANewGameStartsWithNothingToReport)
{
    first.plantBomb();
    board.oneTurn();
    ASSERT_FALSE(board.getEvents().empty());
    // generateNewGame clears the reports left by the previous turn.
    board.generateNewGame();
    EXPECT_TRUE(board.getEvents().empty());
}

TEST(PowerUpTableTest, SharesCoverEveryDrawAndNamesAreExact)
{
    int total = 0;
    // The loot shares must add up to 100, so every draw lands on some kind. Each kind must be
    // found by its exact name, and its index must be its place in the table.
    for (int k = 0; k < PowerUp::kindCount; k++) {
        const PowerUp& kind = PowerUp::kinds()[k];
        total += kind.lootShare;
        EXPECT_EQ(PowerUp::find(kind.name), &kind);
        EXPECT_EQ(kind.index(), k);
        // The helpful kinds are the ones that raise a figure.
        EXPECT_EQ(kind.good, kind.change > 0) << kind.name;
    }
    EXPECT_EQ(total, 100);
    // Lookup is exact: an empty name, a different case, an unknown name or a trailing space all
    // give nullptr.
    for (const char* stranger : {"", "bombup", "rocket", "speedUp "}) EXPECT_EQ(PowerUp::find(stranger), nullptr);
}

TEST(PowerUpTableTest, EachKindMovesItsFigureUpToItsBoundAndNoFurther)
{
    const auto figure = [](const Character& c, PowerUp::Stat stat) {
        // Speed is compared as an int, the same type the other two figures return.
        return stat == PowerUp::Stat::speed ? static_cast<int>(c.Getspeed())
                                            : stat == PowerUp::Stat::range ? c.Getrange() : c.GetbombCapacity();
    };
    const auto setFigure = [](Character& c, PowerUp::Stat stat, int value) {
        if (stat == PowerUp::Stat::speed) c.Setspeed(value);
        if (stat == PowerUp::Stat::range) c.Setrange(value);
        if (stat == PowerUp::Stat::bombCapacity) c.SetbombCapacity(value);
    };
    // Each figure starts at bound - change, so one application lands exactly on the bound; for a
    // lowering kind the change is negative, so the start lies above the bound. A second
    // application must leave the figure where it is.
    for (int k = 0; k < PowerUp::kindCount; k++) {
        const PowerUp& kind = PowerUp::kinds()[k];
        SCOPED_TRACE(kind.name);
        Player combatant(1, 1, 1);
        setFigure(combatant, kind.stat, kind.bound - kind.change);
        EXPECT_TRUE(kind.wouldChange(combatant));
        kind.applyTo(combatant);
        EXPECT_EQ(figure(combatant, kind.stat), kind.bound);
        EXPECT_FALSE(kind.wouldChange(combatant)) << "at its bound";
        kind.applyTo(combatant);
        EXPECT_EQ(figure(combatant, kind.stat), kind.bound);
    }
}

namespace {

// One line per turn: where everyone stands and what lies on the arena.
std::string fingerprint(const Board& board)
{
    // Records every combatant's position and death flag, the counts of bombs, fires and items, the
    // timer, the falling-wall progress and every tile, column by column.
    std::ostringstream out;
    for (const Character* c : board.getPlayers()) out << c->Getx() << ',' << c->Gety() << ',' << c->isDead() << ' ';
    out << board.getBombs().size() << ' ' << board.getExplosions().size() << ' ' << board.getItems().size() << ' '
        << board.getTimer() << ' ' << board.getAutodestructionProgress();
    for (int x = 0; x < widthB; x++) {
        for (int y = 0; y < heightB; y++) out << board.getTile(x, y);
    }
    return out.str();
}

int living(const Board& board)
{
    int count = 0;
    for (const Character* c : board.getPlayers()) count += !c->isDead();
    return count;
}

// Plays one seeded game; when `listening`, every turn's report is read, the
// board copied as the window does, and the report checked against what
// changed on the board.
std::vector<std::string> playGame(unsigned seed, bool listening)
{
    // No keyboard combatants and four computer ones, seeded so the same game can be played again.
    Board board(0, 4, seed);
    std::vector<std::string> turns;
    while (board.endGame() == 0) {
        const int aliveBefore = living(board);
        const int wallsBefore = board.getAutodestructionProgress();
        const std::size_t itemsBefore = board.getItems().size();
        board.oneTurn();
        turns.push_back(fingerprint(board));
        if (!listening) continue;
        // The events are read from a copy of the board, and the counts below must still match what
        // changed on the original.
        const Board copy = board;
        int deaths = 0, walls = 0, appeared = 0, taken = 0, ended = 0;
        for (const Event& e : copy.getEvents()) {
            deaths += e.Getkind() == Kind::combatantKilled;
            walls += e.Getkind() == Kind::wallFell;
            appeared += e.Getkind() == Kind::powerUpAppeared;
            taken += e.Getkind() == Kind::powerUpTaken;
            ended += e.Getkind() == Kind::gameEnded;
        }
        // The deaths reported this turn must equal the drop in living combatants, and each
        // wallFell one step of falling-wall progress.
        EXPECT_EQ(deaths, aliveBefore - living(board)) << "seed " << seed << " turn " << turns.size();
        EXPECT_EQ(walls, board.getAutodestructionProgress() - wallsBefore) << "seed " << seed;
        // Blasts may also sweep items away, so appeared - taken bounds the growth.
        EXPECT_GE(static_cast<int>(itemsBefore) + appeared - taken, static_cast<int>(board.getItems().size()));
        // gameEnded must appear once, in the turn that decides the game, and never before.
        EXPECT_EQ(ended, board.endGame() != 0 ? 1 : 0) << "seed " << seed;
    }
    // The next rand() draw is recorded as well, so any extra draw taken on the listening path
    // shows up as a difference.
    turns.push_back("result " + std::to_string(board.endGame()) + " next draw " + std::to_string(rand()));
    return turns;
}

}  // namespace

TEST(EventGameTest, SeededGamesAreTheSameWhetherOrNotAnyoneReadsTheReport)
{
    SilencedOutput quiet;
    // Each seed is played once without and once with reading the reports. Every turn's fingerprint
    // and the final line must agree.
    for (unsigned seed : {3u, 11u, 29u}) {
        const auto unheard = playGame(seed, false);
        const auto heard = playGame(seed, true);
        ASSERT_EQ(unheard.size(), heard.size()) << "seed " << seed;
        for (std::size_t t = 0; t < heard.size(); t++) ASSERT_EQ(unheard[t], heard[t]) << "seed " << seed << " turn " << t;
    }
}
