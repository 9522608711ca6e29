// PanelTest.cpp -- the score panel read back from frames: the clock, the four
// columns of scores and icons, and how readScores fills the columns.
#include <SDL_ttf.h>

#include <cmath>

#include "BoardTestAccess.h"
#include "GUITestAccess.h"
#include "GuiFixture.h"
#include "TestArt.h"

namespace {

using A = BoardTestAccess;

// Expected look of a line of panel text: the game's font rendered here in
// solid mode, pixel by pixel.
class TextMask {
public:
    explicit TextMask(const std::string& text, int pointSize = 25);

    // Pixels of the text's box that differ from the mask placed at (left,
    // top); pixels inside `covered` are expected to show `cover` instead.
    // The text's own pixels are expected to show `inkName`.
    int mismatches(const Frame& frame, int left, int top, const Box& covered = Box{},
                   const std::string& cover = "", const std::string& inkName = "text") const;
    int width() const;
    int inkCount() const;

private:
    int w = 0;
    int h = 0;
    std::vector<bool> ink;
};

TextMask::TextMask(const std::string& text, int pointSize)
{
    TTF_Font* font = TTF_OpenFont("sans.ttf", pointSize);
    EXPECT_NE(font, nullptr) << TTF_GetError();
    if (font == nullptr) return;
    SDL_Surface* rendered = TTF_RenderText_Solid(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    TTF_CloseFont(font);
    EXPECT_NE(rendered, nullptr) << TTF_GetError();
    if (rendered == nullptr) return;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    w = rgba->w;
    h = rgba->h;
    for (int y = 0; y < h; y++) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch);
        for (int x = 0; x < w; x++) ink.push_back((row[x] & 0xFFFFFF) == 0xFFFFFF);
    }
    SDL_FreeSurface(rgba);
}

int TextMask::mismatches(const Frame& frame, int left, int top, const Box& covered, const std::string& cover,
                         const std::string& inkName) const
{
    int wrong = 0;
    for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x++) {
            const int px = left + x, py = top + y;
            const bool underCover =
                px >= covered.x && px < covered.x + covered.w && py >= covered.y && py < covered.y + covered.h;
            const std::string expected = underCover ? cover : ink[y * w + x] ? inkName : "background";
            wrong += frame.nameAt(px, py) == expected ? 0 : 1;
        }
    }
    return wrong;
}

int TextMask::width() const { return w; }

int TextMask::inkCount() const
{
    int count = 0;
    for (bool i : ink) count += i ? 1 : 0;
    return count;
}

// A board showing no combatant, so the panel is all there is to compare.
Board emptyBoard(int timer)
{
    Board board(1, 3);
    A::openArena(board);
    for (Character* c : board.getPlayers()) c->kill();
    A::setTimer(board, timer);
    return board;
}

Box iconBox(int column) { return Box{150 * column + 60 - TestArt::iconSide / 2, 31, 32, 32}; }

}  // namespace

using PanelTest = GuiTest;

TEST_F(PanelTest, ClockShowsTurnsOverFiftyCentredNearTheTop)
{
    GUI gui;
    // Red once it reads ten seconds or less, and through sudden death.
    const struct {
        int timer;
        const char* shown;
        const char* ink;
    } cases[] = {{3000, "60", "text"},   {99, "1", "warning"}, {50, "1", "warning"},  {49, "0", "warning"},
                 {0, "0", "warning"},    {2049, "40", "text"}, {550, "11", "text"},   {549, "10", "warning"},
                 {3000, "60", "text"}};
    for (const auto& c : cases) {
        const Frame frame = draw(gui, emptyBoard(c.timer));
        const TextMask clock(c.shown);
        EXPECT_EQ(clock.mismatches(frame, 300 - clock.width() / 2, 25, Box{}, "", c.ink), 0) << "timer " << c.timer;
        // Nothing else of the panel is drawn while no score is known.
        EXPECT_EQ(frame.countOf(c.ink), clock.inkCount()) << "timer " << c.timer;
        for (int i = 1; i <= 4; i++) EXPECT_EQ(frame.countOf("joueur" + std::to_string(i)), 0);
    }
}

TEST_F(PanelTest, FourColumnsOfScoreAndDoubledIcon)
{
    GUI gui;
    const int scores[4] = {0, 5, 10, -5};
    for (unsigned int i = 0; i < 4; i++) gui.readScores(i, scores[i]);
    const Frame frame = draw(gui, emptyBoard(3000));
    for (int i = 0; i < 4; i++) {
        const std::string icon = "joueur" + std::to_string(i + 1);
        // A 16 x 16 icon is drawn 32 x 32, half its width left of the score.
        EXPECT_EQ(frame.boxOf(icon), iconBox(i)) << icon;
        EXPECT_EQ(frame.countOf(icon), 32 * 32) << icon;
        // The icon comes after the score and covers it where they meet.
        const TextMask score(std::to_string(scores[i]));
        EXPECT_EQ(score.mismatches(frame, 150 * i + 60, 62, iconBox(i), icon), 0) << "column " << i;
    }
}

