// DrawingTest.cpp -- frames drawn from hand-made boards, read back pixel by
// pixel: tiles, layering, combatants and their walk, bombs, flames, power-ups.
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "BoardTestAccess.h"
#include "GUITestAccess.h"
#include "GuiFixture.h"
#include "TestArt.h"
#include "WindowError.h"

namespace {

using A = BoardTestAccess;

// The name of the image a tile's square shows at its four corners and its
// centre, or "mixed" when they disagree.
std::string tileImage(const Frame& frame, int x, int y)
{
    const int left = 40 * x, top = 685 - 40 * y;
    const std::string centre = frame.nameAt(left + 20, top + 20);
    const int corners[4][2] = {{left, top}, {left + 39, top}, {left, top + 39}, {left + 39, top + 39}};
    for (const auto& corner : corners) {
        if (frame.nameAt(corner[0], corner[1]) != centre) return "mixed";
    }
    return centre;
}

// An open arena with no combatant left standing: only what a test adds shows.
void clearArena(Board& board)
{
    A::openArena(board);
    for (Character* c : board.getPlayers()) c->kill();
}

// Brings combatant index back to life at (x, y), standing still.
Character& standAt(Board& board, int index, double x, double y)
{
    Character& c = *board.getPlayers().at(index);
    c.init(x, y);
    return c;
}

}  // namespace

using DrawingTest = GuiTest;

TEST_F(DrawingTest, TilesFollowTheGridWithRowZeroAtTheBottom)
{
    GUI gui;
    Board board(1, 3);
    clearArena(board);
    // Neighbouring tiles mostly differ, so a square drawn a pixel off shows
    // at a corner; codes 3 (a bomb lies here) and 7 (unknown) show floor.
    const int codes[5] = {Tile::empty, Tile::breakableWall, Tile::unbreakableWall, Tile::bomb, 7};
    for (int x = 0; x < widthB; x++) {
        for (int y = 0; y < heightB; y++) A::grid(board)[x][y] = codes[(x + 2 * y) % 5];
    }
    const Frame frame = draw(gui, board);
    for (int x = 0; x < widthB; x++) {
        for (int y = 0; y < heightB; y++) {
            const int code = A::grid(board)[x][y];
            const char* expected = code == Tile::unbreakableWall ? "murblinde"
                                   : code == Tile::breakableWall ? "murcassable"
                                                                 : "case";
            EXPECT_EQ(tileImage(frame, x, y), expected) << "tile " << x << "," << y;
        }
    }
    // The panel band above the arena keeps the clear colour.
    for (int x = 0; x < 600; x += 7) EXPECT_EQ(frame.nameAt(x, 124), "background") << "x " << x;
}

TEST_F(DrawingTest, LayersAreTilesItemsCombatantsBombsFlames)
{
    GUI gui;
    Board board(1, 3);
    clearArena(board);
    // Combatant 1 stands on a bomb below a power-up; combatant 2 stands on a
    // bomb in the middle of a horizontal blast.
    standAt(board, 0, 3, 5);
    standAt(board, 1, 7, 5);
    A::items(board).push_back(A::item(3, 6, "speedUp"));
    A::bombs(board).emplace_back(3, 5, 2, 1);
    A::bombs(board).emplace_back(7, 5, 2, 2);
    for (int x = 6; x <= 8; x++) A::explosions(board).emplace_back(x, 5, false);
    const Frame frame = draw(gui, board);

    // The sprite rises 20 pixels into the tile above, over its power-up.
    EXPECT_EQ(frame.nameAt(125, 470), "p1bas0");
    EXPECT_EQ(frame.nameAt(125, 450), "speedUp");
    EXPECT_EQ(frame.nameAt(155, 470), "speedUp");
    // The bomb covers the combatant standing on it.
    EXPECT_EQ(frame.nameAt(125, 500), "bombe");
    EXPECT_EQ(frame.nameAt(155, 520), "bombe");
    // Flames cover bomb and combatant; the sprite still shows above the tile.
    EXPECT_EQ(frame.nameAt(285, 470), "p2bas0");
    EXPECT_EQ(frame.nameAt(285, 500), "sideexplosion");
    EXPECT_EQ(tileImage(frame, 7, 5), "sideexplosion");
}

