// BindingsTest.cpp -- the player's configuration folder: a bindings file that
// rebinds keys by their names, one warning per line it cannot use, the
// rebound keys steering through real events, and the match chosen on the
// pause screen kept for the next start.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ConfigFolder.h"
#include "GUITestAccess.h"
#include "GuiFixture.h"

namespace {

// Replaces the whole file.
void writeFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path);
    out << text;
}

std::string readFile(const std::string& path)
{
    // Read in binary so the text compares byte for byte. A missing file gives "".
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The key a real key press carries, taken off SDL's queue as the window
// takes it.
SDL_Keysym pressedKey(SDL_Keycode sym)
{
    // Whatever the window said of itself so far goes first.
    SDL_PumpEvents();
    // Drops anything queued so far, so only the press pushed next can be found.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    pushKey(sym, true);
    SDL_Event event{};
    // Skips events that are not key presses. The keysym returned carries the scancode and
    // modifiers SDL filled in.
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_KEYDOWN) return event.key.keysym;
    }
    // The test records a failure and still goes on, with a zeroed keysym.
    ADD_FAILURE() << "no key press came through";
    return SDL_Keysym{};
}

}  // namespace

// Key names are the keyboard's own, known once SDL runs: each test opens a
// window first.
class BindingsTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        // The trailing slash lets tests append file names straight onto folder.
        folder = runDir + "/config/";
        std::filesystem::create_directories(folder);
    }

    std::string folder;
};

TEST_F(BindingsTest, AFileRebindsKeysByNameAndWarnsOncePerBadLine)
{
    GUI gui;
    KeyBindings bindings;
    // Lines are numbered from 1, counting the comment and the blank line, which are passed over
    // silently. Everything after the action is the key name, so "Right Shift" and "Keypad 2" work,
    // and surrounding spaces are trimmed.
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
    // One warning per refused line, in file order, each prefixed with the name given as the second
    // argument.
    EXPECT_EQ(warnings, (std::vector<std::string>{
                            "keys.txt, line 5: the person is a number from 1 to 4, not '5'; line left out",
                            "keys.txt, line 6: the action is up, down, left, right or bomb, not 'jump'; line left out",
                            "keys.txt, line 7: no key is named; line left out",
                            "keys.txt, line 8: no key is called 'Nokey'; line left out",
                        }));
    // Slots count from 0 while the file's persons count from 1, so "2 up Z" lands in slot 1.
    const auto key = [&](int slot, KeyAction action) { return bindings.slot(slot)[static_cast<int>(action)]; };
    EXPECT_EQ(key(0, KeyAction::bomb).symbol, SDLK_RSHIFT);
    // Named in the file, slot 2's up follows the layout's letter.
    EXPECT_EQ(key(1, KeyAction::up).symbol, SDLK_z);
    // A key bound by name has no scancode, so it follows whatever symbol the layout gives that
    // key.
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
    // Warnings for a folder's file carry "fusefight: " and the full path, one line each.
    ConfigFolder(folder).readBindings(bindings, warnings);
    EXPECT_EQ(warnings.str(), "fusefight: " + folder + "keys.txt, line 3: no key is called 'nonsense key'; line left out\n");
    gui.setBindings(bindings);
    Board board(1, 3);
    pushKey(SDLK_h, true);
    pushKey(SDLK_RSHIFT, true);
    pushKey(SDLK_RSHIFT, false);
    // In one poll, H held and Right Shift pressed then released give one command with both the
    // left walk and the bomb. A press released in the same poll still counts.
    EXPECT_EQ(gui.playersInput(board.getNumberOfPlayers()), (std::vector<Command>{{-1, 0, true}}));
    pushKey(SDLK_LEFT, true);
    pushKey(SDLK_h, false);
    // Left is no longer person 1's, and H is released, so the combatant stands still.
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
    // Keeps the match; keptMatch then reads back the same setup.
    config.keepMatch(chosen, warnings);
    EXPECT_EQ(config.keptMatch(warnings), chosen);
    EXPECT_EQ(warnings.str(), "");
    // Checks that no match.txt.new remains after the write.
    EXPECT_FALSE(std::filesystem::exists(folder + "match.txt.new")) << "nothing left aside";

    // 4 + 4 = 8 combatants, above the limit of 4, so nothing is returned and one warning says why.
    writeFile(folder + ConfigFolder::keptMatchFile, "humans 4\nais 4\n");
    EXPECT_FALSE(config.keptMatch(warnings).has_value());
    EXPECT_EQ(warnings.str(), "fusefight: " + folder +
                                  "match.txt: 4 people and 4 computer combatants make 8 combatants; a match has 2 "
                                  "to 4; the standard match is played\n");

    std::ostringstream unwritable;
    // The folder does not exist. The write fails with one warning giving the system's reason, and
    // nothing is thrown.
    ConfigFolder(folder + "missing/").keepMatch(chosen, unwritable);
    EXPECT_EQ(unwritable.str(), "fusefight: cannot keep the chosen match in " + folder +
                                  "missing/match.txt: cannot be written (No such file or directory)\n");
}

