// MatchRecorder.cpp -- recording, and the write-aside-then-rename that keeps
// the previous replay whole until the new one is.
#include "MatchRecorder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>

#include "DurableFile.h"
#include "UserFile.h"

namespace {

// Wraps a Replay and a MatchScores. The match loop calls recordTurn, recordGameOver and
// recordHandOver, which append to the replay and keep its check line's board and scores current.
// save writes the text to a file aside, then renames it over the target. saveUnderFreeName hands
// the same text to publishUnderFreeName. destinationProblem runs the in-the-way check, plus folder
// checks, before a match starts.
int computerSeats(const Board& board)
{
    return static_cast<int>(board.getPlayers().size()) - board.getNumberOfPlayers();
}

std::string systemError(const std::string& what, const std::string& path)
{
    // Reads errno, so it must be called straight after the failing call, before anything else can
    // change it.
    return "cannot " + what + " " + path + " (" + std::strerror(errno) + ")";
}

// A replay replaces a file, never a device, a named pipe or a folder that
// happens to bear the name: renamed over, /dev/null would be gone.
std::string whatStandsInTheWay(const std::string& path)
{
    const std::string standing = nonFileAt(path);
    if (standing.empty()) return {};
    return path + " is " + standing + ", not a file to keep a replay in";
}

std::string sizeProblem(const std::string& text)
{
    if (text.size() <= Replay::maxBytes) return {};
    return "the match is too long to keep as a replay (" + std::to_string(text.size()) + " bytes, at most " +
           std::to_string(Replay::maxBytes) + ")";
}

}  // namespace

MatchRecorder::MatchRecorder(const Board& board, const std::vector<ComputerLevel>& computerLevels,
                             const MatchLength& length)
    : scores(static_cast<int>(board.getPlayers().size()))
{
    std::vector<std::string> levelNames;
    for (ComputerLevel level : computerLevels) levelNames.push_back(computerLevelName(level));
    // Pads a short list with the first offered level and cuts a long one to the computer seats.
    // With 3 computer seats and one level given, the other two get the first level.
    levelNames.resize(computerSeats(board), computerLevelName(::computerLevels().front()));
    replay = Replay(board.getSeed(), board.getNumberOfPlayers(), std::move(levelNames));
    replay.setLength(length);
    // A match closed before its first turn ends on the board it began with.
    replay.setFinalBoard(boardDigest(board));
    replay.setFinalScores(scores.get());
}

void MatchRecorder::recordTurn(const std::vector<Command>& commands, const Board& board)
{
    replay.addTurn(commands);
    const std::string digest = boardDigest(board);
    // Turns count from 1 once added, so a digest is kept after turns boardEvery, 2 × boardEvery,
    // and so on.
    if (replay.getTurns() % Replay::boardEvery == 0) replay.addBoardCheck(digest);
    replay.setFinalBoard(digest);
    replay.setFinalScores(scores.get());
}

void MatchRecorder::recordGameOver(int survivor)
{
    replay.addGameOver(survivor);
    // The scores are copied after scoreGame, so the check line already holds the survivor's
    // points.
    scores.scoreGame(survivor);
    replay.setFinalScores(scores.get());
}

void MatchRecorder::recordHandOver(int seat, ComputerLevel level) { replay.addHandOver(seat, computerLevelName(level)); }

std::string MatchRecorder::save(const std::string& path) const
{
    std::string error = whatStandsInTheWay(path);
    if (!error.empty()) return error;
    const std::string text = replay.toText();
    error = sizeProblem(text);
    if (!error.empty()) return error;
    // Cleared before writing, so aside files from saves cut short do not pile up beside path.
    removeStaleFilesAside(path, staleAsideSeconds);
    const std::string aside = fileAsideOf(path);
    error = writeDurably(aside, text);
    if (!error.empty()) return error;
    // rename swaps path in one step, so path holds either the old replay or the whole new one; on
    // failure, path keeps the old one and the aside is removed.
    if (std::rename(aside.c_str(), path.c_str()) != 0) {
        error = systemError("replace", path);
        std::remove(aside.c_str());
    }
    return error;
}

std::string MatchRecorder::saveUnderFreeName(const std::vector<std::string>& names, std::string& error) const
{
    const std::string text = replay.toText();
    error = sizeProblem(text);
    // The size is checked first, so a match too long to keep never claims one of the names.
    if (!error.empty()) return {};
    return publishUnderFreeName(names, text, staleAsideSeconds, error);
}

const Replay& MatchRecorder::getReplay() const { return replay; }

std::string MatchRecorder::destinationProblem(const std::string& path)
{
    const std::string inTheWay = whatStandsInTheWay(path);
    if (!inTheWay.empty()) return inTheWay;
    std::error_code failure;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // A bare file name has an empty parent, which stands for the current folder.
    const std::string folder = parent.empty() ? std::string(".") : parent.string();
    // The error_code overload reports failure through failure instead of throwing, so a folder
    // that cannot be examined is reported as missing.
    if (!std::filesystem::is_directory(folder, failure)) return "there is no folder " + folder + " to write " + path + " in";
    if (::access(folder.c_str(), W_OK) != 0) return systemError("write in", folder);
    return {};
}
