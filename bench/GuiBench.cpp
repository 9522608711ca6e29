// GuiBench.cpp -- the cost of drawing one frame with SDL's software renderer
// on the offscreen driver, from a game in progress.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <memory>

#include "GUI.h"
#include "MatchPlayer.h"
#include "RecordedBoards.h"

namespace {

constexpr int startTurn = 600;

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
    Board board(0, 4);
    playToTurn(board, 1, startTurn, 2000);
    GUI gui;
    SilencedOutput quiet;
    for (auto _ : state) {
        gui.displayGame(board);
        state.PauseTiming();
        board.oneTurn();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FrameOfAGameInProgress)->Iterations(1000)->Unit(benchmark::kMillisecond);

}  // namespace
