// BoardTest.cpp -- the combatants of a match, arena generation, the end of a
// game, planting, pick-up, copies of the board and seats handed to the
// computer.
#include <gtest/gtest.h>

#include <cstdlib>

#include "BoardTestAccess.h"
#include "OpenArenaTest.h"
#include "Intelligence.h"
#include "Player.h"
#include "Replay.h"
#include "SharpIntelligence.h"
#include "SilencedOutput.h"

using A = BoardTestAccess;

TEST(BoardTest, CountsAreClampedHumansFirst)
{
    const struct {
        int nbPlayers, nbAI, humans, computers;
    } cases[] = {{1, 3, 1, 3}, {5, 0, 4, 0}, {2, 5, 2, 2}, {0, 9, 0, 4}, {0, 0, 0, 0}, {4, 4, 4, 0}};
    for (const auto& c : cases) {
        Board board(c.nbPlayers, c.nbAI);
        const auto& players = board.getPlayers();
        ASSERT_EQ(players.size(), static_cast<std::size_t>(c.humans + c.computers));
        EXPECT_EQ(board.getNumberOfPlayers(), c.humans);
        for (std::size_t i = 0; i < players.size(); i++) {
            // Ids run from 1 in seat order. People take the first seats and computers the rest.
            EXPECT_EQ(players[i]->GetplayerId(), static_cast<int>(i) + 1);
            const bool human = dynamic_cast<Player*>(players[i]) != nullptr;
            const bool computer = dynamic_cast<Intelligence*>(players[i]) != nullptr;
            EXPECT_EQ(human, static_cast<int>(i) < c.humans) << "combatant " << i;
            EXPECT_EQ(computer, static_cast<int>(i) >= c.humans) << "combatant " << i;
        }
        if (players.empty()) {
            // With no combatants at all, the game counts as ended with no survivor.
            EXPECT_EQ(board.endGame(), -1);
        }
    }
}

TEST(BoardTest, CombatantsStartInTheCorners)
{
    Board board(1, 3);
    // Seat order of the corners: id 1 at (1,13), id 2 at (13,13), id 3 at (1,1) and id 4 at
    // (13,1).
    const double expected[4][2] = {{1, 13}, {13, 13}, {1, 1}, {13, 1}};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(board.getPlayers()[i]->Getx(), expected[i][0]);
        EXPECT_EQ(board.getPlayers()[i]->Gety(), expected[i][1]);
    }
}

TEST(BoardTest, NewArenaKeepsRingPillarsAndStartAreas)
{
    Board board(1, 3);
    // Four tiles are cleared per corner: the corner itself, one step along x and two steps along
    // y.
    const int startArea[16][2] = {{1, 13}, {2, 13}, {1, 12}, {1, 11}, {13, 13}, {12, 13}, {13, 12}, {13, 11},
                                  {1, 1},  {2, 1},  {1, 2},  {1, 3},  {13, 1},  {12, 1},  {13, 2},  {13, 3}};
    for (unsigned seed = 1; seed <= 20; seed++) {
        srand(seed);
        board.generateNewGame();
        int breakable = 0;
        for (int x = 0; x < widthB; x++) {
            for (int y = 0; y < heightB; y++) {
                const int tile = board.getTile(x, y);
                // The outer ring and every tile with both coordinates even are fixed walls,
                // whatever the seed.
                if (x == 0 || y == 0 || x == 14 || y == 14 || (x % 2 == 0 && y % 2 == 0)) {
                    ASSERT_EQ(tile, Tile::unbreakableWall) << x << "," << y;
                } else {
                    ASSERT_TRUE(tile == Tile::empty || tile == Tile::breakableWall) << x << "," << y;
                    breakable += tile == Tile::breakableWall;
                }
            }
        }
        for (const auto& t : startArea) EXPECT_EQ(board.getTile(t[0], t[1]), Tile::empty);
        // The floor must stay mostly walls across all 20 seeds, and each layout restarts the clock
        // at 3000.
        EXPECT_GT(breakable, 60);
        EXPECT_EQ(board.getTimer(), 3000);
    }
}

