// Replay.h -- a whole match kept as a small text: the seed, who sits at each
// seat, the people's commands turn by turn, how each game ended, the board's
// digest every second of play, and a check line of turns and scores. The
// rules being deterministic, that is all it takes to play the match again
// exactly.
#ifndef FUSEFIGHT_REPLAY_H
#define FUSEFIGHT_REPLAY_H

#include <cstddef>
#include <string>
#include <vector>

#include "Board.h"
#include "Command.h"
#include "MatchLength.h"

// A game ended after the given turn of the match (counted from 1).
struct GameOver {
    long long turn = 0;
    // What Board::endGame() said: the survivor's playerId, or -1 for nobody.
    int survivor = 0;
};

// A person left the match: after the given turn (counted from 1), their seat
// is handed to a computer combatant, which takes it when the next game is
// laid out.
struct HandOver {
    long long turn = 0;
    // The seat's playerId, one of the people's.
    int seat = 0;
    // The computer combatant's level, by its name.
    std::string level;
};

// The board as a turn of the match left it, kept by its digest so that a
// playback can tell where it parts from the recording.
struct BoardCheck {
    long long turn = 0;
    // boardDigest() of the board the turn left.
    std::string digest;
};

class Replay {
public:
    // The first line of every replay: the name, a space, the version.
    static constexpr const char* formatName = "fusefight-replay";
    // A replay is written in the earliest version that can say all it holds:
    // the version of board lines, which every match of at least boardEvery
    // turns recorded now holds; without them, the version of a seat handed
    // to the computer; else the first, which every build since it reads.
    static constexpr int firstFormatVersion = 1;
    static constexpr int handOverFormatVersion = 2;
    static constexpr int boardLineFormatVersion = 3;
    // A match that ends, rather than going on for ever, says when in a line
    // of its own; only such a replay is of this version.
    static constexpr int lengthFormatVersion = 4;
    // The latest version: this build reads every one up to it.
    static constexpr int formatVersion = lengthFormatVersion;
    // Turns between two board lines: a second of play, as often as machines
    // playing one match compare their boards. Part of the format: a version 3
    // replay holds a board line after every such turn.
    static constexpr int boardEvery = turnsBetweenBoardChecks;
    // Over 200 days of play at 50 turns a second.
    static constexpr long long maxTurns = 1000000000;
    // Ten minutes of play take from twenty kilobytes to some hundreds, when
    // four people change their commands every turn: this holds hours of the
    // busiest play and keeps a reader's memory within bounds whatever it is
    // handed.
    static constexpr std::size_t maxBytes = 16 * 1024 * 1024;
    static constexpr std::size_t maxLineBytes = 256;

    Replay() = default;
    Replay(unsigned int seed, int humans, std::vector<std::string> computerLevels);

    // One turn's commands, one per human seat: missing ones count as standing
    // still, extra ones are dropped. A turn that repeats the one before, in
    // the same game, lengthens its run.
    void addTurn(const std::vector<Command>& commands);
    // A run of turns exactly as a file holds it (turns from 1, one command
    // per human seat).
    void addRun(int turns, const std::vector<Command>& commands);
    // The game ended with the last turn added.
    void addGameOver(int survivor);
    // The seat was handed to a computer combatant of level after the last
    // turn added. Comes before the game over of the same turn, if any.
    void addHandOver(int seat, const std::string& level);
    // boardDigest() of the board the last turn added left, recorded after
    // every boardEvery turns. Comes before the hand-overs and the game over
    // of the same turn, which the board was left before.
    void addBoardCheck(const std::string& digest);
    // The match's scores after the last turn, for the check line.
    void setFinalScores(const std::vector<int>& scores);
    // boardDigest() of the board as the last turn left it, for the check line.
    void setFinalBoard(const std::string& digest);
    // When the match ends; endless unless set.
    void setLength(const MatchLength& length);
    const MatchLength& getLength() const;

    unsigned int getSeed() const;
    int getHumans() const;
    const std::vector<std::string>& getComputerLevels() const;
    int getCombatants() const;
    long long getTurns() const;
    int getRunCount() const;
    int getRunTurns(int run) const;
    std::vector<Command> getRunCommands(int run) const;
    const std::vector<GameOver>& getGamesOver() const;
    const std::vector<HandOver>& getHandOvers() const;
    const std::vector<BoardCheck>& getBoardChecks() const;
    // The version the file is written in: the first one unless it holds
    // something only the later one can say.
    int getFormatVersion() const;
    const std::vector<int>& getFinalScores() const;
    const std::string& getFinalBoard() const;

    // The whole file, check line included.
    std::string toText() const;

private:
    unsigned int seed = 0;
    int humans = 0;
    std::vector<std::string> computerLevels;
    MatchLength length;
    // Runs are kept flat: a long match has many of them and each would
    // otherwise carry an allocation of its own.
    std::vector<int> runTurns;
    std::vector<Command> runCommands;  // humans per run, run after run
    long long turns = 0;
    std::vector<GameOver> gamesOver;
    std::vector<HandOver> handOvers;
    std::vector<BoardCheck> boardChecks;
    std::vector<int> finalScores;
    std::string finalBoard;
};

// boardDigestNumber() as 16 hexadecimal digits. Two matches whose
// last boards have the same digest ended the same way. Part of the format:
// what goes in and in which order never changes.
std::string boardDigest(const Board& board);
// Whether text has the form of a digest.
bool isBoardDigest(const std::string& text);

// A command as one short word: the compass direction ("n" is up the arena,
// "-" is standing still) with "*" after it when a bomb is laid.
std::string commandToken(const Command& command);
// The command a word stands for; false when it is no such word.
bool parseCommandToken(const std::string& token, Command& command);

#endif
