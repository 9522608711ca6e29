// BindingsTest.cpp -- the player's configuration folder: a bindings file that
// rebinds keys by their names, one warning per line it cannot use, the
// rebound keys steering through real events, and the match chosen on the
// pause screen kept for the next start.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ConfigFolder.h"
#include "GuiFixture.h"

namespace {

void writeFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path);
    out << text;
}

}  // namespace

// Key names are the keyboard's own, known once SDL runs: each test opens a
// window first.
class BindingsTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        folder = runDir + "/config/";
        std::filesystem::create_directories(folder);
    }

    std::string folder;
};

TEST_F(BindingsTest, AFileRebindsKeysByNameAndWarnsOncePerBadLine)
{
    GUI gui;
    KeyBindings bindings;
    const std::vector<std::string> warnings = bindings.applyFile(
        "# person action key\n"
        "1 bomb Right Shift\n"
        "\n"
        "2 up Z\n"
        "5 up W\n"
        "1 jump Space\n"
        "3 left\n"
        "4 right Nokey\n"
        "  4 down Keypad 2  \n",
        "keys.txt");
    EXPECT_EQ(warnings, (std::vector<std::string>{
                            "keys.txt, line 5: the person is a number from 1 to 4, not '5'; line left out",
                            "keys.txt, line 6: the action is up, down, left, right or bomb, not 'jump'; line left out",
                            "keys.txt, line 7: no key is named; line left out",
                            "keys.txt, line 8: no key is called 'Nokey'; line left out",
                        }));
    const auto key = [&](int slot, KeyAction action) { return bindings.slot(slot)[static_cast<int>(action)]; };
    EXPECT_EQ(key(0, KeyAction::bomb).symbol, SDLK_RSHIFT);
    // Named in the file, slot 2's up follows the layout's letter.
    EXPECT_EQ(key(1, KeyAction::up).symbol, SDLK_z);
    EXPECT_EQ(key(1, KeyAction::up).position, SDL_SCANCODE_UNKNOWN);
    EXPECT_EQ(key(3, KeyAction::down).symbol, SDLK_KP_2);
    // Lines left out left the standard keys.
    EXPECT_EQ(key(2, KeyAction::left).symbol, SDLK_KP_4);
    EXPECT_EQ(key(3, KeyAction::right).symbol, SDLK_l);
    EXPECT_EQ(key(0, KeyAction::up).symbol, SDLK_UP);
}

TEST_F(BindingsTest, TheFolderBindingsSteerThroughRealKeys)
{
    GUI gui;
    writeFile(folder + ConfigFolder::bindingsFile, "1 bomb Right Shift\n1 left H\n1 up nonsense key\n");
    KeyBindings bindings;
    std::ostringstream warnings;
    ConfigFolder(folder).readBindings(bindings, warnings);
    EXPECT_EQ(warnings.str(), "fusefight: " + folder + "keys.txt, line 3: no key is called 'nonsense key'; line left out\n");
    gui.setBindings(bindings);
    Board board(1, 3);
    pushKey(SDLK_h, true);
    pushKey(SDLK_RSHIFT, true);
    pushKey(SDLK_RSHIFT, false);
    EXPECT_EQ(gui.playersInput(board.getNumberOfPlayers()), (std::vector<Command>{{-1, 0, true}}));
    pushKey(SDLK_LEFT, true);
    pushKey(SDLK_h, false);
    EXPECT_EQ(gui.playersInput(board.getNumberOfPlayers()), (std::vector<Command>{{0, 0, false}}))
        << "Left no longer walks";
}

TEST_F(BindingsTest, TheChosenMatchIsKeptForTheNextStart)
{
    GUI gui;
    const ConfigFolder config(folder);
    std::ostringstream warnings;
    EXPECT_FALSE(config.keptMatch(warnings).has_value()) << "nothing kept yet";
    MatchSetup chosen;
    chosen.humans = 3;
    chosen.ais = 1;
    config.keepMatch(chosen, warnings);
    EXPECT_EQ(config.keptMatch(warnings), chosen);
    EXPECT_EQ(warnings.str(), "");
    EXPECT_FALSE(std::filesystem::exists(folder + "match.txt.new")) << "nothing left aside";

    writeFile(folder + ConfigFolder::keptMatchFile, "humans 4\nais 4\n");
    EXPECT_FALSE(config.keptMatch(warnings).has_value());
    EXPECT_EQ(warnings.str(), "fusefight: " + folder +
                                  "match.txt: 4 people and 4 computer combatants make 8 combatants; a match has 2 "
                                  "to 4; the standard match is played\n");

    std::ostringstream unwritable;
    ConfigFolder(folder + "missing/").keepMatch(chosen, unwritable);
    EXPECT_EQ(unwritable.str(), "fusefight: cannot keep the chosen match in " + folder + "missing/match.txt\n");
}
