// InputTest.cpp -- real key events pushed into SDL's queue and read by
// playersInput: the four key slots, press and release, the roll from one key
// to the opposite one, bombs on release, the laptop's bomb keys, the commands
// handed over, and the window's close request.
#include <initializer_list>

#include "GuiFixture.h"

namespace {

// A key as the keyboard reports it: the symbol its layout prints on it and
// the place where it sits.
struct Key {
    SDL_Keycode sym;
    SDL_Scancode scancode;
    bool pressed;
};

// Keys of the test keyboard, an English one.
Key press(SDL_Keycode sym) { return Key{sym, SDL_GetScancodeFromKey(sym), true}; }
Key release(SDL_Keycode sym) { return Key{sym, SDL_GetScancodeFromKey(sym), false}; }
Key pressAt(SDL_Scancode scancode) { return Key{SDL_GetKeyFromScancode(scancode), scancode, true}; }

void push(const Key& key)
{
    SDL_Event event{};
    event.type = key.pressed ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = key.pressed ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key.sym;
    event.key.keysym.scancode = key.scancode;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

// One turn of input: the keys of the turn, then playersInput.
void turn(GUI& gui, Board& board, std::initializer_list<Key> keys)
{
    for (const Key& key : keys) push(key);
    handOverCommands(gui.playersInput(board.getNumberOfPlayers()), board);
}

// Wanted directions are stored scaled: a held key gives 0.1 x 0.1.
constexpr double held = 0.01;

}  // namespace

using InputTest = GuiTest;

TEST_F(InputTest, ArrowsSteerTheFirstCombatantTurnAfterTurn)
{
    GUI gui;
    Board board(1, 3);
    Character& human = *board.getPlayers()[0];
    const struct {
        const char* what;
        std::vector<Key> keys;
        double x, y;
    } turns[] = {
        {"left pressed", {press(SDLK_LEFT)}, -held, 0},
        {"right pressed over left: the last press wins", {press(SDLK_RIGHT)}, held, 0},
        {"right released while left is held: the axis follows left", {release(SDLK_RIGHT)}, -held, 0},
        {"right pressed again", {press(SDLK_RIGHT)}, held, 0},
        {"left released while right is held: the roll goes on right", {release(SDLK_LEFT)}, held, 0},
        {"right released", {release(SDLK_RIGHT)}, 0, 0},
        {"up and right: a diagonal", {press(SDLK_UP), press(SDLK_RIGHT)}, held, held},
        {"no event: the held keys keep steering", {}, held, held},
        {"a key repeat changes nothing", {press(SDLK_RIGHT)}, held, held},
        {"down over up", {press(SDLK_DOWN)}, held, -held},
        {"up released while down is held: still down", {release(SDLK_UP)}, held, -held},
        {"right released", {release(SDLK_RIGHT)}, 0, -held},
        {"down released", {release(SDLK_DOWN)}, 0, 0},
        {"a release with nothing held stops nothing more", {release(SDLK_LEFT)}, 0, 0},
    };
    for (const auto& t : turns) {
        // Whatever the combatant held before, input hands it over anew.
        human.moveCharacter(7, 7);
        for (const Key& key : t.keys) push(key);
        handOverCommands(gui.playersInput(board.getNumberOfPlayers()), board);
        EXPECT_DOUBLE_EQ(human.GetxDirection(), t.x) << t.what;
        EXPECT_DOUBLE_EQ(human.GetyDirection(), t.y) << t.what;
    }
}

TEST_F(InputTest, KeypadZeroAsksForABombOnRelease)
{
    GUI gui;
    Board board(1, 3);
    Character& human = *board.getPlayers()[0];
    turn(gui, board, {press(SDLK_KP_0)});
    EXPECT_FALSE(human.isPlantingBomb()) << "pressed only";
    turn(gui, board, {press(SDLK_KP_0), press(SDLK_KP_0)});
    EXPECT_FALSE(human.isPlantingBomb()) << "held down";
    turn(gui, board, {release(SDLK_KP_0)});
    EXPECT_TRUE(human.isPlantingBomb()) << "released";
    EXPECT_FALSE(human.isPlantingBomb()) << "one request per release";
}

TEST_F(InputTest, OtherSlotsDoNothingWithOneKeyboardCombatant)
{
    GUI gui;
    Board board(1, 3);
    // Space is slot 2's bomb key, and slot 1's too while one person plays.
    const SDL_Keycode otherSlots[] = {SDLK_z,    SDLK_q,    SDLK_s,    SDLK_d,    SDLK_LCTRL,
                                      SDLK_KP_8, SDLK_KP_4, SDLK_KP_5, SDLK_KP_6, SDLK_KP_ENTER,
                                      SDLK_i,    SDLK_j,    SDLK_k,    SDLK_l,    SDLK_RETURN,
                                      SDLK_a,    SDLK_w,    SDLK_KP_1, SDLK_LSHIFT};
    for (SDL_Keycode key : otherSlots) {
        turn(gui, board, {press(key)});
        for (const Character* c : board.getPlayers()) {
            EXPECT_FALSE(c->isMoving()) << SDL_GetKeyName(key) << " pressed, combatant " << c->GetplayerId();
        }
        turn(gui, board, {release(key)});
        for (Character* c : board.getPlayers()) {
            EXPECT_FALSE(c->isPlantingBomb()) << SDL_GetKeyName(key) << " released, combatant " << c->GetplayerId();
        }
    }
}

TEST_F(InputTest, EachSlotSteersItsOwnCombatant)
{
    GUI gui;
    Board board(4, 0);
    // Slot 2 walks with the keys where w a s d sit on an English keyboard.
    const struct {
        Key up, down, right, left, bomb;
    } slots[4] = {
        {press(SDLK_UP), press(SDLK_DOWN), press(SDLK_RIGHT), press(SDLK_LEFT), press(SDLK_KP_0)},
        {pressAt(SDL_SCANCODE_W), pressAt(SDL_SCANCODE_S), pressAt(SDL_SCANCODE_D), pressAt(SDL_SCANCODE_A),
         press(SDLK_SPACE)},
        {press(SDLK_KP_8), press(SDLK_KP_5), press(SDLK_KP_6), press(SDLK_KP_4), press(SDLK_KP_ENTER)},
        {press(SDLK_i), press(SDLK_k), press(SDLK_l), press(SDLK_j), press(SDLK_RETURN)},
    };
    const auto up = [](Key key) {
        key.pressed = false;
        return key;
    };
    for (int k = 0; k < 4; k++) {
        const auto& slot = slots[k];
        const struct {
            std::vector<Key> keys;
            double x, y;
        } steps[] = {
            {{slot.up}, 0, held},
            {{slot.right}, held, held},
            {{up(slot.up), slot.down}, held, -held},
            {{slot.left, up(slot.down)}, -held, 0},
            {{up(slot.left)}, held, 0},
            {{up(slot.right)}, 0, 0},
        };
        for (const auto& step : steps) {
            for (const Key& key : step.keys) push(key);
            handOverCommands(gui.playersInput(board.getNumberOfPlayers()), board);
            for (int i = 0; i < 4; i++) {
                const Character& c = *board.getPlayers()[i];
                EXPECT_DOUBLE_EQ(c.GetxDirection(), i == k ? step.x : 0) << "slot " << k + 1 << ", combatant " << i + 1;
                EXPECT_DOUBLE_EQ(c.GetyDirection(), i == k ? step.y : 0) << "slot " << k + 1 << ", combatant " << i + 1;
            }
        }
        turn(gui, board, {slot.bomb, up(slot.bomb)});
        for (int i = 0; i < 4; i++) {
            EXPECT_EQ(board.getPlayers()[i]->isPlantingBomb(), i == k) << "slot " << k + 1 << " bomb key, combatant " << i + 1;
        }
    }
}

TEST_F(InputTest, ClosingTheWindowIsReported)
{
    GUI gui;
    Board board(1, 3);
    turn(gui, board, {press(SDLK_ESCAPE), release(SDLK_ESCAPE)});
    EXPECT_FALSE(gui.isCloseRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1) << SDL_GetError();
    // Keys of the same turn still count.
    turn(gui, board, {press(SDLK_RIGHT)});
    EXPECT_TRUE(gui.isCloseRequested());
    EXPECT_DOUBLE_EQ(board.getPlayers()[0]->GetxDirection(), held);
}

TEST_F(InputTest, SlotTwoWalksByPositionWhateverTheLayout)
{
    GUI gui;
    Board board(2, 2);
    const Character& second = *board.getPlayers()[1];
    const struct {
        const char* what;
        Key key;
        double x, y;
    } cases[] = {
        {"z where an English keyboard has w (French layout)", Key{SDLK_z, SDL_SCANCODE_W, true}, 0, held},
        {"q where an English keyboard has a (French layout)", Key{SDLK_q, SDL_SCANCODE_A, true}, -held, 0},
        {"w on an English keyboard", Key{SDLK_w, SDL_SCANCODE_W, true}, 0, held},
        {"s on either", Key{SDLK_s, SDL_SCANCODE_S, true}, 0, -held},
        {"z on an English keyboard, bottom row", Key{SDLK_z, SDL_SCANCODE_Z, true}, 0, 0},
        {"q on an English keyboard, top row", Key{SDLK_q, SDL_SCANCODE_Q, true}, 0, 0},
    };
    for (const auto& c : cases) {
        push(c.key);
        handOverCommands(gui.playersInput(board.getNumberOfPlayers()), board);
        EXPECT_DOUBLE_EQ(second.GetxDirection(), c.x) << c.what;
        EXPECT_DOUBLE_EQ(second.GetyDirection(), c.y) << c.what;
        Key released = c.key;
        released.pressed = false;
        turn(gui, board, {released});
    }
}

TEST_F(InputTest, SpaceServesSlotOneWhileFewerThanTwoPlayAndRightCtrlWhileNobodyElseHasIt)
{
    const struct {
        int people;
        SDL_Keycode key;
        std::vector<bool> bombs;
        // A key file's line, if any, read before the keys are pressed.
        const char* bound;
    } cases[] = {
        {1, SDLK_SPACE, {true, false, false, false}, ""},
        {1, SDLK_RCTRL, {true, false, false, false}, ""},
        {1, SDLK_KP_0, {true, false, false, false}, ""},
        {1, SDLK_LCTRL, {false, false, false, false}, ""},
        // With two people Space is slot 2's own again; Right Ctrl, nobody's
        // own key, stays the first person's.
        {2, SDLK_SPACE, {false, true, false, false}, ""},
        {2, SDLK_RCTRL, {true, false, false, false}, ""},
        {4, SDLK_RCTRL, {true, false, false, false}, ""},
        {2, SDLK_KP_0, {true, false, false, false}, ""},
        // Bound to someone else, Right Ctrl is theirs alone.
        {2, SDLK_RCTRL, {false, true, false, false}, "2 bomb Right Ctrl"},
        // Nobody plays: nobody lays.
        {0, SDLK_SPACE, {false, false, false, false}, ""},
    };
    for (const auto& c : cases) {
        GUI gui;
        KeyBindings keys;
        EXPECT_TRUE(keys.applyFile(c.bound, "keys.txt").empty());
        gui.setBindings(keys);
        Board board(c.people, 4 - c.people);
        turn(gui, board, {press(c.key)});
        turn(gui, board, {release(c.key)});
        for (int i = 0; i < 4; i++) {
            EXPECT_EQ(board.getPlayers()[i]->isPlantingBomb(), c.bombs[i])
                << c.people << " people, " << SDL_GetKeyName(c.key) << " '" << c.bound << "', combatant " << i + 1;
        }
    }
}

TEST_F(InputTest, TheCommandsReadAreOnePerPersonPlaying)
{
    GUI gui;
    Board board(2, 2);
    for (const Key& key : {press(SDLK_LEFT), pressAt(SDL_SCANCODE_W), press(SDLK_SPACE), release(SDLK_SPACE)}) push(key);
    EXPECT_EQ(gui.playersInput(2), (std::vector<Command>{{-1, 0, false}, {0, 1, true}}));
    // The bomb belongs to one turn; the directions hold.
    EXPECT_EQ(gui.playersInput(2), (std::vector<Command>{{-1, 0, false}, {0, 1, false}}));
    // Keys of slots nobody plays are not part of the match.
    for (const Key& key : {press(SDLK_i), release(SDLK_RETURN)}) push(key);
    EXPECT_EQ(gui.playersInput(2).size(), 2u);
}
