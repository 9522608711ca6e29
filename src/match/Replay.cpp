// Replay.cpp -- building a replay turn by turn or run by run, and writing it.
#include "Replay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "BoardDigest.h"

namespace {

// Words of the wanted directions, indexed [x + 1][y + 1].
const char* const directionWords[3][3] = {
    {"sw", "w", "nw"},
    {"s", "-", "n"},
    {"se", "e", "ne"},
};

// Builds a replay as runs of turns. addTurn folds a turn matching the last run's commands into
// that run, unless a board, game or hand-over line sits at the current turn; otherwise addRun
// opens a run of one. Commands are kept only for human seats, reduced to each axis's sign, humans
// entries per run in one flat vector. toText writes, before each run, the lines recorded at the
// turns played so far, and ends with the check line.
constexpr char bombMark = '*';

// A command hands its combatant only the sign of each axis (Command::applyTo),
// so that is all a replay needs to keep.
int sign(int n) { return (n > 0) - (n < 0); }

std::string joined(const std::vector<int>& numbers)
{
    std::string text;
    // Each number gets a leading space, so {0, 5} gives " 0 5", right after "scores".
    for (int n : numbers) text += " " + std::to_string(n);
    return text;
}

std::string gameOverLine(const GameOver& game)
{
    // Any survivor of 0 or below is written as "none".
    return "game " + std::to_string(game.turn) + " winner " +
           (game.survivor > 0 ? std::to_string(game.survivor) : std::string("none")) + "\n";
}

std::string boardLine(const BoardCheck& check)
{
    return "board " + std::to_string(check.turn) + " " + check.digest + "\n";
}

std::string handOverLine(const HandOver& handOver)
{
    return "handover " + std::to_string(handOver.turn) + " seat " + std::to_string(handOver.seat) + " level " +
           handOver.level + "\n";
}

}  // namespace

Replay::Replay(unsigned int matchSeed, int humanSeats, std::vector<std::string> levels)
    : seed(matchSeed), humans(humanSeats), computerLevels(std::move(levels))
{
}

void Replay::addTurn(const std::vector<Command>& commands)
{
    // Sized to the people's seats: missing commands stay as constructed, and commands past them
    // are never read.
    std::vector<Command> seats(humans);
    for (std::size_t k = 0; k < seats.size() && k < commands.size(); k++) {
        seats[k] = Command{sign(commands[k].x), sign(commands[k].y), commands[k].bomb};
    }
    // Board, game and hand-over lines stand between runs.
    const bool lineHere = (!gamesOver.empty() && gamesOver.back().turn == turns) ||
                          (!handOvers.empty() && handOvers.back().turn == turns) ||
                          (!boardChecks.empty() && boardChecks.back().turn == turns);
    if (!runTurns.empty() && !lineHere &&
        std::equal(seats.begin(), seats.end(), runCommands.end() - humans)) {
        runTurns.back()++;
        turns++;
        return;
    }
    addRun(1, seats);
}

void Replay::addRun(int runLength, const std::vector<Command>& commands)
{
    runTurns.push_back(runLength);
    runCommands.insert(runCommands.end(), commands.begin(), commands.end());
    turns += runLength;
}

void Replay::addGameOver(int survivor) { gamesOver.push_back({turns, survivor}); }

void Replay::addHandOver(int seat, const std::string& level) { handOvers.push_back({turns, seat, level}); }

void Replay::addBoardCheck(const std::string& digest) { boardChecks.push_back({turns, digest}); }

void Replay::setFinalScores(const std::vector<int>& scores) { finalScores = scores; }

void Replay::setFinalBoard(const std::string& digest) { finalBoard = digest; }

void Replay::setLength(const MatchLength& matchLength) { length = matchLength; }

const MatchLength& Replay::getLength() const { return length; }

unsigned int Replay::getSeed() const { return seed; }
int Replay::getHumans() const { return humans; }
const std::vector<std::string>& Replay::getComputerLevels() const { return computerLevels; }
int Replay::getCombatants() const { return humans + static_cast<int>(computerLevels.size()); }
long long Replay::getTurns() const { return turns; }
int Replay::getRunCount() const { return static_cast<int>(runTurns.size()); }
int Replay::getRunTurns(int run) const { return runTurns.at(run); }

