// DurableFile.h -- files the game writes for the player to keep (replays):
// written whole to a file aside, flushed to the disk, and only then given
// their name, so that a crash or a power cut never leaves half of one.
#ifndef FUSEFIGHT_DURABLE_FILE_H
#define FUSEFIGHT_DURABLE_FILE_H

#include <string>
#include <vector>

// Writes all of text to a new file at path and makes sure it is on the disk;
// the file is left behind only if this succeeded. Whatever bore the name
// before goes first, so that nothing but a new file is ever opened. Returns
// what went wrong, or an empty text.
std::string writeDurably(const std::string& path, const std::string& text);

// The file aside of a save to path, named after this process so that two
// games saving at once each write their own.
std::string fileAsideOf(const std::string& path);

// Files aside of path that a save cut short left behind (the game killed
// while writing) are removed when the process that wrote them is gone, or
// when they are older than staleSeconds and the number has gone to another
// process since; a save under way keeps its own, and nobody else's file is
// touched.
void removeStaleFilesAside(const std::string& path, long staleSeconds);

// Writes text durably beside the first of names that nothing bears yet and
// gives it that name in one step, never replacing a file: two saves at once
// take two names. Returns the name taken, or empty with what went wrong in
// error (every name taken, or the folder cannot be written).
std::string publishUnderFreeName(const std::vector<std::string>& names, const std::string& text, long staleSeconds,
                                 std::string& error);

#endif
