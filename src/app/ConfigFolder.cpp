// ConfigFolder.cpp -- reading and writing the player's files.
#include "ConfigFolder.h"

#include <SDL.h>

#include <cstdio>
#include <fstream>

#include "UserFile.h"

namespace {

// The whole file; nothing when there is none, or when it cannot be used,
// which the warning says once, with what the game does instead.
std::optional<std::string> readSettings(const std::string& path, const std::string& instead, std::ostream& warnings)
{
    const UserFileReading file = readUserFile(path, ConfigFolder::maxFileBytes, "a file of settings");
    if (file.problem.empty()) return file.text;
    if (!file.absent) warnings << "fusefight: " << path << ": " << file.problem << "; " << instead << "\n";
    return std::nullopt;
}

}  // namespace

ConfigFolder::ConfigFolder()
{
    char* const prefPath = SDL_GetPrefPath("", "fusefight");
    if (prefPath != nullptr) {
        folder = prefPath;
        SDL_free(prefPath);
    }
}

ConfigFolder::ConfigFolder(std::string path) : folder(std::move(path)) {}

const std::string& ConfigFolder::path() const { return folder; }

void ConfigFolder::readBindings(KeyBindings& bindings, std::ostream& warnings) const
{
    if (folder.empty()) return;
    const std::string file = folder + bindingsFile;
    const std::optional<std::string> text = readSettings(file, "the standard keys are used", warnings);
    if (!text) return;
    const std::vector<std::string> faults = bindings.applyFile(*text, file);
    for (std::size_t k = 0; k < faults.size() && k < mostLineWarnings; k++) warnings << "fusefight: " << faults[k] << "\n";
    if (faults.size() > mostLineWarnings) {
        warnings << "fusefight: " << file << ": " << faults.size() - mostLineWarnings << " more lines left out\n";
    }
}

std::optional<MatchSetup> ConfigFolder::keptMatch(std::ostream& warnings) const
{
    if (folder.empty()) return std::nullopt;
    const std::string file = folder + keptMatchFile;
    const std::string instead = "the standard match is played";
    const std::optional<std::string> text = readSettings(file, instead, warnings);
    if (!text) return std::nullopt;
    std::string problem;
    const MatchSetup setup = MatchSetup::fromText(*text, problem);
    if (problem.empty()) return setup;
    warnings << "fusefight: " << file << ": " << problem << "; " << instead << "\n";
    return std::nullopt;
}

void ConfigFolder::keepMatch(const MatchSetup& setup, std::ostream& warnings) const
{
    if (folder.empty()) return;
    // Written aside and then put in place, so that a run cut short leaves
    // the old choice whole rather than half a new one.
    const std::string file = folder + keptMatchFile;
    const std::string aside = file + ".new";
    // Whatever stands in the way aside (a named pipe would hold the writing
    // up until someone read it) goes first.
    std::remove(aside.c_str());
    {
        std::ofstream out(aside, std::ios::binary | std::ios::trunc);
        out << setup.toText();
        out.close();
        if (out) {
            if (std::rename(aside.c_str(), file.c_str()) == 0) return;
        }
    }
    std::remove(aside.c_str());
    warnings << "fusefight: cannot keep the chosen match in " << file << "\n";
}
