// KeyBindings.cpp -- the standard key tables, the keys the player changes,
// and the bindings file read and written.
#include "KeyBindings.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "UserFile.h"

namespace {

// Tries each action's name in value order against the word, exactly and case-sensitively; on false
// the action passed in is left as it was.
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

// What a bindings line says: the person, the action, and the key or the
// pad's button; or why it cannot be used.
struct BindingLine {
    // Zero-based: the line's person digit less one, so "1" gives 0. It is set only once the person
    // and the action have both been read.
    int slotIndex = 0;
    KeyAction action = KeyAction::bomb;
    SDL_Keycode key = SDLK_UNKNOWN;
    // Stays SDL_CONTROLLER_BUTTON_INVALID on a keyboard line; applyLine uses this to tell a pad
    // line from a key line.
    SDL_GameControllerButton button = SDL_CONTROLLER_BUTTON_INVALID;
    std::string problem;
};

// Lines name a pad's button after this word: "1 bomb pad B".
constexpr const char* padWord = "pad ";

// Reverses buttonName by trying every button below SDL_CONTROLLER_BUTTON_MAX, so a file must use
// the shown names, such as "Cross up"; any other name gives SDL_CONTROLLER_BUTTON_INVALID.
SDL_GameControllerButton buttonCalled(const std::string& name)
{
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; b++) {
        const auto button = static_cast<SDL_GameControllerButton>(b);
        if (KeyBindings::buttonName(button) == name) return button;
    }
    return SDL_CONTROLLER_BUTTON_INVALID;
}

// Why a pad's button cannot steer a combatant, or empty when it can.
std::string buttonRefusal(SDL_GameControllerButton button)
{
    // Start and Guide are real buttons, so they are caught before the range test that follows.
    if (button == SDL_CONTROLLER_BUTTON_START) return "Start pauses the game";
    if (button == SDL_CONTROLLER_BUTTON_GUIDE) return "Guide belongs to the system";
    if (button <= SDL_CONTROLLER_BUTTON_INVALID || button >= SDL_CONTROLLER_BUTTON_MAX) return "no button of a pad";
    return {};
}

// The person and the action are the first two words; the rest of the line is the name, spaces and
// all, as in "Right Shift". The name's leading blanks are skipped and its trailing spaces, tabs
// and carriage returns are cut. "1 bomb pad B" gives slot 0, bomb, button B.
BindingLine readBindingLine(const std::string& line)
{
    BindingLine read;
    std::istringstream words(line);
    std::string person, actionWord;
    words >> person >> actionWord;
    std::string name;
    std::getline(words >> std::ws, name);
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t' || name.back() == '\r')) name.pop_back();
    // One character only, so "10" fails the size test before the digit range is checked.
    if (person.size() != 1 || person[0] < '1' || person[0] > '0' + KeyBindings::slotCount) {
        read.problem =
            "the person is a number from 1 to " + std::to_string(KeyBindings::slotCount) + ", not " + quotedText(person);
        return read;
    }
    if (!readAction(actionWord, read.action)) {
        read.problem = "the action is up, down, left, right or bomb, not " + quotedText(actionWord);
        return read;
    }
    // On a problem the slot stays 0, but callers read the problem first and use nothing else.
    read.slotIndex = person[0] - '1';
    if (name.empty()) {
        read.problem = "no key is named";
    } else if (name.rfind(padWord, 0) == 0) {
        read.button = buttonCalled(name.substr(std::string(padWord).size()));
        if (read.button == SDL_CONTROLLER_BUTTON_INVALID) read.problem = "no pad button is called " + quotedText(name);
    } else {
        // SDL_GetKeyFromName answers SDLK_UNKNOWN for a name SDL does not know, which becomes the
        // line's problem.
        read.key = SDL_GetKeyFromName(name.c_str());
        if (read.key == SDLK_UNKNOWN) read.problem = "no key is called " + quotedText(name);
    }
    return read;
}

// A line of only spaces, tabs and carriage returns is blank; a '#' after leading blanks makes a
// comment.
bool isCommentOrBlank(const std::string& line)
{
    const std::size_t start = line.find_first_not_of(" \t\r");
    return start == std::string::npos || line[start] == '#';
}

