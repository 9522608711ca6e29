// PanelTest.cpp -- the score panel read back from frames: the clock, the four
// columns of scores and icons, and how readScores fills the columns.
#include <SDL_ttf.h>

#include "BoardTestAccess.h"
#include "GuiFixture.h"
#include "TestArt.h"

namespace {

using A = BoardTestAccess;

// Expected look of a line of panel text: the game's font rendered here in
// solid mode, pixel by pixel.
class TextMask {
public:
    explicit TextMask(const std::string& text);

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

TextMask::TextMask(const std::string& text)
{
    TTF_Font* font = TTF_OpenFont("sans.ttf", 25);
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
