// ReplayPlayer.cpp -- the recorded turns, the games' ends and the boards held
// against the recording, and the final scores against the check line.
#include "ReplayPlayer.h"

#include <algorithm>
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

}  // namespace

ReplayPlayer::ReplayPlayer(Replay recorded)
    : replay(std::move(recorded)),
      match(replay.getHumans(), levelsNamed(replay.getComputerLevels()), replay.getSeed(), Match::Recording::none,
            replay.getLength())
{
    if (replay.getTurns() == 0) checkTheEnd(boardDigest(match.board()));
}

void ReplayPlayer::playTurn()
{
    if (isFinished()) return;
    if (turnsLeftInRun == 0) {
        runCommands = replay.getRunCommands(run);
        turnsLeftInRun = replay.getRunTurns(run);
        run++;
    }
    const int survivor = match.playTurn(runCommands, seatsLeavingNext());
    turnEvents = match.board().getEvents();
    turnsLeftInRun--;
    turnsPlayed++;
    gameTurns++;
    if (match.board().getTimer() == 0) gameInSuddenDeath = true;
    const bool last = turnsPlayed == replay.getTurns();
    const std::vector<BoardCheck>& checks = replay.getBoardChecks();
    const bool boardRecorded = nextBoardCheck < checks.size() && checks[nextBoardCheck].turn == turnsPlayed;
    // Taken before a game this turn ended makes way for a new arena.
    const std::string boardLeft = last || boardRecorded ? boardDigest(match.board()) : std::string();
    checkGameEnd(survivor);
    if (divergence.empty() && boardRecorded) checkBoard(boardLeft);
    if (divergence.empty() && last) checkTheEnd(boardLeft);
}

void ReplayPlayer::seek(long long turn, const std::function<void()>& afterEachTurn)
{
    const long long target = std::max(0LL, std::min(turn, replay.getTurns()));
    // The board's copies share its combatants, so a board cannot be kept
    // aside and gone back to: the match is played again from its seed.
    if (target < turnsPlayed) restart();
    while (turnsPlayed < target && !isFinished()) {
        playTurn();
        if (afterEachTurn) afterEachTurn();
    }
}

void ReplayPlayer::restart()
{
    // Built before the old board goes: laying it reseeds the rules' draws.
    ReplayPlayer fresh(replay);
    *this = std::move(fresh);
}

bool ReplayPlayer::isFinished() const { return !divergence.empty() || turnsPlayed == replay.getTurns(); }

const std::string& ReplayPlayer::getDivergence() const { return divergence; }
const std::vector<Event>& ReplayPlayer::getTurnEvents() const { return turnEvents; }

const Board& ReplayPlayer::getBoard() const { return match.board(); }
const Match& ReplayPlayer::getMatch() const { return match; }
const Replay& ReplayPlayer::getReplay() const { return replay; }
const std::vector<int>& ReplayPlayer::getScores() const { return match.scores(); }
long long ReplayPlayer::getTurnsPlayed() const { return turnsPlayed; }
const std::vector<ReplayedGame>& ReplayPlayer::getGames() const { return games; }
long long ReplayPlayer::getTurnsInGame() const { return gameTurns; }

std::vector<SeatLeaving> ReplayPlayer::seatsLeavingNext()
{
    std::vector<SeatLeaving> leaving;
    const std::vector<HandOver>& handOvers = replay.getHandOvers();
    for (; nextHandOver < handOvers.size() && handOvers[nextHandOver].turn == turnsPlayed + 1; nextHandOver++) {
        leaving.push_back({handOvers[nextHandOver].seat, computerLevelNamed(handOvers[nextHandOver].level)});
    }
    return leaving;
}

// The recording knows the turn each game ended on and who survived it: the
// first turn where the board disagrees is where the two matches part.
void ReplayPlayer::checkGameEnd(int survivor)
{
    const std::vector<GameOver>& recorded = replay.getGamesOver();
    const bool recordedEnd = nextGameOver < recorded.size() && recorded[nextGameOver].turn == turnsPlayed;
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

// The boards agreed at the board line before: the two matches parted in
// between, which the message says, as the commands of those turns are where
// to look.
void ReplayPlayer::checkBoard(const std::string& boardLeft)
{
    const BoardCheck& recorded = replay.getBoardChecks()[nextBoardCheck];
    if (boardLeft != recorded.digest) {
        diverge("the board differs from the recording's (digest " + boardLeft + ", the recording has " +
                recorded.digest + "): the two part somewhere in turns " + std::to_string(boardsAgreedAt + 1) + " to " +
                std::to_string(turnsPlayed));
        return;
    }
    boardsAgreedAt = turnsPlayed;
    nextBoardCheck++;
}

// The match scored it; a new arena at once.
void ReplayPlayer::closeGame(int survivor)
{
    games.push_back({gameTurns, survivor, gameInSuddenDeath});
    gameTurns = 0;
    gameInSuddenDeath = false;
    match.layOutNextGame();
}

void ReplayPlayer::checkTheEnd(const std::string& lastBoard)
{
    if (match.scores() != replay.getFinalScores()) {
        diverge("the match ends with scores " + scoresText(match.scores()) + ", the check line has " +
                scoresText(replay.getFinalScores()));
    } else if (lastBoard != replay.getFinalBoard()) {
        diverge("the last turn leaves another board than the recording's (digest " + lastBoard +
                ", the check line has " + replay.getFinalBoard() + ")");
    }
}

void ReplayPlayer::diverge(const std::string& what) { divergence = "turn " + std::to_string(turnsPlayed) + ": " + what; }
