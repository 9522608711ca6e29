// ConfigFolder.h -- the player's own folder for the game: the bindings file
// the player may write, and the match last chosen on the pause screen.
#ifndef FUSEFIGHT_CONFIG_FOLDER_H
#define FUSEFIGHT_CONFIG_FOLDER_H

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>

#include "KeyBindings.h"
#include "MatchSetup.h"

class ConfigFolder {
public:
    // Read by the game, never written: the player's own key table.
    static constexpr const char* bindingsFile = "keys.txt";
    // Written whenever a new match is started from the pause screen.
    static constexpr const char* keptMatchFile = "match.txt";
    // Either file holds a few lines; a larger one is no file of the game's
    // and is left unread.
    static constexpr std::size_t maxFileBytes = 256 * 1024;
    // Warnings about the lines of one file: a file of nothing but faults
    // says so without flooding the terminal.
    static constexpr std::size_t mostLineWarnings = 10;

    // The folder the system gives this game for its user's files.
    ConfigFolder();
    // A folder of one's choosing, ending with a separator.
    explicit ConfigFolder(std::string folder);

    // Where the files are; empty when the system offers no such folder.
    const std::string& path() const;

    // Applies the bindings file when there is one; each line it cannot use
    // gives one warning line, up to mostLineWarnings. A file that cannot be
    // read (no regular file, too large) gives one warning and changes nothing.
    void readBindings(KeyBindings& bindings, std::ostream& warnings) const;
    // The match kept by an earlier run, if there is one and it can be played.
    std::optional<MatchSetup> keptMatch(std::ostream& warnings) const;
    // Keeps the match for the next start; a warning when it cannot.
    void keepMatch(const MatchSetup& setup, std::ostream& warnings) const;

private:
    std::string folder;
};

#endif