TEST(BoardTest, ArenaIsDrawnColumnByColumnFromRand)
{
    Board board(0, 0);
    srand(5);
    int expected[widthB][heightB];
    for (int x = 0; x < widthB; x++) {
        for (int y = 0; y < heightB; y++) {
            const bool fixed = x == 0 || y == 0 || x == 14 || y == 14 || (x % 2 == 0 && y % 2 == 0);
            // Fixed tiles draw nothing. Every free tile takes one draw, with residues 0 to 7
            // giving one value and 8 and 9 the other, in x-outer, y-inner order.
            expected[x][y] = fixed ? 2 : (rand() % 10 <= 7 ? 1 : 0);
        }
    }
    const int after = rand();
    srand(5);
    board.generateNewGame();
    // Matching the next draw shows that laying out takes exactly one draw per free tile and none
    // for clearing the start areas.
    EXPECT_EQ(rand(), after);
    for (int x = 0; x < widthB; x++) {
        for (int y = 0; y < heightB; y++) {
            // This box is wider than the cleared tiles, so every tile the start areas might have
            // overwritten is skipped.
            const bool startArea = (x <= 2 || x >= 12) && (y <= 3 || y >= 11);
            if (!startArea) {
                EXPECT_EQ(board.getTile(x, y), expected[x][y]) << x << "," << y;
            }
        }
    }
}

TEST(BoardTest, AGivenSeedLaysOutTheSameArenaAsTheClocksSeed)
{
    // The seeded board must draw exactly what the clock-seeded one draws when
    // the clock happens to read that seed.
    Board seeded(1, 3, 77);
    EXPECT_EQ(seeded.getSeed(), 77u);
    // The seeded constructor lays out the arena, so the next draw shows how far it advanced the
    // sequence.
    const int afterSeeded = rand();
    Board reseeded(1, 3);
    srand(77);
    // Reseeding with 77 before laying out again must reach the same layout and the same point in
    // the sequence.
    reseeded.generateNewGame();
    EXPECT_EQ(rand(), afterSeeded);
    for (int x = 0; x < widthB; x++) {
        for (int y = 0; y < heightB; y++) EXPECT_EQ(seeded.getTile(x, y), reseeded.getTile(x, y)) << x << "," << y;
    }
}

TEST(BoardTest, NewGameEmptiesListsAndRevivesEveryone)
{
    Board board(2, 0);
    A::bombs(board).emplace_back(3, 3, 2, 1);
    A::explosions(board).emplace_back(3, 3, false);
    A::items(board).push_back(A::item(4, 4, "bombUp"));
    A::setTimer(board, 0);
    A::setAutodestruction(board, 12, 3);
    board.getPlayers()[0]->kill();
    board.getPlayers()[1]->init(5.5, 7.25);
    board.generateNewGame();
    EXPECT_TRUE(board.getBombs().empty());
    EXPECT_TRUE(board.getExplosions().empty());
    EXPECT_TRUE(board.getItems().empty());
    EXPECT_EQ(board.getTimer(), 3000);
    // A new game clears the bombs, fires and items, restarts the clock, and resets the
    // autodestruction to progress 0 with cooldown 10.
    EXPECT_EQ(board.getAutodestructionProgress(), 0);
    EXPECT_EQ(board.getCooldownDestruction(), 10);
    EXPECT_FALSE(board.getPlayers()[0]->isDead());
    // Each combatant is revived and put back in its corner, so id 2 returns to x 13.
    EXPECT_EQ(board.getPlayers()[1]->Getx(), 13.0);
}

TEST(BoardTest, EndGameNamesTheLastSurvivor)
{
    Board board(4, 0);
    EXPECT_EQ(board.endGame(), 0);
    board.getPlayers()[0]->kill();
    board.getPlayers()[1]->kill();
    // The game goes on (0) while two or more are alive. It names the last survivor's id (index 2
    // is id 3), and gives -1 once nobody is left.
    EXPECT_EQ(board.endGame(), 0);
    board.getPlayers()[3]->kill();
    EXPECT_EQ(board.endGame(), 3);
    board.getPlayers()[2]->kill();
    EXPECT_EQ(board.endGame(), -1);
}

