// UserFileTest.cpp -- the files a person hands the game: anything but a
// regular file refused without being waited on or read, a file beyond its
// limit refused before it is read, and what a file holds quoted in messages
// short and harmless to the terminal.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "NamedPipe.h"
#include "ReplayReader.h"
#include "ScratchFolder.h"
#include "UserFile.h"

TEST(UserFileTest, AnythingButARegularFileIsRefusedWithoutWaitingOrReading)
{
    ScratchFolder folder;
    const NamedPipe named(folder.file("pipe.replay"));
    const std::string& pipe = named.getPath();
    const std::string linkToPipe = folder.file("link.replay");
    std::filesystem::create_symlink(pipe, linkToPipe);
    const struct {
        std::string path;
        std::string problem;
    } cases[] = {
        {pipe, "a named pipe, not a replay"},
        {linkToPipe, "a named pipe, not a replay"},
        // Endless: read, it would fill the memory.
        {"/dev/zero", "a character device, not a replay"},
        {folder.file(""), "a folder, not a replay"},
    };
    for (const auto& c : cases) {
        const UserFileReading reading =
            named.withoutWaiting<UserFileReading>([&] { return readUserFile(c.path, Replay::maxBytes, "a replay"); });
        EXPECT_EQ(reading.problem, c.problem) << c.path;
        EXPECT_EQ(reading.text, "") << c.path;
        EXPECT_FALSE(reading.absent) << c.path;
    }
    // The replay reader, as the game and the simulator call it.
    const ReplayReading replay = named.withoutWaiting<ReplayReading>([&] { return ReplayReader::readFile(pipe); });
    EXPECT_EQ(replay.error, pipe + ": a named pipe, not a replay");
    EXPECT_EQ(ReplayReader::readFile("/dev/zero").error, "/dev/zero: a character device, not a replay");
}

TEST(UserFileTest, AFileBeyondItsLimitIsRefusedBeforeItIsRead)
{
    ScratchFolder folder;
    const std::string path = folder.file("keys.txt");
    const std::size_t limit = 1000;
    std::ofstream(path) << std::string(limit, 'k');
    const UserFileReading whole = readUserFile(path, limit, "a file of settings");
    EXPECT_EQ(whole.problem, "");
    EXPECT_EQ(whole.text, std::string(limit, 'k'));

    std::ofstream(path, std::ios::app) << "k";
    const UserFileReading over = readUserFile(path, limit, "a file of settings");
    EXPECT_EQ(over.problem, "1001 bytes, more than a file of settings can hold (1000)");
    EXPECT_EQ(over.text, "");

    // Two hundred megabytes on one line, taking no room on the disk.
    std::filesystem::resize_file(path, 200ull << 20);
    EXPECT_EQ(readUserFile(path, limit, "a file of settings").problem,
              "209715200 bytes, more than a file of settings can hold (1000)");
}

TEST(UserFileTest, OnlyAMissingFileIsAbsent)
{
    ScratchFolder folder;
    const UserFileReading missing = readUserFile(folder.file("keys.txt"), 1000, "a file of settings");
    EXPECT_TRUE(missing.absent);
    EXPECT_EQ(missing.problem, "cannot be opened (No such file or directory)");

    const std::string dangling = folder.file("dangling.txt");
    std::filesystem::create_symlink(folder.file("nowhere.txt"), dangling);
    EXPECT_TRUE(readUserFile(dangling, 1000, "a file of settings").absent);

    // Something stands there, but cannot be read as a file.
    std::ofstream(folder.file("keys.txt")) << "1 bomb Space\n";
    const UserFileReading inFile = readUserFile(folder.file("keys.txt/match.txt"), 1000, "a file of settings");
    EXPECT_FALSE(inFile.absent);
    EXPECT_EQ(inFile.problem, "cannot be opened (Not a directory)");
}

TEST(UserFileTest, QuotedTextIsShortAndCannotReachTheTerminal)
{
    const std::string sixty(longestQuotedText, 'a');
    const struct {
        std::string text;
        std::string quoted;
    } cases[] = {
        {"Right Shift", "'Right Shift'"},
        {"", "''"},
        // Clear the screen, retitle the window, ring the bell.
        {"\x1b[2J\x1b]0;owned\x07", "'\\x1b[2J\\x1b]0;owned\\x07'"},
        {"tab\there\r\n\x7f", "'tab\\x09here\\x0d\\x0a\\x7f'"},
        // Letters of other scripts are text; a lone or cut byte, an overlong
        // or a surrogate form, the eight-bit control sequence introducer and
        // the mark that reverses the line are not.
        {"\xc3\x84rger \xe2\x82\xac \xf0\x9f\x92\xa3", "'\xc3\x84rger \xe2\x82\xac \xf0\x9f\x92\xa3'"},
        {"\xff\xc3", "'\\xff\\xc3'"},
        {"\xc0\xaf\xed\xa0\x80", "'\\xc0\\xaf\\xed\\xa0\\x80'"},
        {"\xc2\x9b" "31m", "'\\xc2\\x9b31m'"},
        {"\xe2\x80\xae" "drow", "'\\xe2\\x80\\xaedrow'"},
        {sixty, "'" + sixty + "'"},
        {sixty + "b", "'" + sixty + "...'"},
        {std::string(1 << 20, '\0'), "'" + [] {
             std::string zeros;
             for (std::size_t k = 0; k < longestQuotedText; k++) zeros += "\\x00";
             return zeros;
         }() + "...'"},
    };
    for (const auto& c : cases) EXPECT_EQ(quotedText(c.text), c.quoted) << c.quoted;
}
