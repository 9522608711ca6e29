// ReplayPlayer.cpp -- the recorded turns, the games' ends held against the
// recording, and the final scores against the check line.
#include "ReplayPlayer.h"

#include <utility>

namespace {

// The recorded levels, each computer seat at its own; a reader has already
// refused names this build does not know.
std::vector<ComputerLevel> levelsNamed(const std::vector<std::string>& names)
{
    std::vector<ComputerLevel> levels;
    for (const std::string& name : names) levels.push_back(computerLevelNamed(name));
    return levels;
}

std::string survivorText(int survivor)
{
    return survivor > 0 ? "combatant " + std::to_string(survivor) : std::string("nobody");
}

std::string scoresText(const std::vector<int>& scores)
{
    std::string text;
    for (int s : scores) text += (text.empty() ? "" : " ") + std::to_string(s);
    return text;
}

}  // namespace

ReplayPlayer::ReplayPlayer(Replay recorded)
    : replay(std::move(recorded)),
      board(replay.getHumans(), levelsNamed(replay.getComputerLevels()), replay.getSeed()),
      scores(replay.getCombatants())
{
    if (replay.getTurns() == 0) checkTheEnd(boardDigest(board));
}

void ReplayPlayer::playTurn()
{
    if (isFinished()) return;
    if (turnsLeftInRun == 0) {
        runCommands = replay.getRunCommands(run);
        turnsLeftInRun = replay.getRunTurns(run);
        run++;
    }
    handOverCommands(runCommands, board);
    board.oneTurn();
    turnEvents = board.getEvents();
    turnsLeftInRun--;
    turnsPlayed++;
    gameTurns++;
    if (board.getTimer() == 0) gameInSuddenDeath = true;
    handSeatsOver();
    const bool last = turnsPlayed == replay.getTurns();
    // Taken before a game this turn ended makes way for a new arena.
    const std::string lastBoard = last ? boardDigest(board) : std::string();
    checkGameEnd();
    if (divergence.empty() && last) checkTheEnd(lastBoard);
}

bool ReplayPlayer::isFinished() const { return !divergence.empty() || turnsPlayed == replay.getTurns(); }

const std::string& ReplayPlayer::getDivergence() const { return divergence; }
const std::vector<Event>& ReplayPlayer::getTurnEvents() const { return turnEvents; }

const Board& ReplayPlayer::getBoard() const { return board; }
const Replay& ReplayPlayer::getReplay() const { return replay; }
const std::vector<int>& ReplayPlayer::getScores() const { return scores.get(); }
long long ReplayPlayer::getTurnsPlayed() const { return turnsPlayed; }
const std::vector<ReplayedGame>& ReplayPlayer::getGames() const { return games; }
long long ReplayPlayer::getTurnsInGame() const { return gameTurns; }

// As the match loop does when people leave: after the turn, before the game
// it may have ended makes way for the next.
void ReplayPlayer::handSeatsOver()
{
    const std::vector<HandOver>& handOvers = replay.getHandOvers();
    for (; nextHandOver < handOvers.size() && handOvers[nextHandOver].turn == turnsPlayed; nextHandOver++) {
        board.handSeatToComputer(handOvers[nextHandOver].seat, computerLevelNamed(handOvers[nextHandOver].level));
    }
}

// The recording knows the turn each game ended on and who survived it: the
// first turn where the board disagrees is where the two matches part.
void ReplayPlayer::checkGameEnd()
{
    const std::vector<GameOver>& recorded = replay.getGamesOver();
    const bool recordedEnd = nextGameOver < recorded.size() && recorded[nextGameOver].turn == turnsPlayed;
    const int survivor = board.endGame();
    if (survivor == 0) {
        if (recordedEnd) {
            diverge("the recording ends the game here (" + survivorText(recorded[nextGameOver].survivor) +
                    " left standing) but it goes on");
        }
        return;
    }
    if (!recordedEnd) {
        diverge("the game ends here (" + survivorText(survivor) + " left standing) but the recording plays on");
        return;
    }
    if (recorded[nextGameOver].survivor != survivor) {
        diverge("the game ends with " + survivorText(survivor) + " left standing, the recording with " +
                survivorText(recorded[nextGameOver].survivor));
        return;
    }
    nextGameOver++;
    closeGame(survivor);
}

// As the match loop does between games: score, then a new arena at once.
void ReplayPlayer::closeGame(int survivor)
{
    scores.scoreGame(survivor);
    games.push_back({gameTurns, survivor, gameInSuddenDeath});
    gameTurns = 0;
    gameInSuddenDeath = false;
    board.generateNewGame();
}

void ReplayPlayer::checkTheEnd(const std::string& lastBoard)
{
    if (scores.get() != replay.getFinalScores()) {
        diverge("the match ends with scores " + scoresText(scores.get()) + ", the check line has " +
                scoresText(replay.getFinalScores()));
    } else if (lastBoard != replay.getFinalBoard()) {
        diverge("the last turn leaves another board than the recording's (digest " + lastBoard +
                ", the check line has " + replay.getFinalBoard() + ")");
    }
}

void ReplayPlayer::diverge(const std::string& what) { divergence = "turn " + std::to_string(turnsPlayed) + ": " + what; }