TEST(BoardTest, ClockCountsDownToZeroAndStays)
{
    Board board(2, 0);
    A::openArena(board);
    for (int turn = 0; turn < 3000; turn++) board.oneTurn();
    EXPECT_EQ(board.getTimer(), 0);
    board.oneTurn();
    // The clock steps down once per turn from 3000 and does not go below 0.
    EXPECT_EQ(board.getTimer(), 0);
}

// ---------------------------------------------------------------- planting

class PlantingTest : public OpenArenaTest {
protected:
    void plantAt(Character& c, double x, double y)
    {
        c.init(x, y);
        // Planting only records a request. The bomb is placed when the players' phase runs.
        c.plantBomb();
    }
};

TEST_F(PlantingTest, BombLandsOnTheTileUnderTheBodysPlantingPoint)
{
    const struct {
        double x, y;
        int tileX, tileY;
    } cases[] = {{3.5, 7.8125, 4, 8},  {3.25, 7.75, 3, 7}, {1.0, 13.0, 1, 13},
                 // Stepping off a bomb can leave a combatant this close to the ring.
                 {13.6, 5.0, 13, 5}, {13.5, 13.75, 13, 13}, {5.0, 0.75, 5, 1}, {0.75, 0.75, 1, 1}};
    for (const auto& c : cases) {
        A::openArena(board);
        plantAt(first, c.x, c.y);
        A::checkPlayers(board);
        ASSERT_EQ(board.getBombs().size(), 1u);
        EXPECT_EQ(board.getBombs()[0].Getx(), c.tileX) << c.x << "," << c.y;
        EXPECT_EQ(board.getBombs()[0].Gety(), c.tileY) << c.x << "," << c.y;
        EXPECT_EQ(board.getTile(c.tileX, c.tileY), Tile::bomb);
        // A starting range of 1 gives a bomb of range 2, which is always the planter's range plus
        // one.
        EXPECT_EQ(board.getBombs()[0].Getrange(), 2);
        EXPECT_EQ(board.getBombs()[0].GetplayerId(), 1);
        EXPECT_EQ(first.GetbombPlaced(), 1);
    }
    // The ring stays whole whatever was planted.
    for (int i = 0; i < 15; i++) {
        EXPECT_EQ(board.getTile(i, 0), Tile::unbreakableWall);
        EXPECT_EQ(board.getTile(14, i), Tile::unbreakableWall);
    }
}

TEST_F(PlantingTest, RequestBeyondCapacityIsDroppedNotKept)
{
    plantAt(first, 3, 3);
    A::checkPlayers(board);
    first.init(5, 3);
    first.SetbombPlaced(1);
    first.plantBomb();
    A::checkPlayers(board);
    EXPECT_EQ(board.getBombs().size(), 1u);
    // The request made at full capacity is cleared and not kept, so it cannot plant later once a
    // bomb comes back.
    EXPECT_FALSE(first.isPlantingBomb());
}

TEST_F(PlantingTest, CoincidingRequestsPlantOnlyTheEarlierCombatantsBomb)
{
    // Both planting points, (6.5, 6.2) and (6.6, 6.3), fall on tile (6,6).
    plantAt(first, 6, 6);
    plantAt(second, 6.1, 6.1);
    A::checkPlayers(board);
    ASSERT_EQ(board.getBombs().size(), 1u);
    EXPECT_EQ(board.getBombs()[0].GetplayerId(), 1);
    // The second request is dropped rather than queued, and its count of planted bombs stays 0.
    EXPECT_EQ(second.GetbombPlaced(), 0);
    EXPECT_FALSE(second.isPlantingBomb());
}

TEST_F(PlantingTest, BombOnAnItemLeavesTheItem)
{
    A::items(board).push_back(A::item(8, 8, "rangeDown"));
    // Planting point (8.0, 8.2) lies on tile (8, 8); the body, 7.5 to 7.9,
    // does not reach it, so the planter does not take the item either.
    plantAt(first, 7.5, 8);
    A::checkPlayers(board);
    EXPECT_EQ(board.getTile(8, 8), Tile::bomb);
    // The bomb sits on the item's tile, and the item stays listed under it.
    EXPECT_EQ(board.getItems().size(), 1u);
}

