// InputTest.cpp -- real key events pushed into SDL's queue and read by
// playersInput: the four key slots, press and release, bombs on release, and
// the window's close request.
#include <initializer_list>

#include "GuiFixture.h"

namespace {

struct Key {
    SDL_Keycode sym;
    bool pressed;
};

Key press(SDL_Keycode sym) { return Key{sym, true}; }
Key release(SDL_Keycode sym) { return Key{sym, false}; }

// Builds a zeroed event so every field not set here is zero; the type and the key state are both
// set and always agree. Being a fatal assertion in a helper, a failed push ends only this
// function, not the calling test.
void push(const Key& key)
{
    SDL_Event event{};
    event.type = key.pressed ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = key.pressed ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key.sym;
    // SDL_PushEvent returns 1 when the event was queued; anything else fails the test with SDL's
    // own message.
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

// One turn of input: the keys of the turn, then playersInput.
void turn(GUI& gui, Board& board, std::initializer_list<Key> keys)
{
    // Events are queued in list order and all of them are drained by the one playersInput call, so
    // order inside a turn matters, as in release-then-press steps.
    for (const Key& key : keys) push(key);
    gui.playersInput(&board);
}

// Wanted directions are stored scaled: a held key gives 0.1 x 0.1.
constexpr double held = 0.01;

}  // namespace

using InputTest = GuiTest;

// Each row is one turn: its keys are queued, then the first combatant's wanted direction is
// checked against the row. Left and down give negative values, right and up positive, so a held
// key reads as -0.01 or +0.01.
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
        {"right released while left is held: the axis stops", {release(SDLK_RIGHT)}, 0, 0},
        {"left released", {release(SDLK_LEFT)}, 0, 0},
        {"up and right: a diagonal", {press(SDLK_UP), press(SDLK_RIGHT)}, held, held},
        {"no event: the held keys keep steering", {}, held, held},
        {"a key repeat changes nothing", {press(SDLK_RIGHT)}, held, held},
        {"down over up", {press(SDLK_DOWN)}, held, -held},
        {"up released stops the vertical axis though down was pressed last", {release(SDLK_UP)}, held, 0},
        {"right released", {release(SDLK_RIGHT)}, 0, 0},
    };
    for (const auto& t : turns) {
        // Whatever the combatant held before, input hands it over anew.
        human.moveCharacter(7, 7);
        for (const Key& key : t.keys) push(key);
        gui.playersInput(&board);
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
    // Two presses without a release stand for a held, repeating key; no bomb may be asked for
    // until the key comes up.
    turn(gui, board, {press(SDLK_KP_0), press(SDLK_KP_0)});
    EXPECT_FALSE(human.isPlantingBomb()) << "held down";
    turn(gui, board, {release(SDLK_KP_0)});
    EXPECT_TRUE(human.isPlantingBomb()) << "released";
    // The second read is false, so reading the request also clears it.
    EXPECT_FALSE(human.isPlantingBomb()) << "one request per release";
}

TEST_F(InputTest, OtherSlotsDoNothingWithOneKeyboardCombatant)
{
    GUI gui;
    Board board(1, 3);
    // Keys of slots two to four, as laid out in the next test, plus a few keys that belong to no
    // slot; none may move or arm the single keyboard combatant.
    const SDL_Keycode otherSlots[] = {SDLK_z,    SDLK_q,    SDLK_s,    SDLK_d,        SDLK_SPACE,
                                      SDLK_KP_8, SDLK_KP_4, SDLK_KP_5, SDLK_KP_6,     SDLK_KP_ENTER,
                                      SDLK_i,    SDLK_j,    SDLK_k,    SDLK_l,        SDLK_RETURN,
                                      SDLK_a,    SDLK_w,    SDLK_KP_1, SDLK_LSHIFT};
    for (SDL_Keycode key : otherSlots) {
        turn(gui, board, {press(key)});
        for (const Character* c : board.getPlayers()) {
            EXPECT_FALSE(c->isMoving()) << SDL_GetKeyName(key) << " pressed, combatant " << c->GetplayerId();
        }
        // Each key is released before the next is tried, so no held key leaks into the next key's
        // checks.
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
    const struct {
        SDL_Keycode up, down, right, left, bomb;
    } slots[4] = {
        {SDLK_UP, SDLK_DOWN, SDLK_RIGHT, SDLK_LEFT, SDLK_KP_0},
        {SDLK_z, SDLK_s, SDLK_d, SDLK_q, SDLK_SPACE},
        {SDLK_KP_8, SDLK_KP_5, SDLK_KP_6, SDLK_KP_4, SDLK_KP_ENTER},
        {SDLK_i, SDLK_k, SDLK_l, SDLK_j, SDLK_RETURN},
    };
    // Board(4, 0) gives four keyboard combatants. Every slot runs the same five steps, which end
    // with all its keys up, so the next slot starts from rest and the other three combatants must
    // stay at zero throughout.
    for (int k = 0; k < 4; k++) {
        const auto& slot = slots[k];
        const struct {
            std::vector<Key> keys;
            double x, y;
        } steps[] = {
            {{press(slot.up)}, 0, held},
            {{press(slot.right)}, held, held},
            {{release(slot.up), press(slot.down)}, held, -held},
            {{press(slot.left), release(slot.down)}, -held, 0},
            {{release(slot.left)}, 0, 0},
        };
        for (const auto& step : steps) {
            for (const Key& key : step.keys) push(key);
            gui.playersInput(&board);
            for (int i = 0; i < 4; i++) {
                const Character& c = *board.getPlayers()[i];
                EXPECT_DOUBLE_EQ(c.GetxDirection(), i == k ? step.x : 0) << "slot " << k + 1 << ", combatant " << i + 1;
                EXPECT_DOUBLE_EQ(c.GetyDirection(), i == k ? step.y : 0) << "slot " << k + 1 << ", combatant " << i + 1;
            }
        }
        // Press and release in one turn are enough for a bomb, and only the combatant of this slot
        // may ask for it.
        turn(gui, board, {press(slot.bomb), release(slot.bomb)});
        for (int i = 0; i < 4; i++) {
            EXPECT_EQ(board.getPlayers()[i]->isPlantingBomb(), i == k) << "slot " << k + 1 << " bomb key, combatant " << i + 1;
        }
    }
}

TEST_F(InputTest, ClosingTheWindowIsReported)
{
    GUI gui;
    Board board(1, 3);
    // Escape is an ordinary key here and is not taken as a request to close.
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
