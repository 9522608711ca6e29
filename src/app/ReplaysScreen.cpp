// ReplaysScreen.cpp -- the replays listed, and a replay read as it is chosen.
#include "ReplaysScreen.h"

#include <utility>

#include "ReplayReader.h"

namespace {

// Why a replay cannot be played, naming its file by its name alone: the
// player's folder is the same for every one of them.
std::string unplayableNote(const ReplayEntry& entry, const std::string& error)
{
    const bool namesPath = error.compare(0, entry.path.size(), entry.path) == 0;
    return namesPath ? entry.fileName + error.substr(entry.path.size()) : error;
}

}  // namespace

std::unique_ptr<Menu> replaysScreen(const std::vector<ReplayEntry>& entries, WatchReplay watch,
                                    std::function<void()> back)
{
    auto screen = std::make_unique<Menu>("Replays");
    if (entries.empty()) {
        screen->setLines({{"No replays yet: every match is kept here as the last match when it ends, and "
                           "\"Keep this replay\" on the pause menu keeps one for good.",
                           ""}});
    } else {
        screen->setLines({{"In a replay: P pauses, Left and Right go ten seconds back or on, Tab held hurries it, "
                           "Escape comes back to the main menu.",
                           ""}});
    }
    // The item lives in the screen, and so does the pointer it keeps.
    Menu* const shown = screen.get();
    for (const ReplayEntry& entry : entries) {
        if (!entry.isReadable()) {
            screen->addChoice(replayEntryText(entry),
                              [shown, entry] { shown->setNote(unplayableNote(entry, entry.outline.error)); });
            continue;
        }
        // Read whole only now: the list reads the files' ends, and a file
        // damaged between them is refused here, as --replay refuses it.
        screen->addChoice(replayEntryText(entry), [shown, entry, watch] {
            ReplayReading read = ReplayReader::readFile(entry.path);
            if (!read.error.empty()) {
                shown->setNote(unplayableNote(entry, read.error));
                return;
            }
            watch(entry.path, std::move(read.replay));
        });
    }
    screen->addChoice("Back", std::move(back));
    return screen;
}
