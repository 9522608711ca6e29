// PlayerFilesTest.cpp -- the player's files that are no file of settings (a
// named pipe, a device, a folder, one far too large) each give one warning
// and leave the standard keys and match, without the game waiting on them;
// the warnings about bad lines quote them short and harmless.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ConfigFolder.h"
#include "GuiFixture.h"
#include "NamedPipe.h"
#include "UserFile.h"

namespace {

bool sameKeys(const KeyBindings& a, const KeyBindings& b)
{
    for (int slot = 0; slot < KeyBindings::slotCount; slot++) {
        for (int action = 0; action < keyActionCount; action++) {
            if (a.slot(slot)[action].symbol != b.slot(slot)[action].symbol ||
                a.slot(slot)[action].position != b.slot(slot)[action].position) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

// Key names are known once SDL runs: each test opens a window first.
class PlayerFilesTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        folder = runDir + "/config/";
        std::filesystem::create_directories(folder);
    }

    // The warnings reading both files gives; whether the keys and the match
    // stayed the standard ones.
    std::string readBoth(bool& standard) const
    {
        std::ostringstream warnings;
        KeyBindings bindings;
        const ConfigFolder config(folder);
        config.readBindings(bindings, warnings);
        const bool noMatch = !config.keptMatch(warnings).has_value();
        standard = sameKeys(bindings, KeyBindings()) && noMatch;
        return warnings.str();
    }

    std::string folder;
};

TEST_F(PlayerFilesTest, WhatIsNoFileOfSettingsGivesOneWarningAndTheStandardKeysAndMatch)
{
    GUI gui;
    const NamedPipe pipe(runDir + "/pipe");
    std::filesystem::create_directories(runDir + "/a folder");
    std::ofstream(runDir + "/large") << std::string(ConfigFolder::maxFileBytes + 1, 'x');
    const struct {
        std::string target;
        std::string problem;
    } cases[] = {
        {pipe.getPath(), "a named pipe, not a file of settings"},
        // Endless, or endless and random: read, they would fill the memory.
        {"/dev/zero", "a character device, not a file of settings"},
        {"/dev/urandom", "a character device, not a file of settings"},
        {runDir + "/a folder", "a folder, not a file of settings"},
        {runDir + "/large", "262145 bytes, more than a file of settings can hold (262144)"},
    };
    for (const auto& c : cases) {
        for (const char* name : {ConfigFolder::bindingsFile, ConfigFolder::keptMatchFile}) {
            std::filesystem::create_symlink(c.target, folder + name);
        }
        bool standard = false;
        const std::string warnings = pipe.withoutWaiting<std::string>([&] { return readBoth(standard); });
        EXPECT_EQ(warnings, "fusefight: " + folder + "keys.txt: " + c.problem + "; the standard keys are used\n" +
                                "fusefight: " + folder + "match.txt: " + c.problem + "; the standard match is played\n");
        EXPECT_TRUE(standard) << c.target;
        for (const char* name : {ConfigFolder::bindingsFile, ConfigFolder::keptMatchFile}) {
            std::filesystem::remove(folder + name);
        }
    }
}

TEST_F(PlayerFilesTest, WarningsQuoteWhatALineHoldsShortAndEscapedAndStopAfterTen)
{
    GUI gui;
    std::ofstream keys(folder + ConfigFolder::bindingsFile);
    // A line that would retitle the terminal and ring its bell, one of a
    // hundred thousand letters, and a dozen more that name no key.
    keys << "1 up \x1b]0;owned\x07\n"
         << "1 " << std::string(100000, 'x') << "\n";
    for (int k = 0; k < 12; k++) keys << "2 down Nokey\n";
    keys.close();
    std::ofstream(folder + ConfigFolder::keptMatchFile) << "humans 2\x1b[2J\n";

    bool standard = false;
    const std::string warnings = readBoth(standard);
    const std::string keysFile = folder + "keys.txt";
    std::string expected = "fusefight: " + keysFile + ", line 1: no key is called '\\x1b]0;owned\\x07'; line left out\n" +
                           "fusefight: " + keysFile + ", line 2: the action is up, down, left, right or bomb, not '" +
                           std::string(longestQuotedText, 'x') + "...'; line left out\n";
    for (int line = 3; line <= 10; line++) {
        expected += "fusefight: " + keysFile + ", line " + std::to_string(line) + ": no key is called 'Nokey'; line left out\n";
    }
    expected += "fusefight: " + keysFile + ": 4 more lines left out\n";
    expected += "fusefight: " + folder + "match.txt: line 1 is not understood: 'humans 2\\x1b[2J'; the standard match is played\n";
    EXPECT_EQ(warnings, expected);
    EXPECT_TRUE(standard);
}
