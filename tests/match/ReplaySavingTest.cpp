// ReplaySavingTest.cpp -- where a replay may go: never over a device, a
// named pipe or a folder, which are refused before the match and at the save
// and left as they were.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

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
