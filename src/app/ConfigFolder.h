// ConfigFolder.h -- the player's own folder for the game: the keys, the
// settings, and the match last chosen.
#ifndef FUSEFIGHT_CONFIG_FOLDER_H
#define FUSEFIGHT_CONFIG_FOLDER_H

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>

#include "KeyBindings.h"
#include "MatchSetup.h"
#include "Settings.h"

class ConfigFolder {
public:
    // The player's own key table: written by the game when keys are changed
    // in its settings, and by the player at will.
    static constexpr const char* bindingsFile = "keys.txt";
    // Written whenever a setting changes.
    static constexpr const char* settingsFile = "settings.txt";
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
    // Writes the keys into the bindings file, keeping the comment lines of
    // the one there; a warning when it cannot.
    void keepBindings(const KeyBindings& bindings, std::ostream& warnings) const;
    // Applies the settings file when there is one, warning as for the keys.
    void readSettings(Settings& settings, std::ostream& warnings) const;
    void keepSettings(const Settings& settings, std::ostream& warnings) const;
    // The match kept by an earlier run, if there is one and it can be played.
    std::optional<MatchSetup> keptMatch(std::ostream& warnings) const;
    // Keeps the match for the next start; a warning when it cannot.
    void keepMatch(const MatchSetup& setup, std::ostream& warnings) const;

private:
    // Says the faults of a file's lines, up to mostLineWarnings of them.
    static void sayLineFaults(const std::vector<std::string>& faults, const std::string& file, std::ostream& warnings);
    // Puts text in place of the file, whole; what failed is said as `what`.
    void replace(const char* name, const std::string& text, const std::string& what, std::ostream& warnings) const;

    std::string folder;
};

#endif