std::vector<Command> Replay::getRunCommands(int run) const
{
    // Run k's commands start at k × humans in the flat vector.
    const auto first = runCommands.begin() + static_cast<std::ptrdiff_t>(run) * humans;
    return std::vector<Command>(first, first + humans);
}

const std::vector<GameOver>& Replay::getGamesOver() const { return gamesOver; }
const std::vector<HandOver>& Replay::getHandOvers() const { return handOvers; }
const std::vector<BoardCheck>& Replay::getBoardChecks() const { return boardChecks; }

int Replay::getFormatVersion() const
{
    // Newest first, so the replay takes the highest version its contents need: a length outranks
    // board lines, and board lines outrank hand-overs.
    if (!length.isEndless()) return lengthFormatVersion;
    if (!boardChecks.empty()) return boardLineFormatVersion;
    return handOvers.empty() ? firstFormatVersion : handOverFormatVersion;
}

const std::vector<int>& Replay::getFinalScores() const { return finalScores; }
const std::string& Replay::getFinalBoard() const { return finalBoard; }

std::string Replay::toText() const
{
    std::string text = std::string(formatName) + " " + std::to_string(getFormatVersion()) + "\n";
    text += "seed " + std::to_string(seed) + "\n";
    text += "humans " + std::to_string(humans) + "\n";
    text += "computers";
    for (const std::string& level : computerLevels) text += " " + level;
    text += "\n";
    if (!length.isEndless()) text += "length " + length.words() + "\n";

    std::size_t game = 0;
    std::size_t handOver = 0;
    std::size_t check = 0;
    long long played = 0;
    // Goes one pass past the last run, so lines recorded after the final turn are still written
    // before the check line.
    for (int run = 0; run <= getRunCount(); run++) {
        // The board as the turn left it, before a seat changes hands or a
        // new arena is laid.
        while (check < boardChecks.size() && boardChecks[check].turn == played) text += boardLine(boardChecks[check++]);
        // A seat handed over with the turn that ended a game is a computer
        // combatant's in the very next one.
        while (handOver < handOvers.size() && handOvers[handOver].turn == played) {
            text += handOverLine(handOvers[handOver++]);
        }
        while (game < gamesOver.size() && gamesOver[game].turn == played) text += gameOverLine(gamesOver[game++]);
        if (run == getRunCount()) break;
        // A run line is its turn count, then one token per human seat: "12 n e* - s".
        text += std::to_string(runTurns[run]);
        for (const Command& command : getRunCommands(run)) text += " " + commandToken(command);
        text += "\n";
        // played is then the turn at which the lines before the next run were recorded.
        played += runTurns[run];
    }
    text += "check turns " + std::to_string(turns) + " scores" + joined(finalScores) + " board " + finalBoard + "\n";
    return text;
}

std::string boardDigest(const Board& board)
{
    // Sixteen digits and the terminating null; %016llx zero-pads, so every digest has exactly 16
    // lowercase digits.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(boardDigestNumber(board)));
    return text;
}

bool isBoardDigest(const std::string& text)
{
    // Only lowercase hexadecimal passes, matching what boardDigest writes.
    if (text.size() != 16) return false;
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

std::string commandToken(const Command& command)
{
    // The sign keeps any x or y within the table: x 3 with y -7 gives [2][0], "se".
    std::string token = directionWords[sign(command.x) + 1][sign(command.y) + 1];
    if (command.bomb) token += bombMark;
    return token;
}

bool parseCommandToken(const std::string& token, Command& command)
{
    // A lone "*" leaves an empty direction, which matches no word and is refused.
    const bool bomb = !token.empty() && token.back() == bombMark;
    const std::string direction = bomb ? token.substr(0, token.size() - 1) : token;
    for (int x = -1; x <= 1; x++) {
        for (int y = -1; y <= 1; y++) {
            // The table is searched whole: "nw*" is found at [0][2], giving x -1, y 1 and a bomb.
            if (direction == directionWords[x + 1][y + 1]) {
                command = Command{x, y, bomb};
                return true;
            }
        }
    }
    return false;
}
