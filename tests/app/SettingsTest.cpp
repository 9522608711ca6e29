// SettingsTest.cpp -- the settings file: written and read back whole, a bad
// line named in a warning and left out, names fitted to the panel.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ConfigFolder.h"
#include "Settings.h"

TEST(SettingsTest, WrittenSettingsReadBackTheSame)
{
    // Every field set here differs from a fresh Settings, so the equality below fails if toText
    // drops any of them.
    Settings chosen;
    chosen.effectsVolume = 30;
    chosen.musicVolume = 0;
    chosen.muted = true;
    chosen.fullScreen = true;
    chosen.numberMarks = true;
    chosen.names[1] = "Ana";
    Settings read;
    EXPECT_TRUE(read.applyText(chosen.toText(), "settings.txt").empty());
    EXPECT_EQ(read, chosen);
    // The names array counts from 0 and nameOf from 1; names[0] is left unset, so person 1 falls
    // back to the standard name.
    EXPECT_EQ(read.nameOf(1), "Player 1");
    EXPECT_EQ(read.nameOf(2), "Ana");
}

TEST(SettingsTest, ABadLineIsNamedAndLeftOut)
{
    Settings settings;
    // Warnings count lines from 1 and each rejected line is named on its own while the others
    // still apply.
    const std::vector<std::string> warnings = settings.applyText("music-volume 40\n"
                                                                 "effects-volume 45\n"
                                                                 "effects-volume 110\n"
                                                                 "mute maybe\n"
                                                                 "brightness 3\n"
                                                                 "name 5 Bo\n"
                                                                 "# numbers on\n"
                                                                 "numbers on\n",
                                                                 "settings.txt");
    EXPECT_EQ(warnings, (std::vector<std::string>{
                            "settings.txt, line 2: a volume from 0 to 100 in steps of 10, not '45'; line left out",
                            "settings.txt, line 3: a volume from 0 to 100 in steps of 10, not '110'; line left out",
                            "settings.txt, line 4: on or off, not 'maybe'; line left out",
                            "settings.txt, line 5: no setting is called 'brightness'; line left out",
                            "settings.txt, line 6: the person is a number from 1 to 4, not '5'; line left out",
                        }));
    EXPECT_EQ(settings.musicVolume, 40);
    // Both effects-volume lines are rejected (45 is off the steps of 10, 110 is over 100), so the
    // default stays rather than the last line read.
    EXPECT_EQ(settings.effectsVolume, Settings::fullVolume);
    EXPECT_FALSE(settings.muted);
    EXPECT_TRUE(settings.numberMarks);
}

TEST(SettingsTest, NamesAreFittedToThePanel)
{
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {
        {"  Ana  ", "Ana"},
        {"", "Player 3"},
        {"   ", "Player 3"},
        {"Bartholomew the Great", "Bartholomew"},
        {"Zoë\x07", "Zoë"},
        {"ÉÉÉÉÉÉÉÉÉÉÉÉÉÉ", "ÉÉÉÉÉÉÉÉÉÉÉÉ"},
    };
    // The second argument is the person's number: blank or space-only input falls back to "Player
    // 3", surrounding spaces and control characters go, and too long a name is shortened.
    for (const auto& c : cases) EXPECT_EQ(Settings::fittedName(c.typed, 3), c.kept) << c.typed;
    // Volumes step by 10 and stop at the ends: 90 up gives 100, 100 up stays 100, 0 down stays 0.
    EXPECT_EQ(Settings::steppedVolume(90, 1), 100);
    EXPECT_EQ(Settings::steppedVolume(100, 1), 100);
    EXPECT_EQ(Settings::steppedVolume(0, -1), 0);
}

TEST(SettingsTest, TheFolderKeepsTheSettingsAndWarnsOfItsBadLines)
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "fusefight-settings-test";
    // Clearing first keeps a file from an earlier run from being read as the "no file" case.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const ConfigFolder config(dir.string() + "/");
    std::ostringstream warnings;
    Settings read;
    config.readSettings(read, warnings);
    EXPECT_EQ(read, Settings()) << "no file: the standard settings";
    Settings chosen;
    chosen.names[0] = "Ana";
    config.keepSettings(chosen, warnings);
    config.readSettings(read, warnings);
    EXPECT_EQ(read, chosen);
    EXPECT_EQ(warnings.str(), "");
    std::ofstream(dir / ConfigFolder::settingsFile, std::ios::app) << "volume 3\n";
    config.readSettings(read, warnings);
    EXPECT_EQ(warnings.str(), "fusefight: " + config.path() + "settings.txt, line 11: no setting is called 'volume'; line left out\n");
    std::filesystem::remove_all(dir);
}
