// MatchRecorder.cpp -- recording, and the write-aside-then-rename that keeps
// the previous replay whole until the new one is.
#include "MatchRecorder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <utility>

#include "UserFile.h"

namespace {

int computerSeats(const Board& board)
{
    return static_cast<int>(board.getPlayers().size()) - board.getNumberOfPlayers();
}

std::string systemError(const std::string& what, const std::string& path)
{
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

// Writes all of text to a new file at path and makes sure it is on the
// disk; the file is left behind only if this succeeded. Whatever bore the
// name before goes first, so that nothing but a new file is ever opened.
std::string writeDurably(const std::string& path, const std::string& text)
{
    std::remove(path.c_str());
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return systemError("create", path);
    std::size_t written = 0;
    std::string error;
    while (written < text.size() && error.empty()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = systemError("write", path);
        } else {
            written += static_cast<std::size_t>(n);
        }
    }
    if (error.empty() && ::fsync(fd) != 0) error = systemError("flush", path);
    if (::close(fd) != 0 && error.empty()) error = systemError("close", path);
    if (!error.empty()) std::remove(path.c_str());
    return error;
}

// The process number in name when it is prefix followed by one, as this
// program names its files aside; 0 otherwise.
pid_t writerOf(const std::string& name, const std::string& prefix)
{
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return 0;
    const std::string digits = name.substr(prefix.size());
    if (digits.size() > 9 || digits[0] == '0') return 0;
    pid_t pid = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return 0;
        pid = pid * 10 + (c - '0');
    }
    return pid;
}

// A save that was cut short (the game killed while writing) left its file
// aside. Those of path are removed when the process that wrote them is gone,
// or when they are older than any save takes and the number has gone to
// another process since; a save under way keeps its own, and nobody else's
// file is touched.
void removeStaleFilesAside(const std::string& path)
{
    const std::filesystem::path destination(path);
    const std::filesystem::path folder = destination.has_parent_path() ? destination.parent_path() : ".";
    const std::string prefix = destination.filename().string() + ".part";
    std::error_code failure;
    for (std::filesystem::directory_iterator entry(folder, failure), end; !failure && entry != end;
         entry.increment(failure)) {
        const pid_t writer = writerOf(entry->path().filename().string(), prefix);
        struct stat status {};
        if (writer == 0 || writer == ::getpid() || ::lstat(entry->path().c_str(), &status) != 0 ||
            !S_ISREG(status.st_mode) || status.st_uid != ::geteuid()) {
            continue;
        }
        const bool writerGone = ::kill(writer, 0) != 0 && errno == ESRCH;
        const bool old = std::time(nullptr) - status.st_mtime > MatchRecorder::staleAsideSeconds;
        if (writerGone || old) ::unlink(entry->path().c_str());
    }
}

}  // namespace

MatchRecorder::MatchRecorder(const Board& board, const std::vector<ComputerLevel>& computerLevels)
    : scores(static_cast<int>(board.getPlayers().size()))
{
    std::vector<std::string> levelNames;
    for (ComputerLevel level : computerLevels) levelNames.push_back(computerLevelName(level));
    levelNames.resize(computerSeats(board), computerLevelName(::computerLevels().front()));
    replay = Replay(board.getSeed(), board.getNumberOfPlayers(), std::move(levelNames));
    // A match closed before its first turn ends on the board it began with.
    replay.setFinalBoard(boardDigest(board));
    replay.setFinalScores(scores.get());
}

void MatchRecorder::recordTurn(const std::vector<Command>& commands, const Board& board)
{
    replay.addTurn(commands);
    const std::string digest = boardDigest(board);
    if (replay.getTurns() % Replay::boardEvery == 0) replay.addBoardCheck(digest);
    replay.setFinalBoard(digest);
    replay.setFinalScores(scores.get());
}

void MatchRecorder::recordGameOver(int survivor)
{
    replay.addGameOver(survivor);
    scores.scoreGame(survivor);
    replay.setFinalScores(scores.get());
}

void MatchRecorder::recordHandOver(int seat, ComputerLevel level) { replay.addHandOver(seat, computerLevelName(level)); }

std::string MatchRecorder::save(const std::string& path) const
{
    std::string error = whatStandsInTheWay(path);
    if (!error.empty()) return error;
    const std::string text = replay.toText();
    if (text.size() > Replay::maxBytes) {
        return "the match is too long to keep as a replay (" + std::to_string(text.size()) + " bytes, at most " +
               std::to_string(Replay::maxBytes) + ")";
    }
    removeStaleFilesAside(path);
    // Named after this process, so that two games ending at once each write
    // their own file aside.
    const std::string aside = path + ".part" + std::to_string(::getpid());
    error = writeDurably(aside, text);
    if (!error.empty()) return error;
    if (std::rename(aside.c_str(), path.c_str()) != 0) {
        error = systemError("replace", path);
        std::remove(aside.c_str());
    }
    return error;
}

const Replay& MatchRecorder::getReplay() const { return replay; }

std::string MatchRecorder::destinationProblem(const std::string& path)
{
    const std::string inTheWay = whatStandsInTheWay(path);
    if (!inTheWay.empty()) return inTheWay;
    std::error_code failure;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    const std::string folder = parent.empty() ? std::string(".") : parent.string();
    if (!std::filesystem::is_directory(folder, failure)) return "there is no folder " + folder + " to write " + path + " in";
    if (::access(folder.c_str(), W_OK) != 0) return systemError("write in", folder);
    return {};
}
