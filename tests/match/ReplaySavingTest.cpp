// ReplaySavingTest.cpp -- where a replay may go: never over a device, a
// named pipe or a folder, which are refused before the match and at the save
// and left as they were; and the files aside that saves cut short left
// behind are cleared at the next save, and nobody else's.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "MatchRecorder.h"
#include "ReplayReader.h"
#include "ScratchFolder.h"
#include "ScriptedMatch.h"

namespace {

MatchRecorder recordedMatch()
{
    Board board(1, 3, 42);
    MatchRecorder recorder(board, {});
    for (int turn = 0; turn < 30; turn++) {
        const std::vector<Command> commands = scriptedCommands(1, turn);
        handOverCommands(commands, board);
        board.oneTurn();
        recorder.recordTurn(commands, board);
    }
    return recorder;
}

// What stands at a path, without following a link.
struct Standing {
    mode_t mode = 0;
    dev_t device = 0;
    ino_t node = 0;
    bool operator==(const Standing& other) const
    {
        return mode == other.mode && device == other.device && node == other.node;
    }
};

Standing standingAt(const std::string& path)
{
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) return {};
    return {status.st_mode, status.st_rdev, status.st_ino};
}

// Both the check before the match and the save refuse path, naming what it
// is, and leave it and its folder as they were.
void expectRefusedAndLeftAlone(const ScratchFolder& folder, const std::string& path, const std::string& kind)
{
    SCOPED_TRACE(path);
    const Standing before = standingAt(path);
    const int entries = folder.entries();
    const std::string refusal = path + " is " + kind + ", not a file to keep a replay in";
    EXPECT_EQ(MatchRecorder::destinationProblem(path), refusal);
    EXPECT_EQ(recordedMatch().save(path), refusal);
    EXPECT_TRUE(standingAt(path) == before);
    EXPECT_EQ(folder.entries(), entries) << "nothing is left beside it";
}

// The number of a process that has ended.
pid_t endedProcess()
{
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

}  // namespace

TEST(ReplaySavingTest, ANamedPipeOrAFolderIsNoPlaceForAReplay)
{
    ScratchFolder folder;
    const std::string pipe = folder.file("pipe.replay");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string linkToPipe = folder.file("link.replay");
    std::filesystem::create_symlink(pipe, linkToPipe);
    const std::string inner = folder.file("folder.replay");
    std::filesystem::create_directories(inner);
    std::ofstream(inner + "/kept.txt") << "kept\n";

    expectRefusedAndLeftAlone(folder, pipe, "a named pipe");
    expectRefusedAndLeftAlone(folder, linkToPipe, "a named pipe");
    expectRefusedAndLeftAlone(folder, inner, "a folder");
    EXPECT_TRUE(std::filesystem::exists(inner + "/kept.txt"));

    // A replay in place of a replay, as ever.
    const std::string earlier = folder.file("earlier.replay");
    std::ofstream(earlier) << "the previous match\n";
    EXPECT_EQ(MatchRecorder::destinationProblem(earlier), "");
    EXPECT_EQ(recordedMatch().save(earlier), "");
    EXPECT_EQ(ReplayReader::readFile(earlier).error, "");
}

TEST(ReplaySavingTest, ADeviceIsNoPlaceForAReplay)
{
    if (::geteuid() != 0) GTEST_SKIP() << "making a device takes root";
    ScratchFolder folder;
    // The null device's numbers: replaced by a file, everything the system
    // throws away would fill the disk.
    const std::string device = folder.file("null.replay");
    ASSERT_EQ(::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
    expectRefusedAndLeftAlone(folder, device, "a character device");
}

TEST(ReplaySavingTest, FilesAsideThatSavesCutShortLeftAreClearedAtTheNextSave)
{
    ScratchFolder folder;
    const std::string path = folder.file("match.replay");
    const std::string ended = std::to_string(endedProcess());
    // A process still running, and one that always is.
    const std::string running = std::to_string(::getppid());
    const std::string first = "1";
    const auto make = [&](const std::string& name) { std::ofstream(folder.file(name)) << "fusefight-replay 1\n"; };

    const std::vector<std::string> stale = {"match.replay.part" + ended, "match.replay.part" + first};
    const std::vector<std::string> kept = {
        // A save under way.
        "match.replay.part" + running,
        // Another replay's, and names this program never gives.
        "other.replay.part" + ended, "match.replay.part", "match.replay.partial", "match.replay.part" + ended + "x",
        "match.replay.part0" + ended, "match.replay.part" + ended + ".bak"};
    for (const std::string& name : stale) make(name);
    for (const std::string& name : kept) make(name);
    // Older than any save takes, though its number is running now.
    const auto twoMinutesAgo = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(2);
    std::filesystem::last_write_time(folder.file("match.replay.part" + first), twoMinutesAgo);
    // No file of ours, under a name of ours.
    const std::string otherEnded = std::to_string(endedProcess());
    std::filesystem::create_directories(folder.file("match.replay.part" + otherEnded));
    std::filesystem::create_symlink(folder.file("other.replay.part" + ended),
                                    folder.file("match.replay.part" + std::to_string(endedProcess())));

    ASSERT_EQ(recordedMatch().save(path), "");
    EXPECT_EQ(ReplayReader::readFile(path).error, "");
    for (const std::string& name : stale) EXPECT_FALSE(std::filesystem::exists(folder.file(name))) << name;
    for (const std::string& name : kept) EXPECT_TRUE(std::filesystem::exists(folder.file(name))) << name;
    EXPECT_EQ(folder.entries(), static_cast<int>(kept.size()) + 3) << "the replay, the folder and the link stay";
}