TEST_F(DrawingTest, CombatantIsDrawnFromItsPositionAt33By52)
{
    GUI gui;
    Board board(1, 3);
    clearArena(board);
    const struct {
        double x, y;
        Box expected;
    } cases[] = {
        {1.5, 1.0, {60, 625, 33, 52}},     // flush with the left of its position
        {1, 13, {40, 145, 33, 52}},        // a start tile: 20 rows above the tile
        {2.99, 2.37, {119, 570, 33, 52}},  // 119.6 and 570.2, truncated
        {13.5, 0.8, {540, 633, 33, 52}},
    };
    for (const auto& c : cases) {
        standAt(board, 0, c.x, c.y);
        const Frame frame = draw(gui, board);
        EXPECT_EQ(frame.boxOf("p1bas0"), c.expected) << "at " << c.x << "," << c.y;
        EXPECT_EQ(frame.countOf("p1bas0"), 33 * 52) << "at " << c.x << "," << c.y;
    }
}

TEST_F(DrawingTest, WalkCycleShowsStepOneFor15FramesThenStepTwoFor16)
{
    GUI gui;
    Board board(1, 3);
    clearArena(board);
    Character& walker = standAt(board, 1, 5, 5);
    const struct {
        double xDir, yDir;
        const char* first;
        const char* second;
    } cases[] = {
        {1, 0, "p2droite1", "p2droite2"},  {-1, 0, "p2gauche1", "p2gauche2"}, {0, 1, "p2haut1", "p2haut2"},
        {0, -1, "p2bas1", "p2bas2"},       {1, 1, "p2droite1", "p2droite2"},  {-1, -1, "p2gauche1", "p2gauche2"},
        {0, 0, "p2bas0", "p2bas0"},  // standing: always facing down, never stepping
    };
    // Each case draws a whole cycle of 31 frames, so the next one starts
    // again at its first step.
    for (const auto& c : cases) {
        walker.moveCharacter(c.xDir, c.yDir);
        for (int frameNumber = 0; frameNumber <= 30; frameNumber++) {
            const Frame frame = draw(gui, board);
            EXPECT_EQ(frame.nameAt(216, 480), frameNumber <= 14 ? c.first : c.second)
                << "direction " << c.xDir << "," << c.yDir << " frame " << frameNumber;
        }
    }
}

TEST_F(DrawingTest, DeadCombatantIsNotDrawnNorLoaded)
{
    GUI gui;
    Board board(1, 3);
    clearArena(board);
    standAt(board, 0, 3, 5);
    standAt(board, 1, 7, 5).kill();
    // Its images are gone: reading them would end the program.
    removeArt("img/personnages/p2/p2bas0.png");
    const Frame frame = draw(gui, board);
    EXPECT_EQ(frame.nameAt(125, 500), "p1bas0");
    EXPECT_EQ(tileImage(frame, 7, 5), "case");
    EXPECT_EQ(frame.nameAt(285, 470), "case");
}

TEST_F(DrawingTest, BombIsDrawnOnItsTileSquare)
{
    GUI gui;
    Board board(1, 3);
    clearArena(board);
    A::bombs(board).emplace_back(3, 5, 2, 1);
    A::bombs(board).emplace_back(13, 1, 2, 1);
    const Frame frame = draw(gui, board);
    EXPECT_EQ(frame.countOf("bombe"), 2 * 40 * 40);
    EXPECT_EQ(tileImage(frame, 3, 5), "bombe");  // (120, 485)
    EXPECT_EQ(tileImage(frame, 13, 1), "bombe");
    EXPECT_EQ(frame.nameAt(119, 485), "case");
    EXPECT_EQ(frame.nameAt(120, 484), "case");
}

TEST_F(DrawingTest, FlameImageFollowsTheBurningNeighbours)
{
    const struct {
        const char* pattern;
        std::vector<std::pair<int, int>> burning;
        std::vector<std::pair<std::pair<int, int>, const char*>> shown;
    } cases[] = {
        {"cross",
         {{5, 5}, {4, 5}, {6, 5}, {5, 4}, {5, 6}},
         {{{5, 5}, "centerexplosion"},
          {{4, 5}, "sideexplosion"},
          {{6, 5}, "sideexplosion"},
          {{5, 4}, "straightexplosion"},
          {{5, 6}, "straightexplosion"}}},
        {"bend", {{5, 5}, {4, 5}, {5, 6}}, {{{5, 5}, "centerexplosion"}, {{4, 5}, "sideexplosion"}, {{5, 6}, "straightexplosion"}}},
        {"three arms", {{5, 5}, {4, 5}, {6, 5}, {5, 6}}, {{{5, 5}, "centerexplosion"}}},
        {"vertical line", {{5, 4}, {5, 5}, {5, 6}}, {{{5, 5}, "straightexplosion"}, {{5, 4}, "straightexplosion"}}},
        {"horizontal pair", {{5, 5}, {6, 5}}, {{{5, 5}, "sideexplosion"}, {{6, 5}, "sideexplosion"}}},
        {"lone tile", {{5, 5}}, {{{5, 5}, "case"}}},
        // Two explosions on one tile mark it once.
        {"doubled tile", {{5, 5}, {5, 5}, {6, 5}}, {{{5, 5}, "sideexplosion"}, {{6, 5}, "sideexplosion"}}},
        // The ring is never drawn burning, but counts as a neighbour.
        {"ring", {{0, 5}, {1, 5}}, {{{0, 5}, "murblinde"}, {{1, 5}, "sideexplosion"}}},
    };
    GUI gui;
    Board board(1, 3);
    clearArena(board);
    for (const auto& c : cases) {
        A::explosions(board).clear();
        for (const auto& tile : c.burning) A::explosions(board).emplace_back(tile.first, tile.second, false);
        const Frame frame = draw(gui, board);
        for (const auto& expected : c.shown) {
            const auto& tile = expected.first;
            EXPECT_EQ(tileImage(frame, tile.first, tile.second), expected.second)
                << c.pattern << " at " << tile.first << "," << tile.second;
        }
    }
}