// "person 2's up", as the settings screen says it.
std::string actionWords(int slotIndex, KeyAction action)
{
    // Adds one to the slot so the words use the same numbers as the bindings file.
    return "person " + std::to_string(slotIndex + 1) + "'s " + keyActionName(action);
}

// What each game key does, said after its key's name.
const char* gameKeyDoing(GameKey action)
{
    // Any value outside the four cases reaches the empty string after the switch.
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

// The position stays at its default, so matches goes by the symbol.
KeyBinding KeyBinding::bySymbol(SDL_Keycode symbol)
{
    KeyBinding key;
    key.symbol = symbol;
    return key;
}

// A position binding follows the physical key, whatever the layout prints on it.
KeyBinding KeyBinding::byPosition(SDL_Scancode position)
{
    KeyBinding key;
    key.position = position;
    return key;
}

// A position set wins and compares scancodes; otherwise keycodes are compared. A binding with
// neither set matches no key.
bool KeyBinding::matches(const SDL_Keysym& key) const
{
    if (position != SDL_SCANCODE_UNKNOWN) return key.scancode == position;
    return symbol != SDLK_UNKNOWN && key.sym == symbol;
}

// A position is named after the key the current layout puts there, so SDL_SCANCODE_W reads "Z" on
// a French layout.
std::string KeyBinding::name() const
{
    const SDL_Keycode shown = position != SDL_SCANCODE_UNKNOWN ? SDL_GetKeyFromScancode(position) : symbol;
    return SDL_GetKeyName(shown);
}

// Each slot's keys and each pad are indexed by static_cast<int>(action), so the tables, listed up,
// down, right, left, bomb, must follow the order of KeyAction's values.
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
    // Every pad starts on the same buttons; clashes are only looked for within one person's pad,
    // so this is no conflict.
    for (SlotButtons& pad : buttons) {
        pad = {SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
               SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_A};
    }
    // Indexed by GameKey's value and listed as gameKeyDoing lists them: pause is Escape or P, then
    // quit Q, mute M and fast-forward Tab.
    gameKeyTable = {{
        {K::bySymbol(SDLK_ESCAPE), K::bySymbol(SDLK_p)},
        {K::bySymbol(SDLK_q)},
        {K::bySymbol(SDLK_m)},
        {K::bySymbol(SDLK_TAB)},
    }};
}

// at throws std::out_of_range for an index outside the slots.
const SlotKeys& KeyBindings::slot(int index) const { return slots.at(index); }

// Replaces the key with no check for reserved keys or for another action holding it.
void KeyBindings::bind(int slotIndex, KeyAction action, KeyBinding key)
{
    slots.at(slotIndex)[static_cast<int>(action)] = key;
}

// Finds the key's holder before overwriting, then hands that holder the old key. Rebinding person
// 1's up to Space while person 2's bomb holds Space gives "Space is now person 1's up; person 2's
// bomb takes Up". The new key is always bound by symbol.
Rebinding KeyBindings::rebind(int slotIndex, KeyAction action, const SDL_Keysym& pressed)
{
    const std::string refused = reservedReason(pressed);
    const std::string keyName = SDL_GetKeyName(pressed.sym);
    if (!refused.empty()) return {false, "Not " + keyName + ": " + refused};
    KeyBinding& own = slots.at(slotIndex)[static_cast<int>(action)];
    int otherSlot = 0;
    KeyAction otherAction = KeyAction::bomb;
    const bool taken = findKey(pressed, otherSlot, otherAction);
    // Pressing the key the action already has changes nothing.
    if (taken && otherSlot == slotIndex && otherAction == action) return {true, keyName + " stays " + actionWords(slotIndex, action)};
    // Copied first: own is a reference into the table and is overwritten on the next line.
    const KeyBinding old = own;
    own = KeyBinding::bySymbol(pressed.sym);
    if (!taken) return {true, keyName + " is now " + actionWords(slotIndex, action)};
    // The action that had the key is not left without one.
    slots[otherSlot][static_cast<int>(otherAction)] = old;
    return {true, keyName + " is now " + actionWords(slotIndex, action) + "; " + actionWords(otherSlot, otherAction) +
                      " takes " + old.name()};
}