TEST_F(PlantingTest, RangeOfTheNewBombIsThePlantersPlusOne)
{
    first.init(4, 4);
    first.Setrange(6);
    first.plantBomb();
    A::checkPlayers(board);
    ASSERT_EQ(board.getBombs().size(), 1u);
    EXPECT_EQ(board.getBombs()[0].Getrange(), 7);
}

// ---------------------------------------------------------------- pick-up

TEST_F(PlantingTest, PickUpNeedsTheBodyToOverlapTheTile)
{
    const struct {
        double x, y;
        bool taken;
    } cases[] = {{4.5, 5.25, false}, {4.75, 5.25, true}, {6.0, 5.25, false},
                 {5.25, 4.5, false}, {5.25, 4.75, true}, {5.25, 6.0, false}};
    for (const auto& c : cases) {
        A::openArena(board);
        A::items(board).push_back(A::item(5, 5, "rangeUp"));
        first.init(c.x, c.y);
        A::checkPlayers(board);
        EXPECT_EQ(board.getItems().empty(), c.taken) << c.x << "," << c.y;
        // A taken rangeUp raises the starting range from 1 to 2.
        EXPECT_EQ(first.Getrange(), c.taken ? 2 : 1);
    }
}

TEST_F(PlantingTest, EffectsStopAtTheirLimitsAndTheItemIsGoneAnyway)
{
    const struct {
        const char* kind;
        int speed, range, capacity;
        int expectSpeed, expectRange, expectCapacity;
    } cases[] = {
        {"speedUp", 4, 1, 1, 5, 1, 1},   {"speedUp", 5, 1, 1, 5, 1, 1},   {"speedDown", 2, 1, 1, 1, 1, 1},
        {"speedDown", 1, 1, 1, 1, 1, 1}, {"rangeUp", 1, 9, 1, 1, 10, 1},  {"rangeUp", 1, 10, 1, 1, 10, 1},
        {"rangeDown", 1, 2, 1, 1, 1, 1}, {"rangeDown", 1, 1, 1, 1, 1, 1}, {"bombUp", 1, 1, 7, 1, 1, 8},
        {"bombUp", 1, 1, 8, 1, 1, 8},    {"bombDown", 1, 1, 2, 1, 1, 1},  {"bombDown", 1, 1, 1, 1, 1, 1},
        {"mystery", 3, 3, 3, 3, 3, 3},
    };
    for (const auto& c : cases) {
        A::openArena(board);
        first.init(5, 5);
        first.Setspeed(c.speed);
        first.Setrange(c.range);
        first.SetbombCapacity(c.capacity);
        A::items(board).push_back(A::item(5, 5, c.kind));
        A::checkPlayers(board);
        EXPECT_TRUE(board.getItems().empty()) << c.kind;
        EXPECT_EQ(first.Getspeed(), c.expectSpeed) << c.kind;
        EXPECT_EQ(first.Getrange(), c.expectRange) << c.kind;
        EXPECT_EQ(first.GetbombCapacity(), c.expectCapacity) << c.kind;
    }
}

TEST_F(PlantingTest, BombDownLeavesBombsInPlayAlone)
{
    first.init(5, 5);
    first.SetbombCapacity(3);
    first.SetbombPlaced(3);
    A::items(board).push_back(A::item(5, 5, "bombDown"));
    A::checkPlayers(board);
    EXPECT_EQ(first.GetbombCapacity(), 2);
    // Capacity may fall below the bombs already in play. Those bombs stay counted until they go
    // off.
    EXPECT_EQ(first.GetbombPlaced(), 3);
}

TEST_F(PlantingTest, SeveralItemsInOneTurnAndEarlierCombatantsFirst)
{
    // The body at (5.8, 5.6) reaches tiles (5,5), (6,5), (5,6) and (6,6).
    first.init(5.8, 5.6);
    second.init(5.8, 5.6);
    A::items(board).push_back(A::item(5, 5, "rangeUp"));
    A::items(board).push_back(A::item(9, 9, "rangeUp"));
    A::items(board).push_back(A::item(6, 6, "bombUp"));
    A::checkPlayers(board);
    // The first combatant is handled first and takes both items its body reaches: rangeUp at (5,5)
    // and bombUp at (6,6).
    EXPECT_EQ(first.Getrange(), 2);
    EXPECT_EQ(first.GetbombCapacity(), 2);
    EXPECT_EQ(second.Getrange(), 1) << "an item taken earlier in the turn is gone";
    ASSERT_EQ(board.getItems().size(), 1u);
    EXPECT_EQ(board.getItems()[0].Getx(), 9);
}

