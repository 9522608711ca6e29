// ReplayCatalogue.cpp -- listing the player's replays by their ends, and
// keeping one under a name of its own.
#include "ReplayCatalogue.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "Arena.h"
#include "MatchScores.h"

namespace {

// The date and time at the head of a kept replay's name.
constexpr const char* nameDateFormat = "%04d-%02d-%02d_%02d-%02d-%02d";
// The length of a name's date head as nameDateFormat writes it: four digits of year, five
// two-digit fields, four '-' and one '_', so 4 + 10 + 5 = 19; keptReplayDate reads exactly this
// many characters.
constexpr std::size_t nameDateLength = 19;

// A count with its noun in the right number: counted(1, "person", "people") gives "1 person",
// while 0 and 3 take the plural.
std::string counted(std::size_t n, const char* one, const char* many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

bool endsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The file's last write time, or 0 when stat fails, which newerFirst places after every file with
// a later date.
std::time_t modificationTime(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? status.st_mtime : 0;
}

// Newest first; within one second, the copy kept last first.
bool newerFirst(const ReplayEntry& a, const ReplayEntry& b)
{
    // Copies kept within one second share their date, and a copy suffix makes a name longer, so
    // the longer name comes first: "_2" before none, and "_10" before "_9", which plain string
    // order would reverse. Names of equal length fall back to reverse string order.
    if (a.date != b.date) return a.date > b.date;
    if (a.fileName.size() != b.fileName.size()) return a.fileName.size() > b.fileName.size();
    return a.fileName > b.fileName;
}

}  // namespace

bool ReplayEntry::isReadable() const { return outline.error.empty(); }

ReplayCatalogue::ReplayCatalogue(std::string userFolder) : folder(std::move(userFolder)) {}

// folder ends with a separator, so plain concatenation gives the path; an empty folder stays
// empty.
std::string ReplayCatalogue::lastMatchPath() const { return folder.empty() ? folder : folder + lastMatchFile; }

std::string ReplayCatalogue::keptFolderPath() const
{
    return folder.empty() ? folder : (std::filesystem::path(folder) / keptFolder).string();
}

std::vector<ReplayEntry> ReplayCatalogue::list() const
{
    std::vector<ReplayEntry> entries;
    if (folder.empty()) return entries;
    std::error_code failure;
    // symlink_status counts even a link that points nowhere as present, so it is listed rather
    // than skipped; the error_code overload records a failure instead of throwing.
    if (std::filesystem::exists(std::filesystem::symlink_status(lastMatchPath(), failure))) {
        entries.push_back(entryFor(lastMatchPath(), lastMatchFile));
        entries.back().lastMatch = true;
    }
    std::vector<ReplayEntry> kept;
    // The error_code overloads never throw: a missing replays folder, or a failure part way
    // through, ends the loop and keeps what was read so far.
    for (std::filesystem::directory_iterator entry(keptFolderPath(), failure), end; !failure && entry != end;
         entry.increment(failure)) {
        const std::string name = entry->path().filename().string();
        // Files aside of a save under way, or left by one cut short, are no
        // replays yet.
        if (name.empty() || name[0] == '.' || !endsWith(name, replayExtension)) continue;
        kept.push_back(entryFor(entry->path().string(), name));
    }
    // Only the kept replays are sorted, so the last match stays at the front whatever its date.
    std::sort(kept.begin(), kept.end(), newerFirst);
    entries.insert(entries.end(), kept.begin(), kept.end());
    return entries;
}

ReplayEntry ReplayCatalogue::entryFor(const std::string& path, const std::string& fileName) const
{
    ReplayEntry entry;
    entry.path = path;
    entry.fileName = fileName;
    // A name that does not begin with a date that parses, such as last-match.replay, takes the
    // file's modification time instead.
    if (!keptReplayDate(fileName, entry.date)) entry.date = modificationTime(path);
    entry.outline = ReplayReader::readOutline(path);
    return entry;
}

KeptReplay ReplayCatalogue::keep(const MatchRecorder& recording, std::time_t when) const
{
    KeptReplay kept;
    if (folder.empty()) {
        kept.error = "the system offers no folder to keep replays in";
        return kept;
    }
    std::error_code failure;
    // This succeeds when the folder already exists; failure is set only when the folder cannot be
    // made.
    std::filesystem::create_directories(keptFolderPath(), failure);
    if (failure) {
        kept.error = "cannot make the folder " + keptFolderPath() + " (" + failure.message() + ")";
        return kept;
    }
    std::vector<std::string> names;
    const std::vector<int>& scores = recording.getReplay().getFinalScores();
    // One candidate name per copy, from the plain name (copy 1) to the one ending in _100;
    // saveUnderFreeName gets them all, and kept.path and kept.error hold what it reports.
    for (int copy = 1; copy <= mostKeptAlike; copy++) {
        names.push_back((std::filesystem::path(keptFolderPath()) / keptReplayName(when, scores, copy)).string());
    }
    kept.path = recording.saveUnderFreeName(names, kept.error);
    return kept;
}

std::string keptReplayName(std::time_t when, const std::vector<int>& scores, int copy)
{
    std::tm local {};
    localtime_r(&when, &local);
    char date[80];
    std::snprintf(date, sizeof date, nameDateFormat, local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                  local.tm_hour, local.tm_min, local.tm_sec);
    std::string name = date;
    name += "_";
    // Scores are joined by '-', with none before the first: {5, 0, 10, 0} gives "5-0-10-0".
    for (std::size_t k = 0; k < scores.size(); k++) name += (k == 0 ? "" : "-") + std::to_string(scores[k]);
    // Copy 1 carries no suffix, so the first replay kept in a second has the plain name.
    if (copy > 1) name += "_" + std::to_string(copy);
    return name + ReplayCatalogue::replayExtension;
}

bool keptReplayDate(const std::string& fileName, std::time_t& date)
{
    if (fileName.size() < nameDateLength) return false;
    std::tm local {};
    int consumed = 0;
    const std::string head = fileName.substr(0, nameDateLength);
    // %n stores how many characters were read, and requiring all 19 refuses heads that scan but
    // come up short: "2026-1-17_01-20-34" uses only 18, leaving the 19th unread.
    if (std::sscanf(head.c_str(), "%4d-%2d-%2d_%2d-%2d-%2d%n", &local.tm_year, &local.tm_mon, &local.tm_mday,
                    &local.tm_hour, &local.tm_min, &local.tm_sec, &consumed) != 6 ||
        consumed != static_cast<int>(nameDateLength)) {
        return false;
    }
    // tm counts years from 1900 and months from 0, while the name holds them as written.
    local.tm_year -= 1900;
    local.tm_mon -= 1;
    // The clock's own: summer time or not, as it was on that date.
    local.tm_isdst = -1;
    // mktime reads the fields as local time, matching the localtime_r in keptReplayName, and
    // returns -1 for a date it cannot represent.
    const std::time_t parsed = std::mktime(&local);
    if (parsed == static_cast<std::time_t>(-1)) return false;
    date = parsed;
    return true;
}

std::string replayEntryText(const ReplayEntry& entry)
{
    const std::string when = (entry.lastMatch ? "Last match " : "") + dateText(entry.date);
    // An unplayable file shows its name in place of its length, seats and scores, since its
    // outline holds only the error.
    if (!entry.isReadable()) return when + ", " + entry.fileName + ": cannot be played";
    const ReplayOutline& outline = entry.outline;
    return when + ", " + playTimeText(outline.turns) + " (" + std::to_string(outline.turns) + " turns), " +
           seatsText(outline) + ", scores " + scoresText(outline.scores);
}

std::string seatsText(const ReplayOutline& outline)
{
    const std::size_t people = static_cast<std::size_t>(outline.humans);
    const std::size_t computers = outline.computerLevels.size();
    const std::string computerText = counted(computers, "computer", "computers");
    // With no people only the computers are named, so "0 computers" results when both counts are
    // zero.
    if (people == 0) return computerText;
    const std::string peopleText = counted(people, "person", "people");
    return computers == 0 ? peopleText : peopleText + ", " + computerText;
}

std::string playTimeText(long long turns)
{
    // Only whole seconds are shown, truncated, and below an hour the minutes are not padded: 754
    // seconds give "12:34", 3723 give "1:02:03".
    const long long seconds = turns / turnsPerSecond;
    char text[32];
    if (seconds >= 3600) {
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    } else {
        std::snprintf(text, sizeof text, "%lld:%02lld", seconds / 60, seconds % 60);
    }
    return text;
}

std::string dateText(std::time_t date)
{
    std::tm local {};
    localtime_r(&date, &local);
    char text[32];
    // Precision is to the minute, in local time; 32 bytes leave room for the 16 characters
    // written.
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}
