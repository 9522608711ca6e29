// WindowTest.cpp -- the window resized or full screen: the whole picture
// stays in view, scaled with its proportions kept, the bars beside it black,
// and the arena's four corner walls where the scale puts them.
#include <cmath>

#include "GUITestAccess.h"
#include "GuiFixture.h"

namespace {

// Every pixel the window shows, bars included.
Frame wholeWindow(GUI& gui, const Board& board)
{
    SDL_Renderer* renderer = GUITestAccess::renderer(gui);
    gui.displayGame(board);
    int width = 0, height = 0;
    EXPECT_EQ(SDL_GetRendererOutputSize(renderer, &width, &height), 0) << SDL_GetError();
    // Read past the game's own size: the window's pixels one to one.
    SDL_RenderSetLogicalSize(renderer, 0, 0);
    std::vector<Uint32> pixels(static_cast<std::size_t>(width) * height);
    EXPECT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                   width * static_cast<int>(sizeof(Uint32))),
              0)
        << SDL_GetError();
    SDL_RenderSetLogicalSize(renderer, 600, 725);
    return Frame(std::move(pixels), width, height);
}

// The whole arena in view where the scale puts it, black bars beside it.
void expectWholeArena(const Frame& frame, int width, int height, const std::string& where)
{
    const double scale = std::min(width / 600.0, height / 725.0);
    const int left = (width - static_cast<int>(std::lround(600 * scale))) / 2;
    const int top = (height - static_cast<int>(std::lround(725 * scale))) / 2;
    for (const auto& corner : {std::pair<int, int>{0, 0}, {14, 0}, {0, 14}, {14, 14}}) {
        // The centre of the corner tile, where the scale puts it.
        const int px = left + static_cast<int>((40 * corner.first + 20) * scale);
        const int py = top + static_cast<int>((725 - 40 * corner.second - 20) * scale);
        EXPECT_EQ(frame.nameAt(px, py), "murblinde") << where << ": corner tile " << corner.first << ","
                                                     << corner.second;
    }
    EXPECT_EQ(frame.nameAt(left + 2, top + 2), "background") << where << ": the panel's top left";
    if (left > 1) {
        const SDL_Color bar = frame.at(left / 2, height / 2);
        EXPECT_EQ(bar.r + bar.g + bar.b, 0) << where << ": the bar at the left is black";
    }
    if (top > 1) {
        const SDL_Color bar = frame.at(width / 2, top / 2);
        EXPECT_EQ(bar.r + bar.g + bar.b, 0) << where << ": the bar at the top is black";
    }
}

}  // namespace

class WindowTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        // The offscreen driver's OpenGL surface keeps the size it was made
        // with; SDL's own renderer follows the window, as a screen's does.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    }
    void TearDown() override
    {
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
        GuiTest::TearDown();
    }
};

TEST_F(WindowTest, AResizedWindowShowsTheWholeArenaScaledAndLetterboxed)
{
    GUI gui;
    Board board(1, 3);
    SDL_Window* window = SDL_RenderGetWindow(GUITestAccess::renderer(gui));
    const struct {
        int width, height;
    } sizes[] = {{600, 725}, {300, 450}, {900, 600}, {480, 900}, {1200, 1450}};
    for (const auto& size : sizes) {
        SDL_SetWindowSize(window, size.width, size.height);
        expectWholeArena(wholeWindow(gui, board), size.width, size.height,
                         std::to_string(size.width) + " x " + std::to_string(size.height));
    }
}

// At any scale the arena is kept at the window's own resolution and copied
// pixel for pixel; it must show what the tiles drawn straight to the window
// show, and be made anew when the scale changes. Where the scale is no whole
// number of window pixels to eight of the picture's, a tile's edge may fall
// a pixel row apart between the two; nowhere else may they differ.
TEST_F(WindowTest, TheArenaKeptAtTheWindowsResolutionShowsWhatTheTilesDrawnStraightShow)
{
    GUI gui;
    Board board(1, 3);
    SDL_Window* window = SDL_RenderGetWindow(GUITestAccess::renderer(gui));
    const struct {
        int width, height;
        bool exact;
    } sizes[] = {{900, 1088, true}, {450, 544, true}, {1920, 1080, false}};
    std::vector<Frame> kept;
    for (const auto& size : sizes) {
        SDL_SetWindowSize(window, size.width, size.height);
        wholeWindow(gui, board);
        kept.push_back(wholeWindow(gui, board));
    }
    GUITestAccess::drawTilesEveryFrame(gui);
    for (std::size_t k = 0; k < kept.size(); k++) {
        const int width = sizes[k].width, height = sizes[k].height;
        const std::string where = std::to_string(width) + " x " + std::to_string(height);
        SDL_SetWindowSize(window, width, height);
        const Frame straight = wholeWindow(gui, board);
        const double scale = std::min(width / 600.0, height / 725.0);
        const int top = (height - static_cast<int>(std::lround(725 * scale))) / 2;
        const auto nearATileEdge = [&](int y) {
            for (int edge = 125; edge <= 725; edge += 40) {
                if (std::abs(y - top - static_cast<int>(edge * scale)) <= 1) return true;
            }
            return false;
        };
        int differing = 0, elsewhere = 0;
        for (int y = 0; y < height; y++) {
            for (int x = 0; x < width; x++) {
                if (kept[k].nameAt(x, y) == straight.nameAt(x, y)) continue;
                differing++;
                if (!nearATileEdge(y)) elsewhere++;
            }
        }
        if (sizes[k].exact) {
            EXPECT_EQ(differing, 0) << where;
        }
        EXPECT_EQ(elsewhere, 0) << where << ": pixels differ away from the tiles' edges";
    }
}

TEST_F(WindowTest, F11AndAltEnterToggleFullScreenAndLayNoBomb)
{
    GUI gui;
    Board board(4, 0);
    SDL_Window* window = SDL_RenderGetWindow(GUITestAccess::renderer(gui));
    const struct {
        const char* what;
        SDL_Keycode key;
        Uint16 mod;
        bool full;
    } presses[] = {
        {"F11", SDLK_F11, KMOD_NONE, true},
        {"F11 again", SDLK_F11, KMOD_NONE, false},
        {"Alt+Enter", SDLK_RETURN, KMOD_LALT, true},
        {"Alt+Enter again", SDLK_RETURN, KMOD_RALT, false},
    };
    for (const auto& press : presses) {
        pushKey(press.key, true, press.mod);
        // The Alt key is often let go first: Return's release is still the
        // full screen's, not slot 4's bomb.
        pushKey(press.key, false);
        handOverCommands(gui.playersInput(board.getNumberOfPlayers()), board);
        EXPECT_EQ((SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0, press.full) << press.what;
        EXPECT_FALSE(board.getPlayers()[3]->isPlantingBomb()) << press.what;
        if (press.full) {
            int width = 0, height = 0;
            SDL_GetWindowSize(window, &width, &height);
            EXPECT_GT(width, 600) << press.what << ": the window fills the screen";
            expectWholeArena(wholeWindow(gui, board), width, height, press.what);
        }
    }
    // Return alone is still slot 4's bomb key.
    pushKey(SDLK_RETURN, true);
    pushKey(SDLK_RETURN, false);
    handOverCommands(gui.playersInput(board.getNumberOfPlayers()), board);
    EXPECT_TRUE(board.getPlayers()[3]->isPlantingBomb());
}
