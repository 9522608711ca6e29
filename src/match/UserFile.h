// UserFile.h -- the files a person hands the game (a replay, the keys, the
// kept match), read without waiting on a pipe or filling the memory, and
// their text quoted in messages without upsetting the terminal.
#ifndef FUSEFIGHT_USER_FILE_H
#define FUSEFIGHT_USER_FILE_H

#include <cstddef>
#include <string>

struct UserFileReading {
    std::string text;
    // Empty when the whole file was read; otherwise why not, to follow the
    // file's name and a colon: "a named pipe, not a replay".
    std::string problem;
    // There is no such file: most of the player's files are optional.
    bool absent = false;
};

// Reads the regular file at path, of at most maxBytes. Anything else (a
// folder, a named pipe, a device) is refused without being waited on or read,
// a larger file before a byte of it is read; what names what the file should
// have been ("a replay"). Never blocks on the file.
UserFileReading readUserFile(const std::string& path, std::size_t maxBytes, const std::string& what);

// Puts text in place of the file at path, whole or not at all: written aside
// and flushed to the disk first, then renamed over it, so that a run cut
// short leaves the old file rather than half a new one. Something other than
// a regular file at path is refused and left as it is. Empty when done;
// otherwise why not.
std::string replaceUserFile(const std::string& path, const std::string& text);

// The first and the last endBytes of a file (the whole file in both when it
// is no longer), read as readUserFile reads it but without the middle: what
// a long list of files needs to tell each one by.
struct UserFileEnds {
    std::string head;
    std::string tail;
    std::string problem;
    bool absent = false;
};
UserFileEnds readUserFileEnds(const std::string& path, std::size_t maxBytes, std::size_t endBytes,
                              const std::string& what);

// What stands at path when it is something other than a regular file ("a
// named pipe", "a folder"), following symbolic links; empty when it is a
// regular file or nothing at all.
std::string nonFileAt(const std::string& path);

// Text taken from a file, quoted for a message of one line: at most
// longestQuotedText characters of it, then "..."; control characters and
// bytes that are not text shown as \xNN, so that what a file holds can never
// clear the screen, ring or retitle the terminal.
std::string quotedText(const std::string& text);
constexpr std::size_t longestQuotedText = 60;

#endif
