// KeyBindings.cpp -- the standard key table.
#include "KeyBindings.h"

// The binding follows the key's symbol, so it moves with the keyboard layout; position stays as
// built, and matches then falls back to the symbol.
KeyBinding KeyBinding::bySymbol(SDL_Keycode symbol)
{
    KeyBinding key;
    key.symbol = symbol;
    return key;
}

KeyBinding KeyBinding::byPosition(SDL_Scancode position)
{
    KeyBinding key;
    key.position = position;
    return key;
}

// A set position decides on its own; otherwise the symbol must be known and equal, so a binding
// with neither matches no key.
bool KeyBinding::matches(const SDL_Keysym& key) const
{
    if (position != SDL_SCANCODE_UNKNOWN) return key.scancode == position;
    return symbol != SDLK_UNKNOWN && key.sym == symbol;
}

std::string KeyBinding::name() const
{
    // A position is named by the key the current layout maps there, so the shown name follows the
    // layout.
    const SDL_Keycode shown = position != SDL_SCANCODE_UNKNOWN ? SDL_GetKeyFromScancode(position) : symbol;
    return SDL_GetKeyName(shown);
}

KeyBindings::KeyBindings()
{
    using K = KeyBinding;
    // Each row is indexed by KeyAction's value, as bind and Controls do, so its entries keep the
    // order up, down, right, left, bomb.
    slots = {{
        {K::bySymbol(SDLK_UP), K::bySymbol(SDLK_DOWN), K::bySymbol(SDLK_RIGHT), K::bySymbol(SDLK_LEFT),
         K::bySymbol(SDLK_KP_0)},
        // The left-hand cross wherever the layout puts its letters: z s d q
        // on a French keyboard, w s d a on an English one.
        {K::byPosition(SDL_SCANCODE_W), K::byPosition(SDL_SCANCODE_S), K::byPosition(SDL_SCANCODE_D),
         K::byPosition(SDL_SCANCODE_A), K::bySymbol(SDLK_SPACE)},
        {K::bySymbol(SDLK_KP_8), K::bySymbol(SDLK_KP_5), K::bySymbol(SDLK_KP_6), K::bySymbol(SDLK_KP_4),
         K::bySymbol(SDLK_KP_ENTER)},
        {K::bySymbol(SDLK_i), K::bySymbol(SDLK_k), K::bySymbol(SDLK_l), K::bySymbol(SDLK_j),
         K::bySymbol(SDLK_RETURN)},
    }};
}

// at() throws std::out_of_range for an index outside the slots.
const SlotKeys& KeyBindings::slot(int index) const { return slots.at(index); }

void KeyBindings::bind(int slotIndex, KeyAction action, KeyBinding key)
{
    slots.at(slotIndex)[static_cast<int>(action)] = key;
}

const std::array<KeyBinding, 2>& KeyBindings::laptopBombKeys()
{
    // Built once, on the first call, and shared by every caller after.
    static const std::array<KeyBinding, 2> keys = {KeyBinding::bySymbol(SDLK_SPACE),
                                                   KeyBinding::bySymbol(SDLK_RCTRL)};
    return keys;
}

const char* keyActionName(KeyAction action)
{
    switch (action) {
        case KeyAction::up: return "up";
        case KeyAction::down: return "down";
        case KeyAction::right: return "right";
        case KeyAction::left: return "left";
        case KeyAction::bomb: return "bomb";
    }
    // Reached only for a value outside the enumerators.
    return "";
}
