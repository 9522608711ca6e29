// PadTest.cpp -- gamepads through SDL's virtual joystick, so that the real
// game controller path runs: plugging in, the cross, the left stick and its
// dead zone, the south button laying a bomb on release, Start pausing, and
// unplugging in the middle of a match.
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
    const auto press = [&](SDL_GameControllerButton b) {
        pad.button(b, true);
        gui.menuInput();
        pad.button(b, false);
        gui.menuInput();
    };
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
