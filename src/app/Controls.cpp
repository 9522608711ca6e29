// Controls.cpp -- key presses, pad buttons and sticks turned into each
// person's command.
#include "Controls.h"

#include <algorithm>

namespace {

// The wanted step on an axis when its key is pressed.
int stepOf(KeyAction action)
{
    return action == KeyAction::up || action == KeyAction::right ? 1 : -1;
}

KeyAction oppositeOf(KeyAction action)
{
    switch (action) {
        case KeyAction::up: return KeyAction::down;
        case KeyAction::down: return KeyAction::up;
        case KeyAction::right: return KeyAction::left;
        case KeyAction::left: return KeyAction::right;
        case KeyAction::bomb: break;
    }
    return KeyAction::bomb;
}

bool isVertical(KeyAction action) { return action == KeyAction::up || action == KeyAction::down; }

// A stick nearer its centre than this (of 32767) points nowhere: worn sticks
// rest a little off centre.
constexpr int stickDeadZone = 10000;

int stickStep(Sint16 value)
{
    if (value > stickDeadZone) return 1;
    if (value < -stickDeadZone) return -1;
    return 0;
}

}  // namespace

Controls::Controls(KeyBindings bindings) : keyTable(std::move(bindings)) {}

Controls::~Controls()
{
    for (PadState& pad : pads) {
        if (pad.controller != nullptr) SDL_GameControllerClose(pad.controller);
    }
}

void Controls::setPeople(int people) { peoplePlaying = people; }

int Controls::people() const { return peoplePlaying; }

void Controls::handleKey(const SDL_KeyboardEvent& event, bool laysBombs)
{
    const bool pressed = event.type == SDL_KEYDOWN;
    for (int k = 0; k < slotCount; k++) {
        const SlotKeys& keys = keyTable.slot(k);
        for (int a = 0; a < keyActionCount; a++) {
            if (keys[a].matches(event.keysym)) applyKey(slots[k], static_cast<KeyAction>(a), pressed, laysBombs);
        }
        if (isExtraBombKey(k, event.keysym)) applyKey(slots[k], KeyAction::bomb, pressed, laysBombs);
    }
}

bool Controls::handlePad(const SDL_Event& event, bool laysBombs)
{
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED: connectPad(event.cdevice.which); return false;
        case SDL_CONTROLLERDEVICEREMOVED: disconnectPad(event.cdevice.which); return false;
        case SDL_CONTROLLERAXISMOTION: {
            const int k = slotOfPad(event.caxis.which);
            if (k < 0) return false;
            // The stick's rows grow downwards, the arena's upwards.
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) pads[k].stickX = stickStep(event.caxis.value);
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) pads[k].stickY = -stickStep(event.caxis.value);
            return false;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const int k = slotOfPad(event.cbutton.which);
            if (k < 0) return false;
            const bool pressed = event.type == SDL_CONTROLLERBUTTONDOWN;
            if (event.cbutton.button == SDL_CONTROLLER_BUTTON_START) return pressed;
            // The bomb button lays the bomb on release, like the bomb key.
            KeyAction action = KeyAction::bomb;
            if (!keyTable.padAction(k, event.cbutton.button, action)) return false;
            pads[k].held[static_cast<int>(action)] = pressed;
            if (action == KeyAction::bomb && !pressed && laysBombs) slots[k].bomb = true;
            return false;
        }
        default: return false;
    }
}

void Controls::dropBombRequests()
{
    for (SlotState& slot : slots) slot.bomb = false;
}

int Controls::slotOfPad(SDL_JoystickID pad) const
{
    for (int k = 0; k < slotCount; k++) {
        if (pads[k].controller != nullptr && pads[k].id == pad) return k;
    }
    return -1;
}

bool Controls::hasPad(int slotIndex) const { return pads.at(slotIndex).controller != nullptr; }

std::vector<Command> Controls::takeCommands(int people)
{
    const int count = std::clamp(people, 0, slotCount);
    std::vector<Command> commands(count);
    for (int k = 0; k < count; k++) {
        // The keys lead on an axis they steer; the pad has the axes they leave.
        const PadState& pad = pads[k];
        commands[k].x = slots[k].x != 0 ? slots[k].x : padStep(pad, KeyAction::right, KeyAction::left, pad.stickX);
        commands[k].y = slots[k].y != 0 ? slots[k].y : padStep(pad, KeyAction::up, KeyAction::down, pad.stickY);
        commands[k].bomb = slots[k].bomb;
    }
    // A request of a slot nobody plays is dropped with the others, so a key
    // pressed before a person joins lays nothing.
    for (SlotState& slot : slots) slot.bomb = false;
    return commands;
}

const KeyBindings& Controls::bindings() const { return keyTable; }

void Controls::setBindings(const KeyBindings& bindings)
{
    keyTable = bindings;
    slots = {};
    for (PadState& pad : pads) pad.held = {};
}

void Controls::applyKey(SlotState& slot, KeyAction action, bool pressed, bool laysBombs) const
{
    const int index = static_cast<int>(action);
    slot.held[index] = pressed;
    if (action == KeyAction::bomb) {
        // On release, so that holding the key lays no second bomb.
        if (!pressed && laysBombs) slot.bomb = true;
        return;
    }
    int& axis = isVertical(action) ? slot.y : slot.x;
    if (pressed) {
        // The last press on an axis wins, also over a key still held.
        axis = stepOf(action);
    } else {
        // Rolling from one key to the opposite one goes on with the key
        // still held, rather than stalling until the keyboard repeats it.
        const KeyAction opposite = oppositeOf(action);
        axis = slot.held[static_cast<int>(opposite)] ? stepOf(opposite) : 0;
    }
}

bool Controls::isExtraBombKey(int slotIndex, const SDL_Keysym& key) const
{
    for (const KeyBinding& extra : keyTable.extraBombKeys(slotIndex, peoplePlaying)) {
        if (extra.matches(key)) return true;
    }
    return false;
}

void Controls::connectPad(int deviceIndex)
{
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (slotOfPad(id) >= 0) return;
    // A pad takes the first slot without one and keeps it while plugged in,
    // so that another pad leaving does not hand it someone else's combatant.
    for (PadState& pad : pads) {
        if (pad.controller != nullptr) continue;
        SDL_GameController* const controller = SDL_GameControllerOpen(deviceIndex);
        if (controller == nullptr) return;
        pad = PadState{};
        pad.controller = controller;
        pad.id = id;
        return;
    }
}

void Controls::disconnectPad(SDL_JoystickID id)
{
    const int k = slotOfPad(id);
    if (k < 0) return;
    SDL_GameControllerClose(pads[k].controller);
    // Its combatant stops; what its keys hold and its score stay.
    pads[k] = PadState{};
}

int Controls::padStep(const PadState& pad, KeyAction positive, KeyAction negative, int stick)
{
    const bool up = pad.held[static_cast<int>(positive)];
    const bool down = pad.held[static_cast<int>(negative)];
    if (up != down) return up ? 1 : -1;
    return stick;
}