TEST_F(BindingsTest, APressedKeyIsBoundSwappedOrRefusedWithAReason)
{
    GUI gui;
    KeyBindings keys;
    const auto key = [&](int slot, KeyAction action) { return keys.slot(slot)[static_cast<int>(action)]; };
    // The cases run in order, each against the bindings the earlier ones left.
    const struct {
        int slot;
        KeyAction action;
        SDL_Keycode pressed;
        bool done;
        const char* said;
    } cases[] = {
        {0, KeyAction::bomb, SDLK_RSHIFT, true, "Right Shift is now person 1's bomb"},
        // Another person's key changes hands: they take the old one.
        {0, KeyAction::left, SDLK_j, true, "J is now person 1's left; person 4's left takes Left"},
        {0, KeyAction::left, SDLK_j, true, "J stays person 1's left"},
        {1, KeyAction::up, SDLK_ESCAPE, false, "Not Escape: Escape pauses the game"},
        {1, KeyAction::up, SDLK_p, false, "Not P: P pauses the game"},
        {2, KeyAction::down, SDLK_m, false, "Not M: M mutes the sound"},
        {2, KeyAction::down, SDLK_TAB, false, "Not Tab: Tab fast-forwards"},
        {3, KeyAction::bomb, SDLK_F11, false, "Not F11: F11 switches full screen"},
        {3, KeyAction::bomb, SDLK_F3, false, "Not F3: F3 shows the pace"},
    };
    for (const auto& c : cases) {
        // pressedKey sends the press through SDL's queue, so the keysym is what a window would
        // see.
        const Rebinding result = keys.rebind(c.slot, c.action, pressedKey(c.pressed));
        EXPECT_EQ(result.done, c.done) << c.said;
        EXPECT_EQ(result.said, c.said);
    }
    EXPECT_EQ(key(0, KeyAction::bomb).symbol, SDLK_RSHIFT);
    EXPECT_EQ(key(0, KeyAction::left).symbol, SDLK_j);
    EXPECT_EQ(key(3, KeyAction::left).symbol, SDLK_LEFT);
    // Refused keys changed nothing.
    EXPECT_EQ(key(1, KeyAction::up).position, SDL_SCANCODE_W);
    EXPECT_EQ(key(2, KeyAction::down).symbol, SDLK_KP_5);
    EXPECT_EQ(key(3, KeyAction::bomb).symbol, SDLK_RETURN);

    // Resets slot 0 only.
    keys.restoreStandardKeys(0);
    EXPECT_EQ(key(0, KeyAction::left).symbol, SDLK_LEFT);
    EXPECT_EQ(key(0, KeyAction::bomb).symbol, SDLK_KP_0);
    // Another person's keys stay as they were.
    EXPECT_EQ(key(3, KeyAction::left).symbol, SDLK_LEFT);
}

TEST_F(BindingsTest, AKeyRefusedInTheFileIsNamedInAWarning)
{
    GUI gui;
    KeyBindings keys;
    // Reserved keys are refused in the file too, with the same reasons and without the "Not X:"
    // lead.
    EXPECT_EQ(keys.applyFile("1 right Escape\n2 bomb M\n", "keys.txt"),
              (std::vector<std::string>{"keys.txt, line 1: Escape pauses the game; line left out",
                                        "keys.txt, line 2: M mutes the sound; line left out"}));
    EXPECT_EQ(keys.slot(0)[static_cast<int>(KeyAction::right)].symbol, SDLK_RIGHT);
}

