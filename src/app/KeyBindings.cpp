// KeyBindings.cpp -- the standard key tables.
#include "KeyBindings.h"

#include <sstream>

#include "UserFile.h"

namespace {

bool readAction(const std::string& word, KeyAction& action)
{
    for (int a = 0; a < keyActionCount; a++) {
        if (word == keyActionName(static_cast<KeyAction>(a))) {
            action = static_cast<KeyAction>(a);
            return true;
        }
    }
    return false;
}

// What a bindings line says, or why it cannot be used.
std::string readBindingLine(const std::string& line, int& slotIndex, KeyAction& action, SDL_Keycode& key)
{
    std::istringstream words(line);
    std::string person, actionWord;
    words >> person >> actionWord;
    std::string name;
    std::getline(words >> std::ws, name);
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t' || name.back() == '\r')) name.pop_back();
    if (person.size() != 1 || person[0] < '1' || person[0] > '0' + KeyBindings::slotCount) {
        return "the person is a number from 1 to " + std::to_string(KeyBindings::slotCount) + ", not " + quotedText(person);
    }
    if (!readAction(actionWord, action)) return "the action is up, down, left, right or bomb, not " + quotedText(actionWord);
    if (name.empty()) return "no key is named";
    key = SDL_GetKeyFromName(name.c_str());
    if (key == SDLK_UNKNOWN) return "no key is called " + quotedText(name);
    slotIndex = person[0] - '1';
    return {};
}

}  // namespace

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

bool KeyBinding::matches(const SDL_Keysym& key) const
{
    if (position != SDL_SCANCODE_UNKNOWN) return key.scancode == position;
    return symbol != SDLK_UNKNOWN && key.sym == symbol;
}

std::string KeyBinding::name() const
{
    const SDL_Keycode shown = position != SDL_SCANCODE_UNKNOWN ? SDL_GetKeyFromScancode(position) : symbol;
    return SDL_GetKeyName(shown);
}

KeyBindings::KeyBindings()
{
    using K = KeyBinding;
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
    gameKeyTable = {{
        {K::bySymbol(SDLK_ESCAPE), K::bySymbol(SDLK_p)},
        {K::bySymbol(SDLK_q)},
        {K::bySymbol(SDLK_m)},
        {K::bySymbol(SDLK_TAB)},
    }};
}

const SlotKeys& KeyBindings::slot(int index) const { return slots.at(index); }

void KeyBindings::bind(int slotIndex, KeyAction action, KeyBinding key)
{
    slots.at(slotIndex)[static_cast<int>(action)] = key;
}

const std::array<KeyBinding, 2>& KeyBindings::laptopBombKeys()
{
    static const std::array<KeyBinding, 2> keys = {KeyBinding::bySymbol(SDLK_SPACE),
                                                   KeyBinding::bySymbol(SDLK_RCTRL)};
    return keys;
}

const std::vector<KeyBinding>& KeyBindings::gameKeys(GameKey action) const
{
    return gameKeyTable.at(static_cast<int>(action));
}

bool KeyBindings::asks(GameKey action, const SDL_Keysym& key) const
{
    for (const KeyBinding& binding : gameKeys(action)) {
        if (binding.matches(key)) return true;
    }
    return false;
}

void KeyBindings::bindGameKeys(GameKey action, std::vector<KeyBinding> keys)
{
    gameKeyTable.at(static_cast<int>(action)) = std::move(keys);
}

std::vector<std::string> KeyBindings::applyFile(const std::string& text, const std::string& fileName)
{
    std::vector<std::string> warnings;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); number++) {
        const std::size_t start = line.find_first_not_of(" \t\r");
        if (start == std::string::npos || line[start] == '#') continue;
        int slotIndex = 0;
        KeyAction action = KeyAction::bomb;
        SDL_Keycode key = SDLK_UNKNOWN;
        const std::string problem = readBindingLine(line, slotIndex, action, key);
        if (problem.empty()) {
            bind(slotIndex, action, KeyBinding::bySymbol(key));
        } else {
            warnings.push_back(fileName + ", line " + std::to_string(number) + ": " + problem + "; line left out");
        }
    }
    return warnings;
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
    return "";
}
