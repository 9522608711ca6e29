// PadTest.cpp -- gamepads through SDL's virtual joystick, so that the real
// game controller path runs: plugging in, the cross, the left stick and its
// dead zone, the south button laying a bomb on release, Start pausing, and
// unplugging in the middle of a match.
#include <filesystem>
#include <sstream>

#include "ConfigFolder.h"
#include "GUITestAccess.h"
#include "GuiFixture.h"

namespace {

// A pad plugged in for the length of a test, its buttons in SDL's game
// controller order.
class VirtualPad {
public:
    VirtualPad()
    {
        deviceIndex = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
        EXPECT_GE(deviceIndex, 0) << SDL_GetError();
        joystick = SDL_JoystickOpen(deviceIndex);
        EXPECT_NE(joystick, nullptr) << SDL_GetError();
    }
    ~VirtualPad() { unplug(); }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    void button(SDL_GameControllerButton b, bool down)
    {
        ASSERT_EQ(SDL_JoystickSetVirtualButton(joystick, b, down ? 1 : 0), 0) << SDL_GetError();
    }
    void axis(SDL_GameControllerAxis a, Sint16 value)
    {
        ASSERT_EQ(SDL_JoystickSetVirtualAxis(joystick, a, value), 0) << SDL_GetError();
    }
    void unplug()
    {
        if (joystick == nullptr) return;
        const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
        SDL_JoystickClose(joystick);
        joystick = nullptr;
        // Detaching goes by device index, which shifts as pads come and go.
        for (int i = 0; i < SDL_NumJoysticks(); i++) {
            if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
        }
    }

private:
    int deviceIndex = -1;
    SDL_Joystick* joystick = nullptr;
};

// One turn of input; its commands.
std::vector<Command> turn(GUI& gui, Board& board)
{
    return gui.playersInput(board.getNumberOfPlayers());
}

// A button pressed and let go on the menus.
void pressOnMenu(GUI& gui, VirtualPad& pad, SDL_GameControllerButton b)
{
    pad.button(b, true);
    gui.menuInput();
    pad.button(b, false);
    gui.menuInput();
}

}  // namespace

class PadTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        // SDL hands pad events only to a window with the keyboard's focus,
        // which a window drawn into memory never gets.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    }
};

TEST_F(PadTest, APadSteersTheFirstPersonLikeTheKeys)
{
    GUI gui;
    Board board(1, 3);
    VirtualPad pad;
    turn(gui, board);
    const struct {
        const char* what;
        void (*act)(VirtualPad&);
        Command expected;
    } steps[] = {
        {"cross up", [](VirtualPad& p) { p.button(SDL_CONTROLLER_BUTTON_DPAD_UP, true); }, {0, 1, false}},
        {"and right: a diagonal", [](VirtualPad& p) { p.button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true); },
         {1, 1, false}},
        {"cross let go", [](VirtualPad& p) {
             p.button(SDL_CONTROLLER_BUTTON_DPAD_UP, false);
             p.button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
         }, {0, 0, false}},
        {"stick left", [](VirtualPad& p) { p.axis(SDL_CONTROLLER_AXIS_LEFTX, -20000); }, {-1, 0, false}},
        {"stick pulled back, down on the arena", [](VirtualPad& p) { p.axis(SDL_CONTROLLER_AXIS_LEFTY, 30000); },
         {-1, -1, false}},
        {"stick barely off centre: the dead zone", [](VirtualPad& p) {
             p.axis(SDL_CONTROLLER_AXIS_LEFTX, 6000);
             p.axis(SDL_CONTROLLER_AXIS_LEFTY, -6000);
         }, {0, 0, false}},
        {"the cross wins over the stick", [](VirtualPad& p) {
             p.axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
             p.button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
         }, {-1, 0, false}},
        {"south button pressed: no bomb yet", [](VirtualPad& p) {
             p.button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
             p.axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
             p.button(SDL_CONTROLLER_BUTTON_A, true);
         }, {0, 0, false}},
        {"south button released: a bomb", [](VirtualPad& p) { p.button(SDL_CONTROLLER_BUTTON_A, false); },
         {0, 0, true}},
        {"one bomb per release", [](VirtualPad&) {}, {0, 0, false}},
    };
    for (const auto& step : steps) {
        step.act(pad);
        const std::vector<Command> commands = turn(gui, board);
        ASSERT_EQ(commands.size(), 1u) << step.what;
        EXPECT_EQ(commands[0], step.expected)
            << step.what << ": got " << commands[0].x << ", " << commands[0].y << ", " << commands[0].bomb;
    }
    EXPECT_FALSE(gui.isPaused());
    pad.button(SDL_CONTROLLER_BUTTON_START, true);
    turn(gui, board);
    EXPECT_TRUE(gui.isPaused()) << "Start pauses";
}

