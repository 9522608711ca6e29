// GuiFixture.cpp -- run directories of test art and frames read back from the
// renderer.
#include "GuiFixture.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "GUITestAccess.h"
#include "TestArt.h"

namespace {

// lastFrame sizes its buffer and row pitch from these, and reads the whole render target, so they
// must match the GUI's window.
constexpr int windowWidth = 600;
constexpr int windowHeight = 725;

}  // namespace

bool Box::operator==(const Box& other) const
{
    return x == other.x && y == other.y && w == other.w && h == other.h;
}

std::ostream& operator<<(std::ostream& out, const Box& box)
{
    return out << "{x " << box.x << ", y " << box.y << ", " << box.w << " x " << box.h << "}";
}

Frame::Frame(std::vector<Uint32> framePixels, int frameWidth, int frameHeight)
    : pixels(std::move(framePixels)), width(frameWidth), height(frameHeight)
{
}

SDL_Color Frame::at(int x, int y) const
{
    const Uint32 p = pixels.at(static_cast<std::size_t>(y) * width + x);
    // ARGB8888 keeps red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7; alpha is dropped
    // and reported opaque.
    return SDL_Color{static_cast<Uint8>(p >> 16), static_cast<Uint8>(p >> 8), static_cast<Uint8>(p), 255};
}

std::string Frame::nameAt(int x, int y) const { return TestArt::nameOf(at(x, y)); }

Box Frame::boxOf(const std::string& name) const
{
    // Bounds start inverted so the first match sets all four; if nothing matches, right stays -1
    // and an all-zero Box comes back. Matches at x 3 to 5 give w = 5 - 3 + 1 = 3.
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            if (nameAt(x, y) != name) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return Box{};
    return Box{left, top, right - left + 1, bottom - top + 1};
}

int Frame::countOf(const std::string& name) const
{
    int count = 0;
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) count += nameAt(x, y) == name ? 1 : 0;
    }
    return count;
}

void GuiTest::SetUp()
{
    // No display needed: the offscreen driver draws into memory, where the
    // frames can be read back. A driver chosen from outside is kept.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // mkdtemp rewrites the trailing XXXXXX in place, hence the writable data() buffer.
    std::string pattern = (std::filesystem::temp_directory_path() / "fusefight-gui-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    runDir = pattern;
    ASSERT_TRUE(TestArt::writeAll(runDir));
    // previousDir is set only once the art is written, so TearDown restores the directory only if
    // SetUp got this far.
    previousDir = std::filesystem::current_path().string();
    std::filesystem::current_path(runDir);
}

void GuiTest::TearDown()
{
    if (!previousDir.empty()) std::filesystem::current_path(previousDir);
    std::error_code ignored;
    // The error_code overload keeps a missing or half-removed directory from throwing during
    // teardown.
    std::filesystem::remove_all(runDir, ignored);
}

Frame GuiTest::draw(GUI& gui, const Board& board)
{
    // Reads back whatever the renderer holds once displayGame returns.
    gui.displayGame(board);
    return lastFrame(gui);
}

Frame GuiTest::lastFrame(GUI& gui)
{
    std::vector<Uint32> pixels(static_cast<std::size_t>(windowWidth) * windowHeight);
    // Row pitch is 600 × 4 = 2400 bytes.
    const int read = SDL_RenderReadPixels(GUITestAccess::renderer(gui), nullptr, SDL_PIXELFORMAT_ARGB8888,
                                          pixels.data(), windowWidth * static_cast<int>(sizeof(Uint32)));
    // EXPECT rather than ASSERT so a frame, zero-filled on failure, is still returned.
    EXPECT_EQ(read, 0) << SDL_GetError();
    return Frame(std::move(pixels), windowWidth, windowHeight);
}

void GuiTest::removeArt(const std::string& relativePath) const
{
    ASSERT_TRUE(std::filesystem::remove(std::filesystem::path(runDir) / relativePath)) << relativePath;
}

void pushKey(SDL_Keycode sym, bool pressed, Uint16 mod)
{
    SDL_Event event{};
    event.type = pressed ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = pressed ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = sym;
    // The scancode follows from the keycode through the current layout.
    event.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
    event.key.keysym.mod = mod;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

void tapKey(SDL_Keycode sym)
{
    pushKey(sym, true);
    pushKey(sym, false);
}

void playPastCountdown(MatchLoop& match)
{
    // The board's timer is kept to prove that no turn advanced during the count-down.
    const long long clock = match.board().getTimer();
    int passes = 0;
    // Capping the passes makes a count-down that never ends fail instead of looping forever.
    while (match.isCountingDown() && passes < MatchLoop::countdownFrom * MatchLoop::passesPerCount) {
        match.playPass();
        passes++;
    }
    ASSERT_FALSE(match.isCountingDown()) << "the count-down ran on past its passes";
    ASSERT_EQ(match.board().getTimer(), clock) << "a turn was played during the count-down";
}