// Swaps only within the person's own pad. With up on Cross up and bomb on A, binding up to A moves
// Cross up to bomb.
Rebinding KeyBindings::rebindButton(int slotIndex, KeyAction action, SDL_GameControllerButton pressed)
{
    const std::string name = "pad " + buttonName(pressed);
    const std::string refused = buttonRefusal(pressed);
    if (!refused.empty()) return {false, "Not " + name + ": " + refused};
    SlotButtons& pad = buttons.at(slotIndex);
    const int own = static_cast<int>(action);
    if (pad[own] == pressed) return {true, name + " stays " + actionWords(slotIndex, action)};
    // Each person has a pad of their own: only their other actions can
    // have the button, and the one that had it takes the old one.
    for (int a = 0; a < keyActionCount; a++) {
        if (pad[a] != pressed) continue;
        // pad[own] is read before it is overwritten, so the other action takes the button this one
        // had.
        pad[a] = pad[own];
        pad[own] = pressed;
        return {true, name + " is now " + actionWords(slotIndex, action) + "; " +
                          actionWords(slotIndex, static_cast<KeyAction>(a)) + " takes pad " + buttonName(pad[a])};
    }
    pad[own] = pressed;
    return {true, name + " is now " + actionWords(slotIndex, action)};
}

// Copies one slot's keys and pad buttons from a freshly built standard table; the other slots and
// the game keys are left as they are.
void KeyBindings::restoreStandardKeys(int slotIndex)
{
    const KeyBindings standard;
    slots.at(slotIndex) = standard.slot(slotIndex);
    buttons.at(slotIndex) = standard.padButtons(slotIndex);
}

const SlotButtons& KeyBindings::padButtons(int slotIndex) const { return buttons.at(slotIndex); }

// Gives the first action, in value order, whose button is the one pressed.
bool KeyBindings::padAction(int slotIndex, Uint8 button, KeyAction& action) const
{
    const SlotButtons& pad = buttons.at(slotIndex);
    for (int a = 0; a < keyActionCount; a++) {
        if (pad[a] != button) continue;
        action = static_cast<KeyAction>(a);
        return true;
    }
    return false;
}

// These words are both shown and written to the file, and buttonCalled reads them back, so
// renaming one changes which file lines still read.
std::string KeyBindings::buttonName(SDL_GameControllerButton button)
{
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return "A";
        case SDL_CONTROLLER_BUTTON_B: return "B";
        case SDL_CONTROLLER_BUTTON_X: return "X";
        case SDL_CONTROLLER_BUTTON_Y: return "Y";
        case SDL_CONTROLLER_BUTTON_BACK: return "Back";
        case SDL_CONTROLLER_BUTTON_GUIDE: return "Guide";
        case SDL_CONTROLLER_BUTTON_START: return "Start";
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return "Left stick";
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return "Right stick";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "Left shoulder";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "Right shoulder";
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return "Cross up";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "Cross down";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "Cross left";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "Cross right";
        case SDL_CONTROLLER_BUTTON_MISC1: return "Share";
        case SDL_CONTROLLER_BUTTON_PADDLE1: return "Paddle 1";
        case SDL_CONTROLLER_BUTTON_PADDLE2: return "Paddle 2";
        case SDL_CONTROLLER_BUTTON_PADDLE3: return "Paddle 3";
        case SDL_CONTROLLER_BUTTON_PADDLE4: return "Paddle 4";
        case SDL_CONTROLLER_BUTTON_TOUCHPAD: return "Touchpad";
        default: return "Button " + std::to_string(static_cast<int>(button));
    }
}

// The full-screen and pace keys are compared by keycode; pause, mute and fast-forward go through
// their bindings' matches.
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

// The first match in slot then action order wins; the outputs are untouched when nothing matches.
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

// Made once and shared by every call.
const std::array<KeyBinding, 2>& KeyBindings::laptopBombKeys()
{
    static const std::array<KeyBinding, 2> keys = {KeyBinding::bySymbol(SDLK_SPACE),
                                                   KeyBinding::bySymbol(SDLK_RCTRL)};
    return keys;
}