TEST_F(PlantingTest, DeadCombatantNeitherPlantsNorMovesNorCollects)
{
    first.init(5, 5);
    // A dead combatant's plant, move and pick-up are all ignored in the players' phase.
    first.kill();
    first.plantBomb();
    first.moveCharacter(1, 0);
    A::items(board).push_back(A::item(5, 5, "rangeUp"));
    A::checkPlayers(board);
    EXPECT_TRUE(board.getBombs().empty());
    EXPECT_EQ(first.Getx(), 5.0);
    EXPECT_EQ(board.getItems().size(), 1u);
}

// ---------------------------------------------------------------- copies

TEST(BoardCopyTest, CopyKeepsItsOwnStateAndSharesCombatants)
{
    auto live = std::make_unique<Board>(2, 0);
    A::openArena(*live);
    Character& first = *live->getPlayers()[0];
    first.init(4, 4);
    first.plantBomb();
    {
        // The copy is taken after the plant request but before the players' phase. The live board
        // then plants, and the copy's own grid and bomb list do not change.
        const Board copy(*live);
        A::checkPlayers(*live);
        EXPECT_EQ(copy.getTile(4, 4), Tile::empty);
        EXPECT_TRUE(copy.getBombs().empty());
        // The copy holds the same combatant objects, not copies of them.
        EXPECT_EQ(copy.getPlayers()[0], &first);
    }
    // The copy is gone; the combatants it shared still play.
    first.moveCharacter(1, 0);
    // Destroying the copy left the shared combatants usable. The bomb planted earlier is still on
    // its fuse.
    live->oneTurn();
    EXPECT_EQ(live->getBombs().size(), 1u);
    EXPECT_GT(first.Getx(), 4.0);
}

// ---------------------------------------------------------------- seats handed to the computer

namespace {

// Seat 1 walks in a square and lays a bomb now and then; seat 2, while a
// person has it, wanders the other way.
std::vector<Command> squareWalk(long long turn)
{
    // Each leg lasts 30 turns, and the four legs repeat every 120 turns.
    const int leg = static_cast<int>(turn / 30 % 4);
    const int xs[4] = {1, 0, -1, 0};
    const int ys[4] = {0, 1, 0, -1};
    // Seat 1 asks for a bomb every 45th turn. Seat 2 asks on every other turn.
    const bool bomb = turn % 45 == 0;
    // Seat 2 moves against seat 1 along x and takes the next leg's y step.
    return {Command{xs[leg], ys[leg], bomb}, Command{-xs[leg], ys[(leg + 1) % 4], !bomb}};
}

// Results of a run: one digest per turn, the bombs laid by id 2, and the turn the first game ended
// (0 if none ended).
struct PlayedTurns {
    std::vector<std::string> digests;
    int bombsOfSeat2 = 0;
    long long firstGameEnd = 0;
};

// Plays a board built from seed as the match loop does, handing seat 2 to a
// classic computer combatant after turn handOverAfter (never when 0), and
// keeps the digest of every board a turn left.
PlayedTurns playBoard(Board& board, long long turns, long long handOverAfter)
{
    SilencedOutput quiet;
    PlayedTurns played;
    for (long long turn = 1; turn <= turns; turn++) {
        // Commands are handed over before each turn, as the match loop does.
        handOverCommands(squareWalk(turn), board);
        board.oneTurn();
        for (const Event& e : board.getEvents()) {
            // Each bomb-laid event from id 2 adds one; the comparison gives 1 or 0.
            played.bombsOfSeat2 += e.Getkind() == Event::Kind::bombLaid && e.GetplayerId() == 2;
        }
        // The digest is taken before any hand-over or new game, so it shows the board exactly as
        // the turn left it.
        played.digests.push_back(boardDigest(board));
        if (turn == handOverAfter) {
            EXPECT_TRUE(board.handSeatToComputer(2, ComputerLevel::classic));
        }
        // Any ended game, whether it has a winner or none, starts a new one at once. Only the
        // first end is recorded.
        if (board.endGame() != 0) {
            if (played.firstGameEnd == 0) played.firstGameEnd = turn;
            board.generateNewGame();
        }
    }
    return played;
}

}  // namespace

