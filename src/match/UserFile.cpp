// UserFile.cpp -- opening without waiting, reading within a limit, and
// quoting what was read.
#include "UserFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

std::string systemError() { return std::strerror(errno); }

// What stands where a file was wanted.
std::string kindOf(mode_t mode)
{
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "no regular file";
}

// Closes the file however the reading ends.
class OpenFile {
public:
    explicit OpenFile(int descriptor) : fd(descriptor) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { ::close(fd); }
    int get() const { return fd; }

private:
    int fd;
};

// Up to maxBytes + 1 bytes, enough to tell a file that grew past the limit
// since it was measured. False on a read error.
bool readAtMost(int fd, std::size_t maxBytes, std::string& text)
{
    char piece[64 * 1024];
    while (text.size() <= maxBytes) {
        const ssize_t n = ::read(fd, piece, sizeof piece);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        text.append(piece, static_cast<std::size_t>(n));
    }
    return true;
}

// The length of the UTF-8 sequence at text[at] when it is one whole
// character that a terminal shows as it is; 0 otherwise.
std::size_t shownCharacterLength(const std::string& text, std::size_t at)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char first = byte(at);
    if (first >= 0x20 && first < 0x7f) return 1;
    std::size_t length = 0;
    unsigned long codePoint = 0;
    if (first >= 0xc2 && first <= 0xdf) {
        length = 2;
        codePoint = first & 0x1fu;
    } else if (first >= 0xe0 && first <= 0xef) {
        length = 3;
        codePoint = first & 0x0fu;
    } else if (first >= 0xf0 && first <= 0xf4) {
        length = 4;
        codePoint = first & 0x07u;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; k++) {
        if ((byte(at + k) & 0xc0u) != 0x80u) return 0;
        codePoint = (codePoint << 6) | (byte(at + k) & 0x3fu);
    }
    const unsigned long shortest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool wellFormed = codePoint >= shortest[length] && codePoint <= 0x10ffff &&
                            !(codePoint >= 0xd800 && codePoint <= 0xdfff);
    // The terminal's own control characters, and the marks that turn or
    // break the line the message stands on.
    const bool control = codePoint < 0xa0 || codePoint == 0x200e || codePoint == 0x200f ||
                         (codePoint >= 0x2028 && codePoint <= 0x202e) || (codePoint >= 0x2066 && codePoint <= 0x2069);
    return wellFormed && !control ? length : 0;
}

}  // namespace

namespace {

// Opens the regular file at path, of at most maxBytes, without waiting on
// it; on failure the descriptor is negative and problem says why.
int openUserFile(const std::string& path, std::size_t maxBytes, const std::string& what, std::string& problem,
                 bool& absent, off_t& size)
{
    // Not waiting for a writer at the other end of a named pipe, nor taking
    // a terminal as the game's own.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        absent = errno == ENOENT;
        problem = "cannot be opened (" + systemError() + ")";
        return fd;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        problem = "cannot be read (" + systemError() + ")";
    } else if (!S_ISREG(status.st_mode)) {
        problem = kindOf(status.st_mode) + ", not " + what;
    } else if (static_cast<unsigned long long>(status.st_size) > maxBytes) {
        problem = std::to_string(status.st_size) + " bytes, more than " + what + " can hold (" +
                  std::to_string(maxBytes) + ")";
    }
    if (problem.empty()) {
        size = status.st_size;
        return fd;
    }
    ::close(fd);
    return -1;
}

// Up to length bytes from offset on; false on a read error.
bool readPiece(int fd, off_t offset, std::size_t length, std::string& text)
{
    text.resize(length);
    std::size_t got = 0;
    while (got < length) {
        const ssize_t n = ::pread(fd, &text[got], length - got, offset + static_cast<off_t>(got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    text.resize(got);
    return true;
}

}  // namespace

UserFileReading readUserFile(const std::string& path, std::size_t maxBytes, const std::string& what)
{
    UserFileReading reading;
    off_t size = 0;
    const int fd = openUserFile(path, maxBytes, what, reading.problem, reading.absent, size);
    if (fd < 0) return reading;
    const OpenFile file(fd);
    if (!readAtMost(file.get(), maxBytes, reading.text)) {
        reading.problem = "could not be read (" + systemError() + ")";
    } else if (reading.text.size() > maxBytes) {
        reading.problem = "more than " + std::to_string(maxBytes) + " bytes, more than " + what + " can hold";
    }
    if (!reading.problem.empty()) reading.text.clear();
    return reading;
}

std::string replaceUserFile(const std::string& path, const std::string& text)
{
    const std::string standing = nonFileAt(path);
    if (!standing.empty()) return standing + " stands there";
    const std::string aside = path + ".new";
    // Whatever stands in the way aside (a named pipe would hold the writing
    // up until someone read it) goes first; the file aside is made new.
    std::remove(aside.c_str());
    const int fd = ::open(aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) return "cannot be written (" + systemError() + ")";
    bool written = true;
    {
        const OpenFile file(fd);
        std::size_t done = 0;
        while (written && done < text.size()) {
            const ssize_t n = ::write(file.get(), text.data() + done, text.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) written = false;
            if (n > 0) done += static_cast<std::size_t>(n);
        }
        written = written && ::fsync(file.get()) == 0;
    }
    if (!written || std::rename(aside.c_str(), path.c_str()) != 0) {
        const std::string problem = "cannot be written (" + systemError() + ")";
        std::remove(aside.c_str());
        return problem;
    }
    return {};
}

UserFileEnds readUserFileEnds(const std::string& path, std::size_t maxBytes, std::size_t endBytes,
                              const std::string& what)
{
    UserFileEnds ends;
    off_t size = 0;
    const int fd = openUserFile(path, maxBytes, what, ends.problem, ends.absent, size);
    if (fd < 0) return ends;
    const OpenFile file(fd);
    const std::size_t whole = static_cast<std::size_t>(size);
    const std::size_t tailLength = std::min(whole, endBytes);
    if (!readPiece(file.get(), 0, std::min(whole, endBytes), ends.head) ||
        !readPiece(file.get(), static_cast<off_t>(whole - tailLength), tailLength, ends.tail)) {
        ends.problem = "could not be read (" + systemError() + ")";
        ends.head.clear();
        ends.tail.clear();
    }
    return ends;
}

std::string nonFileAt(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode)) return {};
    return kindOf(status.st_mode);
}

std::string quotedText(const std::string& text)
{
    std::string shown = "'";
    std::size_t characters = 0;
    std::size_t at = 0;
    for (; at < text.size() && characters < longestQuotedText; characters++) {
        const std::size_t length = shownCharacterLength(text, at);
        if (length > 0) {
            shown.append(text, at, length);
            at += length;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(text[at]));
            shown += escaped;
            at++;
        }
    }
    if (at < text.size()) shown += "...";
    return shown + "'";
}
