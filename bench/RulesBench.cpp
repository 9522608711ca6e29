// RulesBench.cpp -- the cost of the rules: a turn early, midway and late in a
// game, a turn's spread over whole games, and one computer combatant's
// decision on a crowded board, at each level, and a sharp one's over games.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "Character.h"
#include "ComputerLevel.h"
#include "MatchPlayer.h"
#include "RecordedBoards.h"

namespace {

using Clock = std::chrono::steady_clock;

// Turns measured per iteration, from a board recorded anew each time: the
// board's copies share the combatants, so a copy cannot be rewound.
constexpr int turnsPerRun = 100;
constexpr unsigned int recordedSeed = 1;

// Reports seconds per turn next to the time per iteration.
void countTurns(benchmark::State& state, int turnsPerIteration)
{
    state.SetItemsProcessed(state.iterations() * turnsPerIteration);
    state.counters["per_turn"] = benchmark::Counter(turnsPerIteration, benchmark::Counter::kIsIterationInvariantRate |
                                                                           benchmark::Counter::kInvert);
}

// Arg: the turn of the game at which measuring starts (early, midway, late:
// the clock runs out at 3000 and sudden death follows).
void BM_TurnsFromRecordedBoard(benchmark::State& state)
{
    const int startTurn = static_cast<int>(state.range(0));
    Board board(0, 4);
    unsigned int seed = recordedSeed;
    for (auto _ : state) {
        state.PauseTiming();
        seed = playToTurn(board, seed, startTurn, turnsPerRun);
        SilencedOutput quiet;
        state.ResumeTiming();
        for (int t = 0; t < turnsPerRun; t++) board.oneTurn();
    }
    state.counters["seed"] = seed;
    state.counters["bombs"] = static_cast<double>(board.getBombs().size());
    countTurns(state, turnsPerRun);
}
BENCHMARK(BM_TurnsFromRecordedBoard)->Arg(100)->Arg(1500)->Arg(3200)->Iterations(40)->Unit(benchmark::kMicrosecond);

double percentile(std::vector<double>& sorted, double share)
{
    const std::size_t index = static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1));
    return sorted[index];
}

// Every turn of whole seeded games timed on its own: the median is the
// figure the rules are held to, the tail shows the worst moments.
void BM_TurnOverWholeGames(benchmark::State& state)
{
    Board board(0, 4);
    SilencedOutput quiet;
    std::vector<double> turnMicros;
    unsigned int seed = 1;
    for (auto _ : state) {
        srand(seed++);
        board.generateNewGame();
        Clock::duration game{};
        while (board.endGame() == 0) {
            const Clock::time_point start = Clock::now();
            board.oneTurn();
            const Clock::duration turn = Clock::now() - start;
            game += turn;
            turnMicros.push_back(std::chrono::duration<double, std::micro>(turn).count());
        }
        state.SetIterationTime(std::chrono::duration<double>(game).count());
    }
    std::sort(turnMicros.begin(), turnMicros.end());
    state.counters["turns"] = static_cast<double>(turnMicros.size());
    state.counters["median_us"] = percentile(turnMicros, 0.5);
    state.counters["p90_us"] = percentile(turnMicros, 0.9);
    state.counters["p99_us"] = percentile(turnMicros, 0.99);
    state.counters["max_us"] = turnMicros.back();
    state.SetItemsProcessed(static_cast<int64_t>(turnMicros.size()));
}
BENCHMARK(BM_TurnOverWholeGames)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);

// Bombs plus burning tiles, counted only while at least three combatants
// live: a crowded arena is one where several still fight.
std::size_t crowdOf(const Board& board)
{
    int alive = 0;
    for (const Character* c : board.getPlayers()) alive += !c->isDead();
    return alive < 3 ? 0 : board.getBombs().size() + board.getExplosions().size();
}

// Four computer combatants of one level.
std::vector<ComputerLevel> fourOf(ComputerLevel level) { return std::vector<ComputerLevel>(4, level); }

// The most crowded moment past the opening over a few seeded games, found in
// a first play of each and reached again in a second; the computer
// combatant first in the list that still lives there.
Character* crowdedComputerCombatant(Board& board, unsigned int& seed)
{
    constexpr int openingTurns = 300;
    constexpr unsigned int seedsSearched = 20;
    SilencedOutput quiet;
    int busiestTurn = 0;
    std::size_t busiest = 0;
    for (unsigned int s = recordedSeed; s < recordedSeed + seedsSearched; s++) {
        srand(s);
        board.generateNewGame();
        for (int t = 1; board.endGame() == 0; t++) {
            board.oneTurn();
            if (t >= openingTurns && crowdOf(board) > busiest) {
                busiest = crowdOf(board);
                busiestTurn = t;
                seed = s;
            }
        }
    }
    srand(seed);
    board.generateNewGame();
    for (int t = 0; t < busiestTurn; t++) board.oneTurn();
    for (Character* c : board.getPlayers()) {
        if (!c->isDead()) return c;
    }
    return nullptr;
}

