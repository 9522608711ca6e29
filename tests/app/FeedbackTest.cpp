// FeedbackTest.cpp -- what the events of a turn add to the picture, read back
// from frames: the fuse's pulse, a fallen combatant's mark and grey icon, the
// people's own columns, and the warnings of sudden death.
#include "ArenaFeedback.h"
#include "BoardTestAccess.h"
#include "GuiFixture.h"
#include "TestArt.h"

namespace {

using A = BoardTestAccess;

// An open arena with nobody standing: only what a test adds shows.
Board emptyBoard(int people, int timer = Board::gameTurns)
{
    Board board(people, 4 - people);
    A::openArena(board);
    for (Character* c : board.getPlayers()) c->kill();
    A::setTimer(board, timer);
    return board;
}

Box iconBox(int column) { return Box{150 * column + 60 - TestArt::iconSide / 2, 31, 32, 32}; }

// Pixels of the box whose red, green and blue are equal: a grey picture.
int greyPixels(const Frame& frame, const Box& box)
{
    int grey = 0;
    for (int y = box.y; y < box.y + box.h; y++) {
        for (int x = box.x; x < box.x + box.w; x++) {
            const SDL_Color c = frame.at(x, y);
            grey += c.r == c.g && c.g == c.b && frame.nameAt(x, y) != "background" ? 1 : 0;
        }
    }
    return grey;
}

int countIn(const Frame& frame, const Box& box, const std::string& name)
{
    int found = 0;
    for (int y = box.y; y < box.y + box.h; y++) {
        for (int x = box.x; x < box.x + box.w; x++) found += frame.nameAt(x, y) == name ? 1 : 0;
    }
    return found;
}

Box tileBox(int x, int y) { return Box{40 * x, 685 - 40 * y, 40, 40}; }

}  // namespace

using FeedbackTest = GuiTest;

TEST_F(FeedbackTest, ABombPulsesFromItsPictureAsLaidFasterInItsLastSecond)
{
    GUI gui;
    // Turns of fuse left, and the picture shown: a fresh bomb is the bomb as
    // laid, then a slow swell, then a quick one in the last second.
    const struct {
        int fuseLeft;
        const char* shown;
    } cases[] = {{80, "bombe"},        {79, "bombe"},        {75, "bombe"},        {74, "bombe-pulse1"},
                 {69, "bombe-pulse2"}, {64, "bombe-pulse1"}, {59, "bombe"},        {51, "bombe-pulse1"},
                 {50, "bombe"},        {48, "bombe-pulse1"}, {47, "bombe-pulse2"}, {45, "bombe-pulse1"},
                 {44, "bombe"},        {3, "bombe-pulse1"}};
    for (const auto& c : cases) {
        Board board = emptyBoard(1);
        A::bombs(board).emplace_back(4, 4, 2, 1);
        for (int burnt = Bomb::fuseTurns; burnt > c.fuseLeft; burnt--) A::bombs(board).back().checkExplosion();
        ASSERT_EQ(board.getBombs().back().Gettimer(), c.fuseLeft);
        const Frame frame = draw(gui, board);
        EXPECT_EQ(countIn(frame, tileBox(4, 4), c.shown), 40 * 40) << c.fuseLeft << " turns left";
    }
}

TEST_F(FeedbackTest, AFallenCombatantLeavesAMarkAndAGreyIconUntilTheNextGame)
{
    GUI gui;
    for (unsigned int i = 0; i < 4; i++) gui.readScores(i, 0);
    const Board board = emptyBoard(1);
    gui.readTurn({Event::combatantKilled(6, 3, 3, Event::Cause::fire, 1)});
    Frame frame = draw(gui, board);
    EXPECT_EQ(frame.countOf("joueur3"), 0);
    EXPECT_EQ(greyPixels(frame, iconBox(2)), 32 * 32);
    for (const int other : {0, 1, 3}) {
        EXPECT_EQ(countIn(frame, iconBox(other), "joueur" + std::to_string(other + 1)), 32 * 32) << other;
    }
    // Where it fell: its icon in grey, inside the tile, over the floor.
    EXPECT_EQ(greyPixels(frame, Box{40 * 6 + 4, 685 - 40 * 3 + 4, 32, 32}), 32 * 32);

    // The mark fades and is gone after a second and a half; the icon stays grey.
    for (int turn = 1; turn < ArenaFeedback::markTurns; turn++) gui.readTurn({});
    frame = draw(gui, board);
    EXPECT_EQ(countIn(frame, tileBox(6, 3), "case"), 40 * 40);
    EXPECT_EQ(greyPixels(frame, iconBox(2)), 32 * 32);

    gui.startGame();
    frame = draw(gui, board);
    EXPECT_EQ(countIn(frame, iconBox(2), "joueur3"), 32 * 32);
}

