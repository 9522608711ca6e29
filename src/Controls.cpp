// Controls.cpp -- key presses and releases turned into each person's command.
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

}  // namespace

Controls::Controls(KeyBindings bindings) : keyTable(std::move(bindings)) {}

void Controls::setPeople(int people) { peoplePlaying = people; }

void Controls::handleKey(const SDL_KeyboardEvent& event)
{
    const bool pressed = event.type == SDL_KEYDOWN;
    for (int k = 0; k < slotCount; k++) {
        const SlotKeys& keys = keyTable.slot(k);
        for (int a = 0; a < keyActionCount; a++) {
            if (keys[a].matches(event.keysym)) applyKey(slots[k], static_cast<KeyAction>(a), pressed);
        }
        if (isLaptopBombKey(k, event.keysym) && !keys[static_cast<int>(KeyAction::bomb)].matches(event.keysym)) {
            applyKey(slots[k], KeyAction::bomb, pressed);
        }
    }
}

std::vector<Command> Controls::takeCommands(int people)
{
    const int count = std::clamp(people, 0, slotCount);
    std::vector<Command> commands(count);
    for (int k = 0; k < count; k++) {
        commands[k].x = slots[k].x;
        commands[k].y = slots[k].y;
        commands[k].bomb = slots[k].bomb;
    }
    // A request of a slot nobody plays is dropped with the others, so a key
    // pressed before a person joins lays nothing.
    for (SlotState& slot : slots) slot.bomb = false;
    return commands;
}

const KeyBindings& Controls::bindings() const { return keyTable; }

void Controls::applyKey(SlotState& slot, KeyAction action, bool pressed) const
{
    const int index = static_cast<int>(action);
    slot.held[index] = pressed;
    if (action == KeyAction::bomb) {
        // On release, so that holding the key lays no second bomb.
        if (!pressed) slot.bomb = true;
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

bool Controls::isLaptopBombKey(int slotIndex, const SDL_Keysym& key) const
{
    if (slotIndex != 0 || peoplePlaying >= 2) return false;
    for (const KeyBinding& laptopKey : KeyBindings::laptopBombKeys()) {
        if (laptopKey.matches(key)) return true;
    }
    return false;
}
