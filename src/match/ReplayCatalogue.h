// ReplayCatalogue.h -- the replays in the player's folder: the last match,
// written whenever a match ends, and every match the player chose to keep,
// each under replays/ with its date and scores in its name.
#ifndef FUSEFIGHT_REPLAY_CATALOGUE_H
#define FUSEFIGHT_REPLAY_CATALOGUE_H

#include <ctime>
#include <string>
#include <vector>

#include "MatchRecorder.h"
#include "ReplayReader.h"

// One replay of the catalogue, as a list shows it.
struct ReplayEntry {
    std::string path;
    std::string fileName;
    bool lastMatch = false;
    // When it was kept: the date in a kept replay's name, else when the file
    // was last written (the format holds no date).
    std::time_t date = 0;
    // Its seats, length and scores; an error when it is no replay this build
    // can play.
    ReplayOutline outline;

    bool isReadable() const;
};

// Where a replay was kept, or why it could not be.
struct KeptReplay {
    std::string path;
    std::string error;
};

class ReplayCatalogue {
public:
    // The match played last, replaced at each match's end.
    static constexpr const char* lastMatchFile = "last-match.replay";
    // The folder of the replays the player kept.
    static constexpr const char* keptFolder = "replays";
    static constexpr const char* replayExtension = ".replay";
    // Replays kept within one second with the same scores: the second one
    // is named with _2, and so on.
    static constexpr int mostKeptAlike = 100;

    // The player's folder, ending with a separator; empty when the system
    // offers none, which leaves the catalogue empty.
    explicit ReplayCatalogue(std::string userFolder);

    // Empty when there is no user folder.
    std::string lastMatchPath() const;
    std::string keptFolderPath() const;

    // The last match first, if there is one; then every kept replay, newest
    // first. Files that are no replays this build can play are listed with
    // their error; only the ends of each file are read.
    std::vector<ReplayEntry> list() const;

    // Writes the match recorded so far under replays/ (made if need be),
    // named after when and the scores, atomically and never over another
    // file.
    KeptReplay keep(const MatchRecorder& recording, std::time_t when) const;

private:
    ReplayEntry entryFor(const std::string& path, const std::string& fileName) const;

    std::string folder;
};

// A kept replay's name: the local date and time, the scores, and for the
// copy-th of the same second and scores (from 2) the copy: only digits,
// letters, '-', '_' and '.', which every file system takes.
// "2026-12-17_01-20-34_5-0-10-0.replay", "2026-12-17_01-20-34_5-0-10-0_2.replay".
std::string keptReplayName(std::time_t when, const std::vector<int>& scores, int copy = 1);
// The date a kept replay's name begins with; false for any other name.
bool keptReplayDate(const std::string& fileName, std::time_t& date);

// One replay as a list shows it, in a line: "Last match 2026-12-17 01:20,
// 12:34 (37700 turns), 1 person, 3 computers, scores 15 5 0 10"; a file that
// is no replay this build can play says so.
std::string replayEntryText(const ReplayEntry& entry);
// Who sat at a replay's seats: "1 person, 3 computers", "4 computers".
std::string seatsText(const ReplayOutline& outline);

// A length of play as the clock shows it: "0:07", "12:34", "1:02:03".
std::string playTimeText(long long turns);
// A date as a list shows it, in local time: "2026-12-17 01:20".
std::string dateText(std::time_t date);

#endif