TEST_F(PanelTest, ReadScoresReplacesAKnownColumnOrAppendsOne)
{
    GUI gui;
    gui.readScores(0, 7);
    Frame frame = draw(gui, emptyBoard(3000));
    EXPECT_EQ(TextMask("7").mismatches(frame, 60, 62, iconBox(0), "joueur1"), 0);
    EXPECT_EQ(frame.countOf("joueur2"), 0);

    // Past the last column, whatever the number asked for, a column is added.
    gui.readScores(5, 9);
    frame = draw(gui, emptyBoard(3000));
    EXPECT_EQ(TextMask("7").mismatches(frame, 60, 62, iconBox(0), "joueur1"), 0);
    EXPECT_EQ(TextMask("9").mismatches(frame, 210, 62, iconBox(1), "joueur2"), 0);
    EXPECT_EQ(frame.countOf("joueur3"), 0);

    gui.readScores(0, 3);
    frame = draw(gui, emptyBoard(3000));
    EXPECT_EQ(TextMask("3").mismatches(frame, 60, 62, iconBox(0), "joueur1"), 0);
    EXPECT_EQ(TextMask("9").mismatches(frame, 210, 62, iconBox(1), "joueur2"), 0);
}

TEST_F(PanelTest, TextIsDrawnAtTheWindowsOwnResolutionInASmallWindow)
{
    GUI gui;
    gui.readScores(0, 0);
    gui.readScores(1, 10);
    SDL_SetWindowSize(GUITestAccess::window(gui), 300, 362);
    gui.displayGame(emptyBoard(3000));
    int width = 0, height = 0;
    SDL_Renderer* const renderer = GUITestAccess::renderer(gui);
    ASSERT_EQ(SDL_GetRendererOutputSize(renderer, &width, &height), 0);
    ASSERT_EQ(width, 300);
    ASSERT_EQ(height, 362);
    std::vector<Uint32> pixels(static_cast<std::size_t>(width) * height);
    ASSERT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                   width * static_cast<int>(sizeof(Uint32))),
              0);
    const Frame frame(std::move(pixels), width, height);
    // The font's own letters at the size the window shows the panel's text,
    // found pixel for pixel where the picture puts them, give or take the
    // rounding of the window's scale.
    const double scale = std::min(width / 600.0, height / 725.0);
    const int size = static_cast<int>(std::lround(25 * scale));
    const auto foundNear = [&](const TextMask& text, int x, int y) {
        for (int dy = -2; dy <= 2; dy++) {
            for (int dx = -2; dx <= 2; dx++) {
                if (text.mismatches(frame, x + dx, y + dy) == 0) return true;
            }
        }
        return false;
    };
    const TextMask clock("60", size);
    EXPECT_TRUE(foundNear(clock, static_cast<int>(std::lround(300 * scale)) - clock.width() / 2,
                          static_cast<int>(std::lround(25 * scale))));
    // The score 0 reads as a 0, not as the picture's 0 halved.
    EXPECT_TRUE(foundNear(TextMask("0", size), static_cast<int>(std::lround(60 * scale)),
                          static_cast<int>(std::lround(62 * scale))));
    EXPECT_FALSE(foundNear(TextMask("C", size), static_cast<int>(std::lround(60 * scale)),
                           static_cast<int>(std::lround(62 * scale))));
}

TEST_F(PanelTest, NumbersNamesAndTheMutedSpeakerFollowTheSettings)
{
    GUI gui;
    for (unsigned int i = 0; i < 4; i++) gui.readScores(i, 0);
    Board board(2, 2);
    A::openArena(board);
    for (Character* c : board.getPlayers()) c->kill();
    // The text pixels in a box of the panel.
    const auto inkIn = [](const Frame& frame, const Box& box) {
        int count = 0;
        for (int y = box.y; y < box.y + box.h; y++) {
            for (int x = box.x; x < box.x + box.w; x++) count += frame.nameAt(x, y) == "text" ? 1 : 0;
        }
        return count;
    };
    const Box speaker{570, 0, 30, 30};
    const Box underFirst{0, 92, 150, 30};
    const Box underThird{300, 92, 150, 30};
    Frame frame = draw(gui, board);
    for (int i = 0; i < 4; i++) EXPECT_EQ(frame.countOf("joueur" + std::to_string(i + 1)), 32 * 32);
    EXPECT_EQ(inkIn(frame, speaker), 0);
    EXPECT_EQ(TextMask("Player 1", 15).mismatches(frame, 60, 96), 0) << "the first person's name";
    EXPECT_EQ(inkIn(frame, underThird), 0) << "a computer combatant's column has no name";

    Settings settings;
    settings.numberMarks = true;
    settings.muted = true;
    settings.names[0] = "Ana";
    gui.applySettings(settings);
    frame = draw(gui, board);
    for (int i = 0; i < 4; i++) {
        // The number covers the icon's corner.
        EXPECT_LT(frame.countOf("joueur" + std::to_string(i + 1)), 32 * 32);
        EXPECT_GT(inkIn(frame, iconBox(i)), 0);
    }
    EXPECT_GT(inkIn(frame, speaker), 0) << "no speaker while muted";
    EXPECT_EQ(TextMask("Ana", 15).mismatches(frame, 60, 96), 0);
    EXPECT_GT(inkIn(frame, underFirst), 0);
}
