// ConfigFolder.cpp -- reading and writing the player's files.
#include "ConfigFolder.h"

#include <SDL.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

// The whole file, or nothing when there is none to read.
std::optional<std::string> readWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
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
    const std::optional<std::string> text = readWhole(file);
    if (!text) return;
    for (const std::string& warning : bindings.applyFile(*text, file)) warnings << "fusefight: " << warning << "\n";
}

std::optional<MatchSetup> ConfigFolder::keptMatch(std::ostream& warnings) const
{
    if (folder.empty()) return std::nullopt;
    const std::string file = folder + keptMatchFile;
    const std::optional<std::string> text = readWhole(file);
    if (!text) return std::nullopt;
    std::string problem;
    const MatchSetup setup = MatchSetup::fromText(*text, problem);
    if (problem.empty()) return setup;
    warnings << "fusefight: " << file << ": " << problem << "; the standard match is played\n";
    return std::nullopt;
}

void ConfigFolder::keepMatch(const MatchSetup& setup, std::ostream& warnings) const
{
    if (folder.empty()) return;
    // Written aside and then put in place, so that a run cut short leaves
    // the old choice whole rather than half a new one.
    const std::string file = folder + keptMatchFile;
    const std::string aside = file + ".new";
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