// One decision and step of a computer combatant from the board as it stands;
// its position and figures are put back after each call (a few stores, inside
// the timing) so that every call decides from the same place.
class DecisionReplay {
public:
    DecisionReplay(Board& board, Character& combatant)
        : board(board), ai(combatant), grid(copyGrid(board)), items(board.getItems()),
          explosions(board.getExplosions()), bombs(board.getBombs()), x(ai.Getx()), y(ai.Gety()),
          speed(static_cast<int>(ai.Getspeed())), range(ai.Getrange()), capacity(ai.GetbombCapacity()),
          placed(ai.GetbombPlaced())
    {
    }

    void decide()
    {
        ai.moveOn(grid.tiles, items, explosions, board.getPlayers(), bombs);
        benchmark::DoNotOptimize(ai.GetxDirection());
        ai.init(x, y);
        ai.Setspeed(speed);
        ai.Setrange(range);
        ai.SetbombCapacity(capacity);
        ai.SetbombPlaced(placed);
    }

    std::size_t bombCount() const { return bombs.size(); }
    std::size_t fireCount() const { return explosions.size(); }
    std::size_t itemCount() const { return items.size(); }

private:
    Board& board;
    Character& ai;
    const GridCopy grid;
    const std::vector<Item> items;
    const std::vector<Explosion> explosions;
    const std::vector<Bomb> bombs;
    const double x, y;
    const int speed, range, capacity, placed;
};

void BM_ComputerDecisionOnCrowdedBoard(benchmark::State& state, ComputerLevel level)
{
    Board board(0, fourOf(level));
    unsigned int seed = recordedSeed;
    Character* ai = crowdedComputerCombatant(board, seed);
    if (ai == nullptr) {
        state.SkipWithError("no crowded moment in the recorded game");
        return;
    }
    DecisionReplay decision(board, *ai);
    SilencedOutput quiet;
    for (auto _ : state) decision.decide();
    state.counters["seed"] = seed;
    state.counters["bombs"] = static_cast<double>(decision.bombCount());
    state.counters["fire"] = static_cast<double>(decision.fireCount());
    state.counters["items"] = static_cast<double>(decision.itemCount());
}
BENCHMARK_CAPTURE(BM_ComputerDecisionOnCrowdedBoard, classic, ComputerLevel::classic)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ComputerDecisionOnCrowdedBoard, sharp, ComputerLevel::sharp)->Unit(benchmark::kMicrosecond);

// The typical decision of a sharp combatant against three classic ones: every
// 25th turn of a few seeded games, the sharp seat decides from that moment
// many times over, and the median of those moments is the reported time (the
// 90th percentile beside it).
void BM_SharpDecisionOverWholeGames(benchmark::State& state)
{
    constexpr int sampleEvery = 25;
    constexpr int callsPerMoment = 20;
    constexpr unsigned int games = 5;
    Board board(0, {ComputerLevel::classic, ComputerLevel::classic, ComputerLevel::classic, ComputerLevel::sharp});
    Character& sharp = *board.getPlayers().back();
    SilencedOutput quiet;
    std::vector<double> seconds;
    for (auto _ : state) {
        seconds.clear();
        for (unsigned int s = recordedSeed; s < recordedSeed + games; s++) {
            srand(s);
            board.generateNewGame();
            for (int t = 1; board.endGame() == 0 && !sharp.isDead(); t++) {
                board.oneTurn();
                if (t % sampleEvery != 0 || sharp.isDead()) continue;
                DecisionReplay decision(board, sharp);
                const Clock::time_point start = Clock::now();
                for (int k = 0; k < callsPerMoment; k++) decision.decide();
                seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count() / callsPerMoment);
            }
        }
        std::sort(seconds.begin(), seconds.end());
        state.SetIterationTime(seconds.empty() ? 0 : seconds[seconds.size() / 2]);
    }
    if (seconds.empty()) return;
    state.counters["moments"] = static_cast<double>(seconds.size());
    state.counters["p90_us"] = seconds[seconds.size() * 9 / 10] * 1e6;
}
BENCHMARK(BM_SharpDecisionOverWholeGames)->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);

}  // namespace
