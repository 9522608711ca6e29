// GuiMemoryTest.cpp -- frames drawn game after game must not make the heap
// grow: whatever a frame makes, it gives back within that frame.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>

#include "GUI.h"
#include "HeapProbe.h"
#include "MatchPlayer.h"

namespace {

// Combatant images are kept once shown and the font caches the glyphs it has
// drawn; the warm-up shows them all, a later game may add a few glyphs.
constexpr std::size_t cacheGrowthAllowance = 64 * 1024;
constexpr int warmUpFrames = 300;
constexpr int measuredFrames = 1500;

// Plays one turn, starting the next seeded game when one is over, as the
// match loop does.
void advance(Board& board, unsigned int& seed)
{
    if (board.endGame() != 0) {
        srand(seed++);
        board.generateNewGame();
    }
    board.oneTurn();
}

}  // namespace

TEST(GuiMemoryTest, FramesOfManyTurnsLeaveTheHeapFlat)
{
    // The game reads its art relative to the current directory.
    ASSERT_EQ(chdir(FUSEFIGHT_RUN_DIR), 0) << FUSEFIGHT_RUN_DIR;
    ASSERT_EQ(access("sans.ttf", R_OK), 0) << "the run directory holds no font";
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // SDL's own software renderer, the one this test is about. On the
    // offscreen driver an accelerated renderer goes through the system's
    // software OpenGL, which holds on to memory frame after frame there
    // (not on a real or virtual X display).
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SilencedOutput quiet;
    Board board(0, 4);
    unsigned int seed = 700;
    srand(seed++);
    board.generateNewGame();
    GUI gui;
    for (int f = 0; f < warmUpFrames; f++) {
        gui.displayGame(board);
        gui.playersInput(board.getNumberOfPlayers());
        advance(board, seed);
    }
    const std::size_t before = liveHeapBytes();
    for (int f = 0; f < measuredFrames; f++) {
        gui.displayGame(board);
        gui.playersInput(board.getNumberOfPlayers());
        advance(board, seed);
    }
    const std::size_t after = liveHeapBytes();
    EXPECT_LE(after, before + cacheGrowthAllowance)
        << "heap grew by " << (after - before) << " bytes over " << measuredFrames << " frames";
}
