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

class KeyBindings {
public:
    static constexpr int slotCount = seatCount;

    // The standard table.
    KeyBindings();

    const SlotKeys& slot(int index) const;
    void bind(int slotIndex, KeyAction action, KeyBinding key);

    // Keys that also lay slot 1's bomb while fewer than two people play, for
    // keyboards without a numeric keypad.
    static const std::array<KeyBinding, 2>& laptopBombKeys();

    // The keys that ask action of the game, in the order shown to the player.
    const std::vector<KeyBinding>& gameKeys(GameKey action) const;
    // Whether key is one of them.
    bool asks(GameKey action, const SDL_Keysym& key) const;
    void bindGameKeys(GameKey action, std::vector<KeyBinding> keys);

    // Applies a bindings file: lines "PERSON ACTION KEY NAME", such as
    // "1 bomb Right Shift", with blank lines and lines starting with # left
    // out. A line that cannot be used changes nothing and gives one warning
    // naming the file and the line; the other lines still apply.
    std::vector<std::string> applyFile(const std::string& text, const std::string& fileName);

private:
    std::array<SlotKeys, slotCount> slots;
    // In GameKey order.
    std::array<std::vector<KeyBinding>, gameKeyCount> gameKeyTable;
};

const char* keyActionName(KeyAction action);

#endif