TEST(HandOverTest, OnlyAPersonsSeatIsHandedOverAndOnlyOnce)
{
    Board board(2, 2, 3);
    // Seat 0 and seat 5 are outside the match, and seats 3 and 4 already belong to computers, so
    // all four are refused. Seat 2 is accepted once only.
    for (int seat : {0, 3, 4, 5}) EXPECT_FALSE(board.handSeatToComputer(seat, ComputerLevel::classic)) << seat;
    EXPECT_TRUE(board.handSeatToComputer(2, ComputerLevel::sharp));
    EXPECT_FALSE(board.handSeatToComputer(2, ComputerLevel::classic));
    // A person's until the next game is laid out.
    EXPECT_TRUE(board.isSteeredByPerson(2));
    EXPECT_NE(dynamic_cast<Player*>(board.getPlayers()[1]), nullptr);
    const Board before(board);
    board.generateNewGame();
    // Laying out the next game swaps in the computer combatant, which is placed at id 2's corner
    // (13,13).
    EXPECT_FALSE(board.isSteeredByPerson(2));
    EXPECT_TRUE(board.isSteeredByPerson(1));
    EXPECT_FALSE(board.handSeatToComputer(2, ComputerLevel::classic));
    const Character& computer = *board.getPlayers()[1];
    EXPECT_NE(dynamic_cast<const SharpIntelligence*>(&computer), nullptr);
    EXPECT_EQ(computer.GetplayerId(), 2);
    EXPECT_EQ(computer.Getx(), 13);
    EXPECT_EQ(computer.Gety(), 13);
    // The number of people stays as it was when the match began.
    EXPECT_EQ(board.getNumberOfPlayers(), 2) << "the match's seats of people are counted as it began";
    // A copy drawn before still shows the person's combatant.
    EXPECT_NE(dynamic_cast<const Player*>(before.getPlayers()[1]), nullptr);
    EXPECT_EQ(before.getPlayers()[1]->GetplayerId(), 2);
}

TEST(HandOverTest, NothingChangesBeforeTheNextGame)
{
    Board plain(2, 2, 3);
    // 1500 turns give the plain run time to end its first game. Its end turn bounds the handed
    // run.
    const PlayedTurns unchanged = playBoard(plain, 1500, 0);
    ASSERT_GT(unchanged.firstGameEnd, 200) << "the first game should last past the hand-over";
    Board handed(2, 2, 3);
    const PlayedTurns played = playBoard(handed, unchanged.firstGameEnd, 100);
    // Digests match turn for turn up to the first end, so handing the seat over after turn 100
    // does not change the game in progress.
    EXPECT_EQ(played.digests, std::vector<std::string>(unchanged.digests.begin(),
                                                        unchanged.digests.begin() + unchanged.firstGameEnd));
    // The first end laid out a new game, and that is when the seat passed to the computer.
    EXPECT_FALSE(handed.isSteeredByPerson(2));
}

// From the next game, the seat plays exactly as a computer combatant seated
// there from the start of the match would, whatever commands still come for
// it.
TEST(HandOverTest, FromTheNextGameTheSeatPlaysAsAComputerSeatWould)
{
    Board handed(2, 2, 8);
    ASSERT_TRUE(handed.handSeatToComputer(2, ComputerLevel::classic));
    // Both boards take the same steps: built from seed 8, then laid out again, so they start the
    // compared games from the same point in the sequence.
    handed.generateNewGame();
    const PlayedTurns played = playBoard(handed, 1200, 0);

    Board computers(1, 3, 8);
    computers.generateNewGame();
    const PlayedTurns expected = playBoard(computers, 1200, 0);
    // Equal digests show that seat 2's square-walk commands no longer steer it once the computer
    // has it.
    EXPECT_EQ(played.digests, expected.digests);
    EXPECT_GT(played.bombsOfSeat2, 2) << "the computer combatant lays its own bombs";
}