TEST_F(DrawingTest, PowerUpsAreDrawnByKindAndUnknownKindsSkipped)
{
    GUI gui;
    Board board(1, 3);
    clearArena(board);
    const char* const kinds[] = {"speedUp", "speedDown", "rangeUp", "rangeDown", "bombUp", "bombDown",
                                 "rocket",  "bombup",    "bombUp"};
    for (int i = 0; i < 9; i++) A::items(board).push_back(A::item(i + 2, 3, kinds[i]));
    const Frame frame = draw(gui, board);
    for (int i = 0; i < 9; i++) {
        // Kind names are exact: "rocket" and "bombup" are no power-up.
        const bool known = i < 6 || i == 8;
        EXPECT_EQ(tileImage(frame, i + 2, 3), known ? kinds[i] : "case") << kinds[i];
    }
}

TEST_F(DrawingTest, APowerUpUnderAFallenWallIsNotDrawn)
{
    GUI gui;
    Board board(1, 3);
    clearArena(board);
    A::setTimer(board, 0);
    int x = 0, y = 0;
    ASSERT_TRUE(board.nextFallingWall(x, y));
    A::items(board).push_back(A::item(x, y, "speedUp"));
    A::items(board).push_back(A::item(7, 7, "bombDown"));
    for (int turn = 0; turn < 100 && board.getTile(x, y) != Tile::unbreakableWall; turn++) A::autodestruction(board);
    ASSERT_EQ(board.getTile(x, y), Tile::unbreakableWall);
    // The rules keep it; only the picture leaves it out.
    ASSERT_EQ(board.getItems().size(), 2u);
    const Frame frame = draw(gui, board);
    EXPECT_EQ(tileImage(frame, x, y), "murblinde");
    EXPECT_EQ(tileImage(frame, 7, 7), "bombDown");
}

TEST_F(DrawingTest, CombatantsCarryTheirNumbersOnlyWhenThePlayerAsks)
{
    GUI gui;
    Board board(1, 3);
    clearArena(board);
    standAt(board, 0, 2.0, 2.0);
    standAt(board, 3, 6.0, 2.0);
    // The text pixels inside each combatant's sprite, by where they lie in it.
    const auto numberInk = [&](const Frame& frame, int playerId) {
        const Box sprite = frame.boxOf("p" + std::to_string(playerId) + "bas0");
        std::vector<std::pair<int, int>> ink;
        for (int y = sprite.y; y < sprite.y + sprite.h; y++) {
            for (int x = sprite.x; x < sprite.x + sprite.w; x++) {
                if (frame.nameAt(x, y) == "text") ink.emplace_back(x - sprite.x, y - sprite.y);
            }
        }
        return ink;
    };
    Frame frame = draw(gui, board);
    EXPECT_TRUE(numberInk(frame, 1).empty());
    EXPECT_TRUE(numberInk(frame, 4).empty());
    EXPECT_EQ(frame.countOf("p1bas0"), 33 * 52) << "the designed sprite, whole";

    Settings marked;
    marked.numberMarks = true;
    gui.applySettings(marked);
    frame = draw(gui, board);
    const auto one = numberInk(frame, 1);
    const auto four = numberInk(frame, 4);
    EXPECT_GT(one.size(), 5u);
    EXPECT_GT(four.size(), 5u);
    EXPECT_NE(one, four) << "a 1 and a 4 look alike";
    EXPECT_LT(frame.countOf("p1bas0"), 33 * 52);
}