TEST_F(FeedbackTest, ThePeoplesColumnsAreMarkedAsTheirOwn)
{
    GUI gui;
    for (unsigned int i = 0; i < 4; i++) gui.readScores(i, 0);
    const struct {
        int people;
        int marked;
    } cases[] = {{1, 1}, {2, 2}, {0, 0}};
    for (const auto& c : cases) {
        const Frame frame = draw(gui, emptyBoard(c.people));
        for (int column = 0; column < 4; column++) {
            const Box under{150 * column + 60, 96, 60, 125 - 96};
            EXPECT_EQ(countIn(frame, under, "text") > 0, column < c.marked)
                << c.people << " people, column " << column;
        }
    }
    // Three people, the second of whom left: from the next game a computer
    // combatant plays that seat, and its column is nobody's own.
    Board handed = emptyBoard(3);
    ASSERT_TRUE(handed.handSeatToComputer(2, ComputerLevel::classic));
    handed.generateNewGame();
    A::openArena(handed);
    for (Character* c : handed.getPlayers()) c->kill();
    const Frame frame = draw(gui, handed);
    for (int column = 0; column < 4; column++) {
        const Box under{150 * column + 60, 96, 60, 125 - 96};
        EXPECT_EQ(countIn(frame, under, "text") > 0, column == 0 || column == 2) << "column " << column;
    }
}

TEST_F(FeedbackTest, SuddenDeathIsAnnouncedAndTheNextWallMarkedJustBeforeItFalls)
{
    GUI gui;
    Board board = emptyBoard(1, 0);
    const Box arena{0, 125, 600, 600};
    int x = 0, y = 0;
    ASSERT_TRUE(board.nextFallingWall(x, y));

    // Some turns before it falls, nothing marks the wall.
    A::setAutodestruction(board, 0, Board::destructionCooldown);
    Frame frame = draw(gui, board);
    EXPECT_EQ(countIn(frame, arena, "warning"), 0);

    // Just before: its tile is framed in red.
    A::setAutodestruction(board, 0, 2);
    frame = draw(gui, board);
    EXPECT_EQ(frame.nameAt(40 * x, 685 - 40 * y), "warning");
    EXPECT_EQ(frame.nameAt(40 * x + 39, 685 - 40 * y + 39), "warning");
    EXPECT_EQ(countIn(frame, arena, "warning"), countIn(frame, tileBox(x, y), "warning"));

    // The announcement lies over the middle of the arena for two seconds.
    A::setAutodestruction(board, 0, Board::destructionCooldown);
    gui.readTurn({Event::suddenDeathBegan()});
    frame = draw(gui, board);
    EXPECT_GT(countIn(frame, Box{100, 125 + 250, 400, 100}, "warning"), 100);
    // A game's result, should one come meanwhile, takes its place.
    gui.showResult("Nobody wins");
    EXPECT_EQ(countIn(draw(gui, board), arena, "warning"), 0);
    gui.showResult("");
    for (int turn = 1; turn < ArenaFeedback::announcementTurns; turn++) gui.readTurn({});
    EXPECT_GT(countIn(draw(gui, board), arena, "warning"), 100);
    gui.readTurn({});
    EXPECT_EQ(countIn(draw(gui, board), arena, "warning"), 0);
}
