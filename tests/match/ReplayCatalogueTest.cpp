// ReplayCatalogueTest.cpp -- the player's replays listed by their ends (the
// last match first, kept ones newest first, files that are no replays said
// to be so), and a match kept under a name of its date and scores, whole and
// never over another.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Match.h"
#include "ReplayCatalogue.h"
#include "ReplayReader.h"
#include "ScratchFolder.h"
#include "ScriptedMatch.h"

namespace {

// 2026-01-15 10:20:30 in the machine's own time, far from a change of summer
// time.
std::time_t aWinterMorning()
{
    std::tm local {};
    local.tm_year = 2026 - 1900;
    local.tm_mon = 0;
    local.tm_mday = 15;
    local.tm_hour = 10;
    local.tm_min = 20;
    local.tm_sec = 30;
    // -1 lets mktime decide whether summer time applies; months count from 0 and years from 1900.
    local.tm_isdst = -1;
    return std::mktime(&local);
}

// A match of one person and three computer combatants, recorded as the
// window's match loop records it.
Match playedMatch(long long turns, unsigned int seed = 4)
{
    Match match(1, std::vector<ComputerLevel>(3, ComputerLevel::classic), seed);
    for (long long turn = 0; turn < turns; turn++) {
        // A finished game is followed by the next one before the turn is played, so turns run on
        // across games up to the count asked for.
        if (match.isGameOver()) match.layOutNextGame();
        match.playTurn(scriptedCommands(1, turn));
    }
    return match;
}

void writeFile(const std::string& path, const std::string& text)
{
    // Binary mode writes the text byte for byte, with no translation of line ends.
    std::ofstream out(path, std::ios::binary);
    out << text;
}

std::vector<std::string> namesOf(const std::vector<ReplayEntry>& entries)
{
    std::vector<std::string> names;
    for (const ReplayEntry& entry : entries) names.push_back(entry.fileName);
    return names;
}

}  // namespace

TEST(KeptReplayName, SaysTheDateAndScoresInCharactersEveryFileSystemTakes)
{
    const std::time_t when = aWinterMorning();
    const struct {
        std::vector<int> scores;
        int copy;
        const char* name;
    } cases[] = {
        {{5, 0, 10, 0}, 1, "2026-01-15_10-20-30_5-0-10-0.replay"},
        {{5, 0, 10, 0}, 2, "2026-01-15_10-20-30_5-0-10-0_2.replay"},
        {{0, 125}, 1, "2026-01-15_10-20-30_0-125.replay"},
        {{0, 0, 0}, 37, "2026-01-15_10-20-30_0-0-0_37.replay"},
    };
    for (const auto& c : cases) {
        // The date and time use dashes, the seats' scores are joined by dashes, and a copy number
        // above 1 is added after an underscore; keptReplayDate reads the same moment back out of
        // the name.
        const std::string name = keptReplayName(when, c.scores, c.copy);
        EXPECT_EQ(name, c.name);
        std::time_t date = 0;
        EXPECT_TRUE(keptReplayDate(name, date)) << name;
        EXPECT_EQ(date, when) << name;
    }
    // Names without the full date and time at their very start are refused, and so is the empty
    // name.
    for (const char* other : {"last-match.replay", "2026-01-15.replay", "notes-2026-01-15_10-20-30.replay", ""}) {
        std::time_t date = 0;
        EXPECT_FALSE(keptReplayDate(other, date)) << other;
    }
}

TEST(PlayTime, ReadsAsTheClockDoes)
{
    const struct {
        long long turns;
        const char* text;
    } cases[] = {{0, "0:00"}, {49, "0:00"}, {350, "0:07"}, {37700, "12:34"}, {186150, "1:02:03"}};
    for (const auto& c : cases) EXPECT_EQ(playTimeText(c.turns), c.text) << c.turns;
}

TEST(ReplayCatalogue, KeepsAMatchWholeUnderItsDateAndScoresAndASecondOneBesideIt)
{
    ScratchFolder folder;
    const ReplayCatalogue catalogue(folder.file(""));
    const Match match = playedMatch(1000);
    const std::time_t when = aWinterMorning();
    const KeptReplay first = catalogue.keep(*match.recording(), when);
    // Keeping the same match at the same moment again must not overwrite the first file, so the
    // second gets the copy number 2.
    const KeptReplay second = catalogue.keep(*match.recording(), when);
    ASSERT_EQ(first.error, "");
    ASSERT_EQ(second.error, "");
    const std::string scores = "0-0-5-0";
    ASSERT_EQ(match.scores(), (std::vector<int>{0, 0, 5, 0})) << "the scripted match's first game";
    EXPECT_EQ(first.path, folder.file("replays/2026-01-15_10-20-30_" + scores + ".replay"));
    EXPECT_EQ(second.path, folder.file("replays/2026-01-15_10-20-30_" + scores + "_2.replay"));
    for (const std::string& path : {first.path, second.path}) {
        const ReplayReading read = ReplayReader::readFile(path);
        EXPECT_EQ(read.error, "");
        EXPECT_EQ(read.replay.toText(), match.recording()->getReplay().toText());
    }
    // Nothing aside is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(catalogue.keptFolderPath()),
                            std::filesystem::directory_iterator()),
              2);
}

