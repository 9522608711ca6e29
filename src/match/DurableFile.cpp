// DurableFile.cpp -- writing aside, flushing, and naming in one step.
#include "DurableFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>

namespace {

std::string systemError(const std::string& what, const std::string& path)
{
    return "cannot " + what + " " + path + " (" + std::strerror(errno) + ")";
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

}  // namespace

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

// A save that was cut short (the game killed while writing) left its file
// aside. Those of path are removed when the process that wrote them is gone,
// or when they are older than any save takes and the number has gone to
// another process since; a save under way keeps its own, and nobody else's
// file is touched.
void removeStaleFilesAside(const std::string& path, long staleSeconds)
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
        const bool old = std::time(nullptr) - status.st_mtime > staleSeconds;
        if (writerGone || old) ::unlink(entry->path().c_str());
    }
}


std::string fileAsideOf(const std::string& path) { return path + ".part" + std::to_string(::getpid()); }

std::string publishUnderFreeName(const std::vector<std::string>& names, const std::string& text, long staleSeconds,
                                 std::string& error)
{
    error.clear();
    if (names.empty()) return {};
    // One file aside for the folder, whichever name it takes in the end.
    const std::string destination =
        (std::filesystem::path(names.front()).parent_path() / "keeping").string();
    removeStaleFilesAside(destination, staleSeconds);
    const std::string aside = fileAsideOf(destination);
    error = writeDurably(aside, text);
    if (!error.empty()) return {};
    std::string taken;
    for (const std::string& name : names) {
        // A link, unlike a rename, fails rather than replace what bears the
        // name: a file kept a moment ago by another game stays as it is.
        if (::link(aside.c_str(), name.c_str()) == 0) {
            taken = name;
            break;
        }
        if (errno != EEXIST) {
            error = systemError("create", name);
            break;
        }
    }
    if (taken.empty() && error.empty()) error = "every name for it is taken, the last being " + names.back();
    std::remove(aside.c_str());
    return taken;
}