TEST_F(DrawingTest, CombatantImagesAreReadOnceAndKept)
{
    GUI gui;
    Board board(1, 3);
    clearArena(board);
    Character& walker = standAt(board, 0, 3, 5);
    draw(gui, board);
    walker.moveCharacter(1, 0);
    draw(gui, board);
    // Both images have been seen: the files are no longer needed.
    removeArt("img/personnages/p1/p1bas0.png");
    removeArt("img/personnages/p1/p1droite1.png");
    EXPECT_EQ(draw(gui, board).nameAt(125, 480), "p1droite1");
    walker.moveCharacter(0, 0);
    EXPECT_EQ(draw(gui, board).nameAt(125, 480), "p1bas0");
}

TEST_F(DrawingTest, MissingWalkImageFailsAtTheFirstFrameNeedingItNamingTheFile)
{
    GUI gui;
    Board board(1, 3);
    clearArena(board);
    Character& walker = standAt(board, 0, 3, 5);
    walker.moveCharacter(1, 0);
    removeArt("img/personnages/p1/p1droite2.png");
    // The first step is drawn for 15 frames; the 16th needs the second.
    for (int frameNumber = 0; frameNumber < 15; frameNumber++) ASSERT_NO_THROW(draw(gui, board)) << frameNumber;
    try {
        gui.displayGame(board);
        FAIL() << "the 16th frame was drawn without its image";
    } catch (const WindowError& error) {
        const std::string message = error.what();
        EXPECT_EQ(message.rfind("Error while loading player animation : ", 0), 0u) << message;
        EXPECT_NE(message.find("img/personnages/p1/p1droite2.png"), std::string::npos) << message;
    }
}

// A window whose set-up fails lets go of all it opened: the next one opens
// and draws as if the first had never been tried.
TEST_F(DrawingTest, AMissingOrSpoiltFileFailsTheWindowNamingItAndLeavesNothingOpen)
{
    const struct {
        const char* file;
        bool spoilt;
        const char* message;
    } cases[] = {
        {"img/murblinde.jpg", false, "Error encountered while loading images : "},
        {"img/personnages/joueur3.png", false, "Error encountered while loading images : "},
        {"img/bombe-pulse2.png", true, "Error encountered while loading images : "},
        {"sans.ttf", false, "Error encountered while loading the font : "},
        {"sans.ttf", true, "Error encountered while loading the font : "},
    };
    const std::string kept = runDir + "/kept";
    for (const auto& c : cases) {
        const std::string what = std::string(c.file) + (c.spoilt ? " spoilt" : " missing");
        const std::string file = runDir + "/" + c.file;
        ASSERT_EQ(std::rename(file.c_str(), kept.c_str()), 0) << what;
        if (c.spoilt) std::ofstream(file) << "no picture here, nor any font\n";
        try {
            GUI gui;
            ADD_FAILURE() << what << ": the window opened";
        } catch (const WindowError& error) {
            const std::string message = error.what();
            EXPECT_EQ(message.rfind(c.message, 0), 0u) << what << ": " << message;
            EXPECT_NE(message.find(c.file), std::string::npos) << what << ": " << message;
        }
        ASSERT_EQ(std::rename(kept.c_str(), file.c_str()), 0) << what;
        GUI gui;
        Board board(1, 3);
        EXPECT_EQ(tileImage(draw(gui, board), 0, 0), "murblinde") << "after " << what;
    }
}

TEST_F(DrawingTest, ArenaKeptInATextureDrawsTheSamePixelsAndFollowsEveryTileChange)
{
    GUI gui;
    Board board(1, 3);
    const auto samePixels = [](const Frame& a, const Frame& b) {
        int differing = 0;
        for (int y = 0; y < 725; y++) {
            for (int x = 0; x < 600; x++) {
                const SDL_Color p = a.at(x, y), q = b.at(x, y);
                if (p.r != q.r || p.g != q.g || p.b != q.b) differing++;
            }
        }
        return differing;
    };
    const Frame first = draw(gui, board);
    const Frame fromTexture = draw(gui, board);
    // A wall breaks: the kept arena must show it in the very next frame.
    const int was33 = A::grid(board)[3][3], was51 = A::grid(board)[5][1];
    A::grid(board)[3][3] = Tile::breakableWall;
    A::grid(board)[5][1] = Tile::empty;
    const Frame changed = draw(gui, board);
    EXPECT_EQ(tileImage(changed, 3, 3), "murcassable");
    EXPECT_EQ(tileImage(changed, 5, 1), "case");

    GUITestAccess::drawTilesEveryFrame(gui);
    const Frame direct = draw(gui, board);
    EXPECT_EQ(samePixels(changed, direct), 0);
    A::grid(board)[3][3] = was33;
    A::grid(board)[5][1] = was51;
    const Frame directFirst = draw(gui, board);
    EXPECT_EQ(samePixels(first, directFirst), 0);
    EXPECT_EQ(samePixels(fromTexture, directFirst), 0);
}