TEST(ReplayCatalogue, SaysWhyAMatchCannotBeKept)
{
    ScratchFolder folder;
    const Match match = playedMatch(10);
    // A catalogue with an empty folder path must refuse to keep with an error.
    EXPECT_NE(ReplayCatalogue("").keep(*match.recording(), aWinterMorning()).error, "");
    // Something else bears the folder's name.
    writeFile(folder.file("replays"), "not a folder");
    // The replays folder cannot be made where a file already has its name; the error must name
    // that path and no path is given back.
    const KeptReplay kept = ReplayCatalogue(folder.file("")).keep(*match.recording(), aWinterMorning());
    EXPECT_EQ(kept.path, "");
    EXPECT_NE(kept.error.find(folder.file("replays")), std::string::npos) << kept.error;
}

TEST(ReplayCatalogue, ListsTheLastMatchFirstThenKeptOnesNewestFirstAndSaysWhichAreNoReplays)
{
    ScratchFolder folder;
    const ReplayCatalogue catalogue(folder.file(""));
    EXPECT_TRUE(catalogue.list().empty()) << "an empty folder";

    const Match longer = playedMatch(1000);
    const Match shorter = playedMatch(120, 9);
    ASSERT_EQ(longer.recording()->save(catalogue.lastMatchPath()), "");
    const std::time_t morning = aWinterMorning();
    ASSERT_EQ(catalogue.keep(*shorter.recording(), morning).error, "");
    // The longer match is kept twice at one minute past, giving a copy numbered 2; the shorter
    // one, from another seed, is kept at the morning itself with its own scores.
    ASSERT_EQ(catalogue.keep(*longer.recording(), morning + 60).error, "");
    ASSERT_EQ(catalogue.keep(*longer.recording(), morning + 60).error, "");
    const std::string kept = catalogue.keptFolderPath() + "/";
    // A file named as a kept replay but cut short: dated by its name at 10:21:00, between the two
    // kept moments, and listed though unreadable.
    writeFile(kept + "2026-01-15_10-21-00_cut.replay", "fusefight-replay 3\nseed 4\nhumans 1\n");
    // Neither this file nor the unfinished save is listed.
    writeFile(kept + "notes.txt", "not listed");
    writeFile(kept + "keeping.part99999", "a save under way");
    // Named otherwise than a kept replay: dated by its last change, the
    // oldest.
    std::filesystem::create_directory(kept + "a-folder.replay");
    struct timespec times[2] = {{morning - 3600, 0}, {morning - 3600, 0}};
    // Sets both the access and modification times of the folder an hour before the morning, making
    // it the oldest entry.
    ASSERT_EQ(::utimensat(AT_FDCWD, (kept + "a-folder.replay").c_str(), times, 0), 0);

    const std::vector<ReplayEntry> entries = catalogue.list();
    // The last match comes first; the rest are ordered newest first, the copy numbered 2 before
    // the plain name of the same moment.
    EXPECT_EQ(namesOf(entries), (std::vector<std::string>{
                                    "last-match.replay",
                                    "2026-01-15_10-21-30_0-0-5-0_2.replay",
                                    "2026-01-15_10-21-30_0-0-5-0.replay",
                                    "2026-01-15_10-21-00_cut.replay",
                                    "2026-01-15_10-20-30_0-0-0-0.replay",
                                    "a-folder.replay",
                                }));
    ASSERT_EQ(entries.size(), 6u);
    EXPECT_TRUE(entries[0].lastMatch);
    EXPECT_FALSE(entries[1].lastMatch);
    const struct {
        std::size_t entry;
        long long turns;
        std::vector<int> scores;
    } readable[] = {{0, 1000, {0, 0, 5, 0}}, {1, 1000, {0, 0, 5, 0}}, {4, 120, {0, 0, 0, 0}}};
    for (const auto& r : readable) {
        const ReplayEntry& entry = entries[r.entry];
        EXPECT_TRUE(entry.isReadable()) << entry.outline.error;
        EXPECT_EQ(entry.outline.humans, 1) << entry.fileName;
        EXPECT_EQ(entry.outline.computerLevels, std::vector<std::string>(3, "classic")) << entry.fileName;
        EXPECT_EQ(entry.outline.turns, r.turns) << entry.fileName;
        EXPECT_EQ(entry.outline.scores, r.scores) << entry.fileName;
    }
    EXPECT_EQ(entries[1].date, morning + 60);
    EXPECT_EQ(entries[4].date, morning);
    EXPECT_NE(entries[0].date, 0) << "the last match is dated by its file";
    EXPECT_FALSE(entries[3].isReadable());
    EXPECT_NE(entries[3].outline.error.find("stops here"), std::string::npos) << entries[3].outline.error;
    EXPECT_FALSE(entries[5].isReadable());
    EXPECT_NE(entries[5].outline.error.find("a folder"), std::string::npos) << entries[5].outline.error;

    // The lines a list shows.
    EXPECT_EQ(replayEntryText(entries[1]),
              "2026-01-15 10:21, 0:20 (1000 turns), 1 person, 3 computers, scores 0 0 5 0");
    EXPECT_EQ(replayEntryText(entries[0]).rfind("Last match ", 0), 0u) << replayEntryText(entries[0]);
    // An unreadable entry shows its date and file name instead of its figures.
    EXPECT_EQ(replayEntryText(entries[3]), "2026-01-15 10:21, 2026-01-15_10-21-00_cut.replay: cannot be played");
}

