// main.cpp -- fusefight-sim: seeded matches of computer combatants played
// headless, one result line per game and a summary at the end; or a recorded
// match played back the same way.
#include <csignal>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "Board.h"
#include "Ladder.h"
#include "MatchPlayer.h"
#include "NetPlay.h"
#include "ProgressBar.h"
#include "ReplayPlayer.h"
#include "ReplayReader.h"
#include "Report.h"
#include "RunSummary.h"
#include "SimOptions.h"

namespace {

constexpr int exitWriteFailed = 1;
constexpr int exitBadArguments = 2;
// The replay is no replay this build can play: nothing is played.
constexpr int exitBadReplay = 2;
// The playback parted from its recording.
constexpr int exitDiverged = 3;
// The shell's status for a program ended by signal n.
constexpr int exitBySignalBase = 128;

// The signal that asked the run to stop, 0 while none has. A signal handler
// can only talk to the program through a variable like this one.
volatile std::sig_atomic_t stopSignal = 0;

extern "C" void askToStop(int signal) { stopSignal = signal; }

// SIGINT and SIGTERM end the run after the game in progress, with the summary
// of the games played; a second one is heard the same way. Interrupted writes
// are resumed, so no line is left cut.
void catchStopSignals()
{
    struct sigaction action {};
    action.sa_handler = askToStop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int refuse(const std::string& program, const std::string& error)
{
    std::cerr << program << ": " << error << "\n" << simUsage(program);
    return exitBadArguments;
}

// Writes and flushes; false once standard output has refused a write.
bool emit(const std::string& text)
{
    std::cout << text;
    std::cout.flush();
    return static_cast<bool>(std::cout);
}

std::string seatNames(const SimOptions& o)
{
    std::vector<std::string> names;
    for (const SimSeat& seat : o.seats) names.push_back(seat.name());
    return joinNames(names);
}

// The match of the run: idle keyboard seats first, then the computer seats.
Match matchFor(const SimOptions& o)
{
    int idle = 0;
    std::vector<ComputerLevel> levels;
    for (const SimSeat& seat : o.seats) {
        if (seat.idle) {
            idle++;
        } else {
            levels.push_back(seat.level);
        }
    }
    return Match(idle, levels, 1, Match::Recording::none,
                 o.firstTo > 0 ? MatchLength::firstTo(o.firstTo) : MatchLength());
}

// Plays the run and prints it; the clock runs only while games are played.
// Returns false when a write failed.
bool runSimulation(const SimOptions& o)
{
    using Clock = std::chrono::steady_clock;
    Match match = matchFor(o);
    const int seats = static_cast<int>(o.seats.size());
    RunSummary summary(seats);
    ProgressBar progress(o.games, !o.quiet);
    Clock::duration playing{};
    if (!o.quiet && !o.json && !emit(gameHeaderText(seats))) return false;
    for (int k = 0; k < o.games && stopSignal == 0; k++) {
        GameResult game;
        {
            SilencedOutput silence;
            const Clock::time_point start = Clock::now();
            game = playSeededGame(match, gameSeed(o.seed, k));
            playing += Clock::now() - start;
        }
        summary.add(game);
        if (!o.quiet) {
            // The bar steps aside so that a result never shares its line.
            progress.hide();
            if (!emit(o.json ? gameJson(k + 1, game) : gameText(k + 1, game))) return false;
        }
        progress.update(k + 1);
        if (match.isOver()) break;
    }
    progress.hide();
    const std::string names = seatNames(o);
    if (!emit(o.json ? summaryJson(summary, o.seed, names) : summaryText(summary, o.seed, names))) return false;
    if (o.firstTo > 0) {
        // Only a match that reached its end has a winner: one cut short
        // by --games or a signal is undecided.
        const int winner = match.isOver() ? match.winner() : 0;
        const std::string winnerName = winner > 0 ? o.seats[static_cast<std::size_t>(winner - 1)].name() : "";
        if (!emit(o.json ? matchWinnerJson(o.firstTo, winner, summary)
                         : matchWinnerText(o.firstTo, winner, winnerName, summary))) {
            return false;
        }
    }
    if (o.timing) {
        const double seconds = std::chrono::duration<double>(playing).count();
        const double turnsPerSecond = seconds > 0 ? static_cast<double>(summary.totalTurns()) / seconds : 0;
        if (!emit(o.json ? timingJson(turnsPerSecond) : timingText(turnsPerSecond))) return false;
    }
    return true;
}

// Plays every level against every other, weaker first, prints each pair as
// it is decided, then the ratings. Returns false when a write failed.
bool runLadder(const SimOptions& o)
{
    const std::vector<ComputerLevel>& levels = computerLevels();
    const int cap = o.gamesGiven ? o.games : defaultLadderGames;
    if (!emit("ladder: " + computerLevelList() + "; two seats of each level of a pair, every arrangement in turn, "
              "at most " + std::to_string(cap) + " games a pair, seeds from " + std::to_string(o.seed) + "\n")) {
        return false;
    }
    std::vector<LadderPair> pairs;
    for (std::size_t weaker = 0; weaker < levels.size() && stopSignal == 0; weaker++) {
        for (std::size_t stronger = weaker + 1; stronger < levels.size() && stopSignal == 0; stronger++) {
            pairs.push_back(playLadderPair(levels[weaker], levels[stronger], o.seed, cap,
                                           [] { return stopSignal == 0; }));
            if (!emit(ladderPairText(pairs.back()))) return false;
        }
    }
    const ComputerLevel anchor = levels.front();
    return emit(ladderRatingsText(rateLadder(pairs, levels, anchor), anchor));
}

// Plays the recorded match back and prints it; the check against the
// recording runs turn by turn, and a playback that parts from it is reported
// instead of a summary of some other match.
int runReplay(const SimOptions& o)
{
    using Clock = std::chrono::steady_clock;
    ReplayReading read = ReplayReader::readFile(o.replay);
    if (!read.error.empty()) {
        std::cerr << read.error << "\n";
        return exitBadReplay;
    }
    ReplayPlayer player(std::move(read.replay));
    Clock::duration playing{};
    {
        SilencedOutput silence;
        const Clock::time_point start = Clock::now();
        while (!player.isFinished()) player.playTurn();
        playing = Clock::now() - start;
    }
    const std::vector<ReplayedGame>& games = player.getGames();
    if (!o.quiet) {
        if (!o.json) std::cout << replayHeaderText(o.replay, player.getReplay());
        for (std::size_t k = 0; k < games.size(); k++) {
            const int number = static_cast<int>(k) + 1;
            std::cout << (o.json ? replayGameJson(number, games[k]) : replayGameText(number, games[k]));
        }
        if (!o.json && player.getTurnsInGame() > 0 && player.getDivergence().empty()) {
            std::cout << replayUnfinishedGameText(static_cast<int>(games.size()) + 1, player.getTurnsInGame());
        }
    }
    if (!player.getDivergence().empty()) {
        std::cout.flush();
        std::cerr << o.replay << ": the playback parts from the recording at " << player.getDivergence() << "\n";
        return exitDiverged;
    }
    std::cout << (o.json ? replaySummaryJson(player) : replaySummaryText(player));
    if (o.timing) {
        const double seconds = std::chrono::duration<double>(playing).count();
        const double turnsPerSecond = seconds > 0 ? static_cast<double>(player.getTurnsPlayed()) / seconds : 0;
        std::cout << (o.json ? timingJson(turnsPerSecond) : timingText(turnsPerSecond));
    }
    std::cout.flush();
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    const std::string program = argc > 0 ? argv[0] : "fusefight-sim";
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (asksForNetPlay(args)) {
        const ParsedNetPlayOptions net = parseNetPlayOptions(args);
        if (!net.error.empty()) {
            std::cerr << program << ": " << net.error << "\n" << netPlayUsage(program);
            return exitBadArguments;
        }
        return runNetPlay(net.options, std::cout, std::cerr);
    }
    const ParsedOptions parsed = parseSimOptions(args);
    if (!parsed.error.empty()) return refuse(program, parsed.error);
    if (parsed.options.help) {
        if (emit(simUsage(program) + netPlayUsage(program))) return 0;
    } else if (!parsed.options.replay.empty()) {
        return runReplay(parsed.options);
    } else if (parsed.options.ladder) {
        catchStopSignals();
        errno = 0;
        if (runLadder(parsed.options)) return stopSignal != 0 ? exitBySignalBase + stopSignal : 0;
    } else {
        catchStopSignals();
        errno = 0;
        if (runSimulation(parsed.options)) return stopSignal != 0 ? exitBySignalBase + stopSignal : 0;
    }
    const int cause = errno;
    std::cerr << program << ": cannot write to standard output"
              << (cause != 0 ? std::string(": ") + std::strerror(cause) : std::string()) << "\n";
    return exitWriteFailed;
}
