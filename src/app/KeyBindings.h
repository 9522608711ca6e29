// KeyBindings.h -- which keys steer which person's combatant: the standard
// table of a slot of five keys for each seat, and the keys a laptop adds; and
// the keys that ask something of the game as a whole, in a match as in a
// replay.
#ifndef FUSEFIGHT_KEY_BINDINGS_H
#define FUSEFIGHT_KEY_BINDINGS_H

#include <SDL.h>

#include <array>
#include <string>
#include <vector>

#include "Arena.h"

// What a key asks of its slot's combatant.
enum class KeyAction { up, down, right, left, bomb };
constexpr int keyActionCount = 5;

// What a key asks of the game as a whole, whoever presses it: to pause (and
// play on), to quit (once paused, or watching a replay), to mute, and, held,
// to play four turns a frame.
enum class GameKey { pause, quit, mute, fastForward };
constexpr int gameKeyCount = 4;

// One key, known either by the symbol it carries on the keyboard's layout or
// by where it sits on the keyboard, whatever the layout prints on it.
struct KeyBinding {
    SDL_Keycode symbol = SDLK_UNKNOWN;
    SDL_Scancode position = SDL_SCANCODE_UNKNOWN;

    static KeyBinding bySymbol(SDL_Keycode symbol);
    static KeyBinding byPosition(SDL_Scancode position);

    bool matches(const SDL_Keysym& key) const;
    // The name shown to the player: the key as the current layout labels it.
    std::string name() const;
};

// The five keys of one person, in KeyAction order.
using SlotKeys = std::array<KeyBinding, keyActionCount>;
// The five buttons of one person's pad, in KeyAction order; its left stick
// walks as well, whatever they are.
using SlotButtons = std::array<SDL_GameControllerButton, keyActionCount>;

// What binding a key to a person's action came to: done, done by swapping
// with the action that had the key, or refused; and the words that say so
// on screen.
struct Rebinding {
    bool done = false;
    std::string said;
};

class KeyBindings {
public:
    static constexpr int slotCount = seatCount;

    // The standard table.
    KeyBindings();

    // The keys the window keeps for itself, beside the game keys: full
    // screen and the pace readout.
    static constexpr SDL_Keycode fullScreenKey = SDLK_F11;
    static constexpr SDL_Keycode paceReadoutKey = SDLK_F3;
    // Over a game's result, keeps the match's replay, unless it steers
    // someone: it is no key of the window's own.
    static constexpr SDL_Keycode keepReplayKey = SDLK_k;

    const SlotKeys& slot(int index) const;
    void bind(int slotIndex, KeyAction action, KeyBinding key);
    // Binds the pressed key to a person's action, as the player asks in the
    // settings: a key another action has goes over to this one, which hands
    // its old key to that action; a key the game keeps for itself is refused.
    Rebinding rebind(int slotIndex, KeyAction action, const SDL_Keysym& pressed);
    // Binds a pad's pressed button to a person's action, as for a key: the
    // action of that person's that had the button takes the old one; Start,
    // which pauses, and the system's Guide button are refused.
    Rebinding rebindButton(int slotIndex, KeyAction action, SDL_GameControllerButton pressed);
    // One person's five keys and pad buttons back to the standard table's.
    void restoreStandardKeys(int slotIndex);
    const SlotButtons& padButtons(int slotIndex) const;
    // The action of the person's that a button of their pad stands for;
    // false for none.
    bool padAction(int slotIndex, Uint8 button, KeyAction& action) const;
    // A pad's button as the player reads it: "A", "Cross up".
    static std::string buttonName(SDL_GameControllerButton button);
    // Why the key cannot steer a combatant ("Escape pauses the game"), or
    // empty when it can.
    std::string reservedReason(const SDL_Keysym& key) const;

    // Keys that also lay slot 1's bomb while fewer than two people play, for
    // keyboards without a numeric keypad.
    static const std::array<KeyBinding, 2>& laptopBombKeys();
    // The keys that lay slotIndex's bomb besides its own bomb key: for the
    // first person, Right Ctrl whenever nobody has it as a key of their own,
    // and Space too while fewer than two people play.
    std::vector<KeyBinding> extraBombKeys(int slotIndex, int people) const;
    // Whether key steers the combatant of one of the first `people` people,
    // by their own keys or the extra bomb keys.
    bool steersSomeone(const SDL_Keysym& key, int people) const;

    // The keys that ask action of the game, in the order shown to the player.
    const std::vector<KeyBinding>& gameKeys(GameKey action) const;
    // Whether key is one of them.
    bool asks(GameKey action, const SDL_Keysym& key) const;
    void bindGameKeys(GameKey action, std::vector<KeyBinding> keys);

    // Applies a bindings file: lines "PERSON ACTION KEY NAME", such as
    // "1 bomb Right Shift", or "PERSON ACTION pad BUTTON", such as
    // "1 bomb pad B", with blank lines and lines starting with # left out. A line that cannot be used changes nothing and gives one warning
    // naming the file and the line; the other lines still apply.
    std::vector<std::string> applyFile(const std::string& text, const std::string& fileName);
    // The bindings file that gives these keys: every line of previous that
    // is blank or a comment, where it stood, then a line for each key that
    // is not the standard table's.
    std::string fileText(const std::string& previous) const;

private:
    // The slot and action that have the key, if any: false when none does.
    bool findKey(const SDL_Keysym& key, int& slotIndex, KeyAction& action) const;
    // Applies one line of a bindings file, or says why it cannot.
    std::string applyLine(const std::string& line);

    std::array<SlotKeys, slotCount> slots;
    std::array<SlotButtons, slotCount> buttons;
    // In GameKey order.
    std::array<std::vector<KeyBinding>, gameKeyCount> gameKeyTable;
};

const char* keyActionName(KeyAction action);
// A key as a keyboard event carries it: its symbol and the place of the key
// that carries the symbol on this keyboard's layout.
SDL_Keysym keysymOf(SDL_Keycode symbol);
bool operator==(const KeyBinding& a, const KeyBinding& b);

#endif