// Only the first person gets extra bomb keys. With one player, Space (person 2's bomb in the
// standard table) and Right Ctrl are both offered; with two, Space is dropped, and Right Ctrl is
// dropped if any slot holds it.
std::vector<KeyBinding> KeyBindings::extraBombKeys(int slotIndex, int people) const
{
    if (slotIndex != 0) return {};
    std::vector<KeyBinding> keys;
    for (const KeyBinding& key : laptopBombKeys()) {
        int holder = 0;
        KeyAction action = KeyAction::bomb;
        // keysymOf also fills the scancode, so a binding made by position on this key is found as
        // well.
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

// Looks only at the slots of those playing, capped at slotCount, together with the first person's
// extra bomb keys.
bool KeyBindings::steersSomeone(const SDL_Keysym& key, int people) const
{
    for (int k = 0; k < std::min(people, slotCount); k++) {
        for (const KeyBinding& own : slots[k]) {
            if (own.matches(key)) return true;
        }
        for (const KeyBinding& extra : extraBombKeys(k, people)) {
            if (extra.matches(key)) return true;
        }
    }
    return false;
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

// Lines are counted with comments and blanks included, so a warning names the file's own line. A
// bad line is skipped, the rest still apply, and a later line for the same action overrides an
// earlier one.
std::vector<std::string> KeyBindings::applyFile(const std::string& text, const std::string& fileName)
{
    std::vector<std::string> warnings;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); number++) {
        if (isCommentOrBlank(line)) continue;
        const std::string problem = applyLine(line);
        if (!problem.empty()) {
            warnings.push_back(fileName + ", line " + std::to_string(number) + ": " + problem + "; line left out");
        }
    }
    return warnings;
}

// A file line binds without swapping: no other action holding the key or button is looked for.
std::string KeyBindings::applyLine(const std::string& line)
{
    const BindingLine read = readBindingLine(line);
    if (!read.problem.empty()) return read.problem;
    if (read.button != SDL_CONTROLLER_BUTTON_INVALID) {
        const std::string refused = buttonRefusal(read.button);
        if (!refused.empty()) return "pad " + refused;
        buttons[read.slotIndex][static_cast<int>(read.action)] = read.button;
        return {};
    }
    // A file line holds only a keycode; keysymOf adds the scancode that position-bound game keys
    // need to match.
    const std::string reserved = reservedReason(keysymOf(read.key));
    if (!reserved.empty()) return reserved;
    bind(read.slotIndex, read.action, KeyBinding::bySymbol(read.key));
    return {};
}

// Keeps the old file's comment and blank lines in order, drops its binding lines, and writes back
// only the bindings that differ from the standard tables. An old file with no comments or blanks
// gets the header.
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
            // Equality compares both symbol and position, so a standard position binding replaced
            // by the same key bound by symbol still counts as changed and is written.
            if (slots[k][a] == standard.slots[k][a]) continue;
            // Written by name and read back through SDL_GetKeyFromName, which always gives a
            // binding by symbol.
            text += std::to_string(k + 1) + " " + keyActionName(static_cast<KeyAction>(a)) + " " + slots[k][a].name() +
                    "\n";
        }
    }
    for (int k = 0; k < slotCount; k++) {
        for (int a = 0; a < keyActionCount; a++) {
            if (buttons[k][a] == standard.buttons[k][a]) continue;
            text += std::to_string(k + 1) + " " + keyActionName(static_cast<KeyAction>(a)) + " " + padWord +
                    buttonName(buttons[k][a]) + "\n";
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

// Only the keycode and its scancode are filled; the modifiers stay zero.
SDL_Keysym keysymOf(SDL_Keycode symbol)
{
    SDL_Keysym key{};
    key.sym = symbol;
    key.scancode = SDL_GetScancodeFromKey(symbol);
    return key;
}

// Equal only when both the symbol and the position agree.
bool operator==(const KeyBinding& a, const KeyBinding& b)
{
    return a.symbol == b.symbol && a.position == b.position;
}