TEST_F(PadTest, EachPadSteersItsOwnPersonBesideTheKeys)
{
    GUI gui;
    Board board(2, 2);
    VirtualPad first;
    VirtualPad second;
    turn(gui, board);
    second.button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    first.axis(SDL_CONTROLLER_AXIS_LEFTX, 25000);
    EXPECT_EQ(turn(gui, board), (std::vector<Command>{{1, 0, false}, {0, -1, false}}));
    // A key of the slot leads on its axis; the pad keeps the other.
    SDL_Event left{};
    left.type = SDL_KEYDOWN;
    left.key.keysym.sym = SDLK_LEFT;
    left.key.keysym.scancode = SDL_SCANCODE_LEFT;
    ASSERT_EQ(SDL_PushEvent(&left), 1);
    first.button(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    EXPECT_EQ(turn(gui, board), (std::vector<Command>{{-1, 1, false}, {0, -1, false}}));
}

TEST_F(PadTest, UnpluggingAPadStopsItsCombatantAndNothingElse)
{
    GUI gui;
    Board board(2, 2);
    VirtualPad first;
    VirtualPad second;
    turn(gui, board);
    first.button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    second.button(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    EXPECT_EQ(turn(gui, board), (std::vector<Command>{{1, 0, false}, {0, 1, false}}));
    first.unplug();
    EXPECT_EQ(turn(gui, board), (std::vector<Command>{{0, 0, false}, {0, 1, false}}))
        << "the first person stops; the second pad keeps its person";
    EXPECT_FALSE(gui.isPaused());
    // A pad plugged in again takes the free slot.
    VirtualPad again;
    turn(gui, board);
    again.button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    EXPECT_EQ(turn(gui, board), (std::vector<Command>{{-1, 0, false}, {0, 1, false}}));
}

TEST_F(PadTest, APadRunsTheMenus)
{
    GUI gui;
    VirtualPad pad;
    gui.openMainMenu(MatchSetup());
    gui.menuInput();
    const auto press = [&](SDL_GameControllerButton b) { pressOnMenu(gui, pad, b); };
    // Down to the people, one more, the stick back up to Play.
    press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    pad.axis(SDL_CONTROLLER_AXIS_LEFTY, -30000);
    gui.menuInput();
    pad.axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
    gui.menuInput();
    // B on the main menu goes nowhere: it is the first screen.
    press(SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(gui.takeMenuChoice().has_value());
    press(SDL_CONTROLLER_BUTTON_A);
    const std::optional<MenuChoice> chosen = gui.takeMenuChoice();
    ASSERT_TRUE(chosen.has_value()) << "A chooses Play";
    EXPECT_EQ(chosen->kind, MenuChoice::Kind::play);
    EXPECT_EQ(chosen->setup.humans, 2);
    EXPECT_EQ(chosen->setup.ais, 2);
    // What a pad pressed on the menus lays nothing once the match plays.
    Board board(2, 2);
    EXPECT_EQ(turn(gui, board), (std::vector<Command>{{0, 0, false}, {0, 0, false}}));
}

TEST_F(PadTest, APadButtonIsBoundOnTheControlsScreenAndSteersFromThen)
{
    GUI gui;
    const std::string folder = runDir + "/config/";
    std::filesystem::create_directories(folder);
    const ConfigFolder config(folder);
    std::ostringstream warnings;
    gui.keepChangesWith(nullptr, [&](const KeyBindings& changed) { config.keepBindings(changed, warnings); });
    VirtualPad pad;
    gui.openMainMenu(MatchSetup());
    gui.menuInput();
    const auto press = [&](SDL_GameControllerButton b) { pressOnMenu(gui, pad, b); };
    const auto top = [&gui]() -> const Menu& { return GUITestAccess::menus(gui).top(); };
    const auto selected = [&top] { return top().items()[top().selected()].text(); };
    for (int k = 0; k < 16 && selected() != "Settings"; k++) press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    // Settings, Controls, Person 1, then their bomb, the fifth action.
    for (int k = 0; k < 3; k++) press(SDL_CONTROLLER_BUTTON_A);
    for (int k = 0; k < 4; k++) press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    ASSERT_EQ(selected(), "Lay a bomb: Keypad 0, pad A");

    // Start goes back rather than binding; then B is the new bomb button.
    press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_EQ(top().title(), "Press a key");
    press(SDL_CONTROLLER_BUTTON_START);
    EXPECT_EQ(top().title(), "Person 1's keys");
    EXPECT_EQ(selected(), "Lay a bomb: Keypad 0, pad A");
    press(SDL_CONTROLLER_BUTTON_A);
    press(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(top().title(), "Person 1's keys");
    EXPECT_EQ(top().note(), "pad B is now person 1's bomb");
    EXPECT_EQ(selected(), "Lay a bomb: Keypad 0, pad B");
    KeyBindings kept;
    config.readBindings(kept, warnings);
    EXPECT_EQ(kept.padButtons(0)[static_cast<int>(KeyAction::bomb)], SDL_CONTROLLER_BUTTON_B) << "kept at once";
    EXPECT_EQ(warnings.str(), "");

    // Back to the main menu and into a match, where B lays the bomb on
    // release and A no longer does.
    for (int k = 0; k < 3; k++) press(SDL_CONTROLLER_BUTTON_START);
    for (int k = 0; k < 16 && selected().rfind("Play", 0) != 0; k++) press(SDL_CONTROLLER_BUTTON_DPAD_UP);
    press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(gui.takeMenuChoice().has_value());
    Board board(1, 3);
    const auto tap = [&](SDL_GameControllerButton b) {
        pad.button(b, true);
        turn(gui, board);
        pad.button(b, false);
        return turn(gui, board);
    };
    turn(gui, board);
    EXPECT_EQ(tap(SDL_CONTROLLER_BUTTON_A), (std::vector<Command>{{0, 0, false}}));
    EXPECT_EQ(tap(SDL_CONTROLLER_BUTTON_B), (std::vector<Command>{{0, 0, true}}));
}

TEST(PadBindingsTest, ButtonsSwapWithinAPersonAndTheGamesOwnAreRefused)
{
    KeyBindings keys;
    const struct {
        KeyAction action;
        SDL_GameControllerButton pressed;
        bool done;
        const char* said;
    } cases[] = {
        {KeyAction::bomb, SDL_CONTROLLER_BUTTON_X, true, "pad X is now person 2's bomb"},
        {KeyAction::up, SDL_CONTROLLER_BUTTON_X, true, "pad X is now person 2's up; person 2's bomb takes pad Cross up"},
        {KeyAction::up, SDL_CONTROLLER_BUTTON_X, true, "pad X stays person 2's up"},
        {KeyAction::left, SDL_CONTROLLER_BUTTON_START, false, "Not pad Start: Start pauses the game"},
        {KeyAction::left, SDL_CONTROLLER_BUTTON_GUIDE, false, "Not pad Guide: Guide belongs to the system"},
    };
    for (const auto& c : cases) {
        const Rebinding result = keys.rebindButton(1, c.action, c.pressed);
        EXPECT_EQ(result.done, c.done) << c.said;
        EXPECT_EQ(result.said, c.said);
    }
    KeyAction action = KeyAction::down;
    ASSERT_TRUE(keys.padAction(1, SDL_CONTROLLER_BUTTON_DPAD_UP, action));
    EXPECT_EQ(action, KeyAction::bomb);
    EXPECT_FALSE(keys.padAction(1, SDL_CONTROLLER_BUTTON_A, action)) << "A was given up";
    EXPECT_TRUE(keys.padAction(0, SDL_CONTROLLER_BUTTON_A, action)) << "another person's pad is their own";

    // Written and read back, the file gives the same buttons; bad pad lines
    // are named.
    const std::string text = keys.fileText("");
    EXPECT_NE(text.find("2 up pad X\n2 bomb pad Cross up\n"), std::string::npos) << text;
    KeyBindings reread;
    EXPECT_TRUE(reread.applyFile(text, "keys.txt").empty());
    EXPECT_EQ(reread.padButtons(1), keys.padButtons(1));
    EXPECT_EQ(reread.applyFile("1 up pad Z\n1 up pad Start\n", "keys.txt"),
              (std::vector<std::string>{"keys.txt, line 1: no pad button is called 'pad Z'; line left out",
                                        "keys.txt, line 2: pad Start pauses the game; line left out"}));
    keys.restoreStandardKeys(1);
    EXPECT_EQ(keys.padButtons(1), KeyBindings().padButtons(1));
}
