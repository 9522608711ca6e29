// ConfigFolder.cpp -- reading and writing the player's files.
#include "ConfigFolder.h"

#include <SDL.h>


#include "UserFile.h"

namespace {

// The whole file; nothing when there is none, or when it cannot be used,
// which the warning says once, with what the game does instead.
std::optional<std::string> readFileText(const std::string& path, const std::string& instead, std::ostream& warnings)
{
    // An empty problem means the text can be used; any other outcome gives nothing.
    const UserFileReading file = readUserFile(path, ConfigFolder::maxFileBytes, "a file of settings");
    if (file.problem.empty()) return file.text;
    // A file that is simply absent is the usual first run and stays quiet; only a file present but
    // unusable earns the warning.
    if (!file.absent) warnings << "fusefight: " << path << ": " << file.problem << "; " << instead << "\n";
    return std::nullopt;
}

}  // namespace

ConfigFolder::ConfigFolder()
{
    // SDL's own folder path ends with a separator, which the plain folder + name joins below rely
    // on; when SDL gives none, folder stays empty and every read and keep does nothing.
    char* const prefPath = SDL_GetPrefPath("", "fusefight");
    if (prefPath != nullptr) {
        folder = prefPath;
        // SDL allocated the string, so it is copied into folder first and then freed.
        SDL_free(prefPath);
    }
}

// Names are appended straight onto the path, so it must end with a separator: "cfg/" gives
// "cfg/keys.txt", while "cfg" would give "cfgkeys.txt".
ConfigFolder::ConfigFolder(std::string path) : folder(std::move(path)) {}

const std::string& ConfigFolder::path() const { return folder; }

void ConfigFolder::readBindings(KeyBindings& bindings, std::ostream& warnings) const
{
    if (folder.empty()) return;
    const std::string file = folder + bindingsFile;
    const std::optional<std::string> text = readFileText(file, "the standard keys are used", warnings);
    if (!text) return;
    // applyFile returns one fault text per line it could not use, and these go out capped by
    // sayLineFaults.
    sayLineFaults(bindings.applyFile(*text, file), file, warnings);
}

void ConfigFolder::keepBindings(const KeyBindings& bindings, std::ostream& warnings) const
{
    if (folder.empty()) return;
    // The player's own comment lines stay; a file that could not be read at
    // all has none the game could keep.
    const UserFileReading previous = readUserFile(folder + bindingsFile, maxFileBytes, "a file of settings");
    replace(bindingsFile, bindings.fileText(previous.text), "the keys", warnings);
}

void ConfigFolder::readSettings(Settings& settings, std::ostream& warnings) const
{
    if (folder.empty()) return;
    const std::string file = folder + settingsFile;
    const std::optional<std::string> text = readFileText(file, "the standard settings are used", warnings);
    if (text) sayLineFaults(settings.applyText(*text, file), file, warnings);
}

void ConfigFolder::keepSettings(const Settings& settings, std::ostream& warnings) const
{
    if (!folder.empty()) replace(settingsFile, settings.toText(), "the settings", warnings);
}

void ConfigFolder::sayLineFaults(const std::vector<std::string>& faults, const std::string& file, std::ostream& warnings)
{
    // With 13 faults, the first 10 are printed, then the line says that 3 more were left out.
    for (std::size_t k = 0; k < faults.size() && k < mostLineWarnings; k++) warnings << "fusefight: " << faults[k] << "\n";
    if (faults.size() > mostLineWarnings) {
        warnings << "fusefight: " << file << ": " << faults.size() - mostLineWarnings << " more lines left out\n";
    }
}

void ConfigFolder::replace(const char* name, const std::string& text, const std::string& what,
                           std::ostream& warnings) const
{
    const std::string file = folder + name;
    // An empty result means the new text is in place; anything else is the reason it is not.
    const std::string problem = replaceUserFile(file, text);
    if (!problem.empty()) warnings << "fusefight: cannot keep " << what << " in " << file << ": " << problem << "\n";
}

std::optional<MatchSetup> ConfigFolder::keptMatch(std::ostream& warnings) const
{
    if (folder.empty()) return std::nullopt;
    const std::string file = folder + keptMatchFile;
    const std::string instead = "the standard match is played";
    const std::optional<std::string> text = readFileText(file, instead, warnings);
    if (!text) return std::nullopt;
    std::string problem;
    // The setup is used only when fromText leaves problem empty; otherwise the standard match is
    // played and the reason is given once.
    const MatchSetup setup = MatchSetup::fromText(*text, problem);
    if (problem.empty()) return setup;
    warnings << "fusefight: " << file << ": " << problem << "; " << instead << "\n";
    return std::nullopt;
}

void ConfigFolder::keepMatch(const MatchSetup& setup, std::ostream& warnings) const
{
    // Like the other keep calls, this writes nothing when the system offered no folder.
    if (!folder.empty()) replace(keptMatchFile, setup.toText(), "the chosen match", warnings);
}
