// KeyBindings.cpp -- the standard key tables, the keys the player changes,
// and the bindings file read and written.
#include "KeyBindings.h"

#include <sstream>
#include <utility>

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

bool isCommentOrBlank(const std::string& line)
{
    const std::size_t start = line.find_first_not_of(" \t\r");
    return start == std::string::npos || line[start] == '#';
}

// "person 2's up", as the settings screen says it.
std::string actionWords(int slotIndex, KeyAction action)
{
    return "person " + std::to_string(slotIndex + 1) + "'s " + keyActionName(action);
}

// What each game key does, said after its key's name.
const char* gameKeyDoing(GameKey action)
{
    switch (action) {
        case GameKey::pause: return "pauses the game";
        case GameKey::quit: return "quits the game";
        case GameKey::mute: return "mutes the sound";
        case GameKey::fastForward: return "fast-forwards";
    }
    return "";
}

// The header of a bindings file the game writes afresh.
constexpr const char* fileHeader =
    "# Fusefight's keys, one a line: PERSON ACTION KEY NAME, such as \"1 bomb Right Shift\".\n"
    "# The game writes this file when keys are changed in its settings; lines of\n"
    "# your own starting with # are kept.\n";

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

Rebinding KeyBindings::rebind(int slotIndex, KeyAction action, const SDL_Keysym& pressed)
{
    const std::string refused = reservedReason(pressed);
    const std::string keyName = SDL_GetKeyName(pressed.sym);
    if (!refused.empty()) return {false, "Not " + keyName + ": " + refused};
    KeyBinding& own = slots.at(slotIndex)[static_cast<int>(action)];
    int otherSlot = 0;
    KeyAction otherAction = KeyAction::bomb;
    const bool taken = findKey(pressed, otherSlot, otherAction);
    if (taken && otherSlot == slotIndex && otherAction == action) return {true, keyName + " stays " + actionWords(slotIndex, action)};
    const KeyBinding old = own;
    own = KeyBinding::bySymbol(pressed.sym);
    if (!taken) return {true, keyName + " is now " + actionWords(slotIndex, action)};
    // The action that had the key is not left without one.
    slots[otherSlot][static_cast<int>(otherAction)] = old;
    return {true, keyName + " is now " + actionWords(slotIndex, action) + "; " + actionWords(otherSlot, otherAction) +
                      " takes " + old.name()};
}

void KeyBindings::restoreStandardKeys(int slotIndex) { slots.at(slotIndex) = KeyBindings().slot(slotIndex); }

std::string KeyBindings::reservedReason(const SDL_Keysym& key) const
{
    if (key.sym == fullScreenKey) return std::string(SDL_GetKeyName(key.sym)) + " switches full screen";
    if (key.sym == paceReadoutKey) return std::string(SDL_GetKeyName(key.sym)) + " shows the pace";
    // The quit key acts only on a paused game, so a person may have it.
    for (const GameKey action : {GameKey::pause, GameKey::mute, GameKey::fastForward}) {
        if (asks(action, key)) return std::string(SDL_GetKeyName(key.sym)) + " " + gameKeyDoing(action);
    }
    return {};
}

bool KeyBindings::findKey(const SDL_Keysym& key, int& slotIndex, KeyAction& action) const
{
    for (int k = 0; k < slotCount; k++) {
        for (int a = 0; a < keyActionCount; a++) {
            if (!slots[k][a].matches(key)) continue;
            slotIndex = k;
            action = static_cast<KeyAction>(a);
            return true;
        }
    }
    return false;
}

const std::array<KeyBinding, 2>& KeyBindings::laptopBombKeys()
{
    static const std::array<KeyBinding, 2> keys = {KeyBinding::bySymbol(SDLK_SPACE),
                                                   KeyBinding::bySymbol(SDLK_RCTRL)};
    return keys;
}

std::vector<KeyBinding> KeyBindings::extraBombKeys(int slotIndex, int people) const
{
    if (slotIndex != 0) return {};
    std::vector<KeyBinding> keys;
    for (const KeyBinding& key : laptopBombKeys()) {
        int holder = 0;
        KeyAction action = KeyAction::bomb;
        const bool held = findKey(keysymOf(key.symbol), holder, action);
        // A key of the first person's own already does what it is bound to.
        if (held && holder == 0) continue;
        if (key.symbol == SDLK_SPACE) {
            // Space is the second person's bomb once two play.
            if (people >= 2) continue;
        } else if (held) {
            continue;
        }
        keys.push_back(key);
    }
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
        if (isCommentOrBlank(line)) continue;
        int slotIndex = 0;
        KeyAction action = KeyAction::bomb;
        SDL_Keycode key = SDLK_UNKNOWN;
        const std::string problem = lineProblem(line, slotIndex, action, key);
        if (problem.empty()) {
            bind(slotIndex, action, KeyBinding::bySymbol(key));
        } else {
            warnings.push_back(fileName + ", line " + std::to_string(number) + ": " + problem + "; line left out");
        }
    }
    return warnings;
}

std::string KeyBindings::lineProblem(const std::string& line, int& slotIndex, KeyAction& action,
                                     SDL_Keycode& key) const
{
    const std::string problem = readBindingLine(line, slotIndex, action, key);
    if (!problem.empty()) return problem;
    return reservedReason(keysymOf(key));
}

std::string KeyBindings::fileText(const std::string& previous) const
{
    std::string text;
    std::istringstream lines(previous);
    std::string line;
    while (std::getline(lines, line)) {
        if (isCommentOrBlank(line)) text += line + "\n";
    }
    if (text.empty()) text = fileHeader;
    const KeyBindings standard;
    for (int k = 0; k < slotCount; k++) {
        for (int a = 0; a < keyActionCount; a++) {
            if (slots[k][a] == standard.slots[k][a]) continue;
            text += std::to_string(k + 1) + " " + keyActionName(static_cast<KeyAction>(a)) + " " + slots[k][a].name() +
                    "\n";
        }
    }
    return text;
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

SDL_Keysym keysymOf(SDL_Keycode symbol)
{
    SDL_Keysym key{};
    key.sym = symbol;
    key.scancode = SDL_GetScancodeFromKey(symbol);
    return key;
}

bool operator==(const KeyBinding& a, const KeyBinding& b)
{
    return a.symbol == b.symbol && a.position == b.position;
}
