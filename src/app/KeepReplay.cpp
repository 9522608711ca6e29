// KeepReplay.cpp -- a kept replay's name, or the reason there is none.
#include "KeepReplay.h"

#include <ctime>
#include <filesystem>

#include "ReplayCatalogue.h"

std::string keepThisReplay(const MatchRecorder& recording, const ConfigFolder& folder)
{
    const KeptReplay kept = ReplayCatalogue(folder.path()).keep(recording, std::time(nullptr));
    if (!kept.error.empty()) return "Not kept: " + kept.error;
    return "Kept as " + std::filesystem::path(kept.path).filename().string();
}
