// GuiBench.cpp -- the cost of drawing one frame with SDL's software renderer
// on the offscreen driver, from a game in progress, in the window as it
// opens (600 x 725) and as large as a full screen of 1920 x 1080.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "GUI.h"
#include "MatchPlayer.h"
#include "RecordedBoards.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int startTurn = 600;

// The game's one window: the bench asks for no other.
SDL_Window* theWindow()
{
    for (Uint32 id = 1; id < 1000; id++) {
        if (SDL_Window* const window = SDL_GetWindowFromID(id)) return window;
    }
    return nullptr;
}

// The game reads its font and pictures relative to the current directory.
bool enterRunDirectory()
{
    return chdir(FUSEFIGHT_RUN_DIR) == 0 && access("sans.ttf", R_OK) == 0;
}

void BM_FrameOfAGameInProgress(benchmark::State& state)
{
    if (!enterRunDirectory()) {
        state.SkipWithError("the run directory holds no sans.ttf: build the game's art first");
        return;
    }
    // No display needed: the offscreen driver renders in memory.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // SDL's own software renderer: the figure does not depend on the
    // machine's OpenGL stack.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    // ... all the way to the window: otherwise SDL shows the software
    // renderer's pixels through an OpenGL texture, and the figure measures
    // the machine's OpenGL stack and its threads after all.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    Board board(0, 4);
    playToTurn(board, 1, startTurn, 2000);
    GUI gui;
    SilencedOutput quiet;
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    SDL_Window* const window = theWindow();
    if (window == nullptr) {
        state.SkipWithError("the game's window is not found");
        return;
    }
    SDL_SetWindowSize(window, width, height);
    std::vector<double> frameMillis;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        gui.displayGame(board);
        const Clock::duration frame = Clock::now() - start;
        state.SetIterationTime(std::chrono::duration<double>(frame).count());
        frameMillis.push_back(std::chrono::duration<double, std::milli>(frame).count());
        // The game moves on between frames, as in the match loop.
        board.oneTurn();
        if (board.endGame() != 0) playToTurn(board, 2, startTurn, 2000);
    }
    std::sort(frameMillis.begin(), frameMillis.end());
    state.counters["median_ms"] = frameMillis[frameMillis.size() / 2];
    state.counters["p90_ms"] = frameMillis[frameMillis.size() * 9 / 10];
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FrameOfAGameInProgress)
    ->Args({600, 725})
    ->Args({1920, 1080})
    ->ArgNames({"w", "h"})
    ->UseManualTime()
    ->Iterations(1000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
