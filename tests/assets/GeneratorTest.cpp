// GeneratorTest.cpp -- the art generator run afresh: the same pictures every time, and a readable contact sheet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "AssetList.h"
#include "Pictures.h"

namespace {

namespace fs = std::filesystem;

using assettest::loadPicture;
using assettest::readBytes;

// A scratch folder of its own for each test, removed afterwards.
class FreshRun : public testing::Test {
protected:
    // The folder name joins the process id with the running test's name, so separate processes and
    // different tests of this fixture each get their own folder. Anything left by an earlier run
    // is wiped before the folder is made again.
    void SetUp() override {
        scratch = fs::temp_directory_path() /
                  ("fusefight-assets-" + std::to_string(getpid()) + "-" + testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(scratch);
        fs::create_directories(scratch);
    }
    void TearDown() override { fs::remove_all(scratch); }

    // Runs the generator whose path the build supplies as FUSEFIGHT_ASSETGEN through the shell,
    // discarding all of its output. Callers compare std::system's result with zero to tell success
    // from failure.
    static int runGenerator(const std::string& arguments) {
        return std::system(("\"" + std::string(FUSEFIGHT_ASSETGEN) + "\" " + arguments + " > /dev/null 2>&1").c_str());
    }

    // Double quotes keep a path that holds spaces together as one shell argument.
    static std::string quoted(const fs::path& path) { return "\"" + path.string() + "\""; }

    fs::path scratch;
};

// Collects every regular file below root as a path relative to root, then sorts the list. Sorting
// lets two trees, or a tree and a name list, be compared with plain vector equality, whatever
// order the directory iterator yields.
std::vector<std::string> filesUnder(const fs::path& root) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) {
            files.push_back(fs::relative(entry.path(), root).string());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Both runs must succeed and produce the same sorted file set, and that set must equal the game's
// image list. Each file is then compared byte for byte with the second run and with the copy the
// build placed in the run directory.
TEST_F(FreshRun, TwoRunsWriteByteForByteTheSameFilesAsTheBuild) {
    ASSERT_EQ(runGenerator(quoted(scratch / "first")), 0);
    ASSERT_EQ(runGenerator(quoted(scratch / "second")), 0);
    const std::vector<std::string> first = filesUnder(scratch / "first");
    // Exactly the pictures the game reads, no more and no fewer.
    std::vector<std::string> expected = AssetList::everyImage();
    std::sort(expected.begin(), expected.end());
    ASSERT_EQ(first, expected);
    ASSERT_EQ(first, filesUnder(scratch / "second"));
    for (const std::string& file : first) {
        const std::vector<std::uint8_t> bytes = readBytes((scratch / "first" / file).string());
        EXPECT_EQ(bytes, readBytes((scratch / "second" / file).string())) << file << " differs between two runs";
        EXPECT_EQ(bytes, readBytes(std::string(FUSEFIGHT_RUN_DIR) + "/" + file)) << file << " in the run directory is stale";
    }
}

TEST_F(FreshRun, ContactSheetShowsEveryPictureEnlarged) {
    const fs::path sheet = scratch / "sheet.png";
    // FUSEFIGHT_FONT is a string literal joined at compile time between two quote literals, so the
    // font path becomes the generator's second argument.
    ASSERT_EQ(runGenerator("--contact-sheet " + quoted(sheet) + " \"" FUSEFIGHT_FONT "\""), 0);
    const assettest::Picture picture = loadPicture(sheet.string());
    // Nine combatant frames side by side, each at three times the 33 pixels the game draws.
    EXPECT_GE(picture.width, 9 * 3 * 33);
    EXPECT_GE(picture.height, 4 * 3 * 52);
}

// Three calls must each fail: one with no arguments, one asking for a contact sheet with no font,
// and one naming a font that does not exist. The last check makes sure none of them left a file in
// the scratch folder.
TEST_F(FreshRun, RefusesToGuessWhatItWasAskedFor) {
    EXPECT_NE(runGenerator(""), 0);
    EXPECT_NE(runGenerator("--contact-sheet " + quoted(scratch / "sheet.png")), 0);
    EXPECT_NE(runGenerator("--contact-sheet " + quoted(scratch / "sheet.png") + " " + quoted(scratch / "no-such-font.ttf")), 0);
    EXPECT_TRUE(fs::is_empty(scratch));
}

}  // namespace