TEST_F(BindingsTest, AKeyReboundInTheWindowSteersAndIsWrittenKeepingComments)
{
    GUI gui;
    const ConfigFolder config(folder);
    const std::string file = folder + ConfigFolder::bindingsFile;
    writeFile(file, "# my keys\n1 bomb Right Shift\n\n# for the laptop\n2 up Z\n");
    KeyBindings keys;
    std::ostringstream warnings;
    config.readBindings(keys, warnings);
    gui.setBindings(keys);
    // The callback writes each change to the folder as it happens.
    gui.keepChangesWith(nullptr, [&](const KeyBindings& changed) { config.keepBindings(changed, warnings); });

    EXPECT_TRUE(gui.rebind(0, KeyAction::up, pressedKey(SDLK_u)).done);
    // Comments and blank lines stay at the top in their order. Binding lines follow, with the new
    // "1 up U" placed ahead of "1 bomb Right Shift".
    EXPECT_EQ(readFile(file), "# my keys\n\n# for the laptop\n1 up U\n1 bomb Right Shift\n2 up Z\n");
    // A refused key writes nothing and warns of nothing.
    EXPECT_FALSE(gui.rebind(0, KeyAction::down, pressedKey(SDLK_ESCAPE)).done);
    EXPECT_EQ(warnings.str(), "");
    EXPECT_FALSE(std::filesystem::exists(file + ".new")) << "nothing left aside";

    // The new key steers; the old one no longer does.
    Board board(1, 3);
    pushKey(SDLK_UP, true);
    // Up is no longer bound, so the combatant does not move.
    EXPECT_EQ(gui.playersInput(1), (std::vector<Command>{{0, 0, false}}));
    pushKey(SDLK_UP, false);
    pushKey(SDLK_u, true);
    // U now walks up.
    EXPECT_EQ(gui.playersInput(1), (std::vector<Command>{{0, 1, false}}));

    // Written back, the file gives the same keys.
    KeyBindings reread;
    config.readBindings(reread, warnings);
    // Reading the written file gives the same bindings as the window's.
    EXPECT_EQ(reread.fileText(""), gui.bindings().fileText(""));
    gui.restoreStandardKeys(0);
    // Restoring person 1's standard keys drops their lines and keeps the comments and person 2's
    // line.
    EXPECT_EQ(readFile(file), "# my keys\n\n# for the laptop\n2 up Z\n");
}

TEST_F(BindingsTest, AFileTheGameCannotReadIsLeftAsItIsUntilAKeyIsChanged)
{
    const std::string file = folder + ConfigFolder::bindingsFile;
    // Every line is bad but one is a comment: a rewrite would lose them.
    const std::string unreadable = "1 up\n2 jump Z\n# mine\n";
    writeFile(file, unreadable);
    {
        GUI gui;
        const ConfigFolder config(folder);
        KeyBindings keys;
        std::ostringstream warnings;
        config.readBindings(keys, warnings);
        EXPECT_EQ(warnings.str(), "fusefight: " + file + ", line 1: no key is named; line left out\n" +
                                      "fusefight: " + file +
                                      ", line 2: the action is up, down, left, right or bomb, not 'jump'; line left out\n");
        gui.setBindings(keys);
        gui.keepChangesWith(nullptr, [&](const KeyBindings& changed) { config.keepBindings(changed, warnings); });
        Board board(1, 3);
        tapKey(SDLK_LEFT);
        gui.playersInput(1);
        // Reading input and applying settings are no key changes, so the file must stay untouched.
        gui.applySettings(Settings());
    }
    EXPECT_EQ(readFile(file), unreadable) << "the game wrote a file nobody changed";
}

TEST_F(BindingsTest, TheControlsScreenBindsThePressedKeyAndRefusesAReservedOne)
{
    GUI gui;
    const ConfigFolder config(folder);
    std::ostringstream warnings;
    // Set before the menu opens, so the first rebinding is written at once.
    gui.keepChangesWith(nullptr, [&](const KeyBindings& changed) { config.keepBindings(changed, warnings); });
    gui.openMainMenu(MatchSetup());
    // Taps a real key, then lets the menu take it.
    const auto menuKey = [&gui](SDL_Keycode sym) {
        tapKey(sym);
        gui.menuInput();
    };
    const auto top = [&gui]() -> const Menu& { return GUITestAccess::menus(gui).top(); };
    const auto selected = [&top] { return top().items()[top().selected()].text(); };

    // By real keys: down the main menu to Settings, then Controls, Person 1,
    // and their first action.
    for (int k = 0; k < 16 && selected() != "Settings"; k++) menuKey(SDLK_DOWN);
    ASSERT_EQ(selected(), "Settings");
    // Each Return opens the next screen, and its title is checked.
    for (const char* screen : {"Settings", "Controls", "Person 1's keys"}) {
        menuKey(SDLK_RETURN);
        ASSERT_EQ(top().title(), screen);
    }
    // Each item names the keyboard key and the pad button.
    ASSERT_EQ(selected(), "Walk up: Up, pad Cross up");
    menuKey(SDLK_RETURN);
    ASSERT_EQ(top().title(), "Press a key");
    // On "Press a key", Escape is taken as the key to bind. It is refused, and the menu goes back
    // with the reason as its note.
    menuKey(SDLK_ESCAPE);
    EXPECT_EQ(top().title(), "Person 1's keys");
    EXPECT_EQ(top().note(), "Not Escape: Escape pauses the game");
    EXPECT_EQ(gui.bindings().slot(0)[static_cast<int>(KeyAction::up)].symbol, SDLK_UP);

    menuKey(SDLK_RETURN);
    menuKey(SDLK_u);
    // The item text follows the new key at once.
    EXPECT_EQ(selected(), "Walk up: U, pad Cross up");
    EXPECT_EQ(top().note(), "U is now person 1's up");
    EXPECT_NE(readFile(folder + ConfigFolder::bindingsFile).find("1 up U\n"), std::string::npos) << "kept at once";
    EXPECT_EQ(warnings.str(), "");
}
