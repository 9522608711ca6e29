// ReplaySeekBench.cpp -- going back or forward in a long replay, as Left and
// Right do in the window: a seek back plays the match again from its seed,
// which must take well under a second for a long match; and listing a
// folder of hundreds of kept replays.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Arena.h"
#include "Match.h"
#include "MatchPlayer.h"
#include "ReplayCatalogue.h"
#include "ReplayPlayer.h"

namespace {

constexpr unsigned int recordedSeed = 1;
// Ten seconds of play, as far as one press of Left or Right goes.
constexpr long long seekTurns = 10LL * turnsPerSecond;

// A match of four computer combatants, minutes long, as the match loop
// records it.
Replay recordedMatch(long long minutes)
{
    SilencedOutput quiet;
    Match match(0, std::vector<ComputerLevel>(4, ComputerLevel::classic), recordedSeed);
    const long long turns = minutes * 60 * turnsPerSecond;
    for (long long turn = 0; turn < turns; turn++) {
        if (match.isGameOver()) match.layOutNextGame();
        match.playTurn({});
    }
    return match.recording()->getReplay();
}

// Arg: the match's length in minutes. From its last turn, ten seconds back:
// every turn before is played again.
void BM_SeekBackFromTheEnd(benchmark::State& state)
{
    const Replay replay = recordedMatch(state.range(0));
    ReplayPlayer player(replay);
    SilencedOutput quiet;
    for (auto _ : state) {
        state.PauseTiming();
        player.seek(replay.getTurns());
        state.ResumeTiming();
        player.seek(replay.getTurns() - seekTurns);
    }
    state.counters["turns"] = static_cast<double>(replay.getTurns());
    state.counters["games"] = static_cast<double>(replay.getGamesOver().size());
}
BENCHMARK(BM_SeekBackFromTheEnd)->Arg(10)->Arg(30)->Iterations(5)->Unit(benchmark::kMillisecond);

// Ten seconds on, from the middle of a ten-minute match.
void BM_SeekOn(benchmark::State& state)
{
    const Replay replay = recordedMatch(10);
    ReplayPlayer player(replay);
    SilencedOutput quiet;
    const long long middle = replay.getTurns() / 2;
    for (auto _ : state) {
        state.PauseTiming();
        player.seek(middle);
        state.ResumeTiming();
        player.seek(middle + seekTurns);
    }
}
BENCHMARK(BM_SeekOn)->Iterations(5)->Unit(benchmark::kMillisecond);

// Arg: how many ten-minute replays the folder holds; each listed by its
// seats, length and scores.
void BM_ListKeptReplays(benchmark::State& state)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("fusefight-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / ReplayCatalogue::keptFolder);
    const Replay replay = recordedMatch(10);
    const std::string text = replay.toText();
    for (long long k = 0; k < state.range(0); k++) {
        std::ofstream(folder / ReplayCatalogue::keptFolder /
                      keptReplayName(static_cast<std::time_t>(1700000000 + k), replay.getFinalScores()))
            << text;
    }
    const ReplayCatalogue catalogue(folder.string() + "/");
    for (auto _ : state) benchmark::DoNotOptimize(catalogue.list());
    state.counters["bytes_each"] = static_cast<double>(text.size());
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ListKeptReplays)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