TEST(ReplayEntryText, NamesThePeopleAndTheComputers)
{
    const struct {
        int humans;
        std::size_t computers;
        const char* text;
    } cases[] = {{0, 4, "4 computers"}, {1, 3, "1 person, 3 computers"}, {2, 1, "2 people, 1 computer"},
                 {4, 0, "4 people"}};
    for (const auto& c : cases) {
        ReplayOutline outline;
        outline.humans = c.humans;
        outline.computerLevels.assign(c.computers, "classic");
        EXPECT_EQ(seatsText(outline), c.text);
    }
}

TEST(ReplayCatalogue, ListsHundredsOfReplays)
{
    ScratchFolder folder;
    const ReplayCatalogue catalogue(folder.file(""));
    const Match match = playedMatch(300);
    const std::string text = match.recording()->getReplay().toText();
    std::filesystem::create_directory(catalogue.keptFolderPath());
    for (int k = 0; k < 300; k++) {
        // The names differ by one second each, so none clashes; the list must order all 300 by the
        // dates in their names, newest first.
        writeFile(catalogue.keptFolderPath() + "/" + keptReplayName(aWinterMorning() + k, match.scores()), text);
    }
    const std::vector<ReplayEntry> entries = catalogue.list();
    ASSERT_EQ(entries.size(), 300u);
    EXPECT_EQ(entries.front().date, aWinterMorning() + 299);
    EXPECT_EQ(entries.back().date, aWinterMorning());
    for (const ReplayEntry& entry : entries) EXPECT_TRUE(entry.isReadable()) << entry.outline.error;
}

// The outline reads the first lines and the check line strictly, and only
// them: a damaged middle shows when the replay is played.
TEST(ReplayOutline, RefusesWhatIsNoReplayFromItsEnds)
{
    ScratchFolder folder;
    const std::string whole = playedMatch(200).recording()->getReplay().toText();
    const std::string path = folder.file("match.replay");
    const struct {
        std::string text;
        const char* error;
    } cases[] = {
        {"", "empty, not a replay"},
        {"hello\n", ":1: not a replay"},
        {"fusefight-replay 9\n" + whole.substr(whole.find('\n') + 1), ":1: replay format version 9"},
        {whole.substr(0, whole.size() - 1), "the last line is cut short"},
        {whole.substr(0, whole.rfind("check")), "stops before its check line"},
        {whole.substr(0, whole.rfind(' ') + 1) + "nodigest\n", "the check line: the board's digest"},
        {whole.substr(0, whole.rfind("check")) + "check turns 200 scores 0 0 0\n", "the check line: the check line reads"},
        {whole.substr(0, 40), "stops here"},
        {std::string(Replay::maxLineBytes + 300, 'x'), "line longer than"},
    };
    for (const auto& c : cases) {
        writeFile(path, c.text);
        const ReplayOutline outline = ReplayReader::readOutline(path);
        EXPECT_NE(outline.error.find(c.error), std::string::npos) << "expected '" << c.error << "', got '"
                                                                  << outline.error << "'";
        // Every error starts with the path of the file read.
        EXPECT_EQ(outline.error.rfind(path, 0), 0u) << outline.error;
    }
    // An edited run between the ends: listed, refused once played.
    std::string edited = whole;
    // firstRun is where the line after the computers line begins; the x goes in just before that
    // line's newline, damaging the first run line.
    const std::size_t firstRun = edited.find('\n', edited.find("computers")) + 1;
    edited.insert(edited.find('\n', firstRun), "x");
    writeFile(path, edited);
    EXPECT_EQ(ReplayReader::readOutline(path).error, "");
    EXPECT_NE(ReplayReader::readFile(path).error, "");
}
