// Controls.h -- the keyboard boiled down, turn by turn, to one Command per
// person: the wanted direction on each axis and whether to lay a bomb.
#ifndef FUSEFIGHT_CONTROLS_H
#define FUSEFIGHT_CONTROLS_H

#include <SDL.h>

#include <array>
#include <vector>

#include "Command.h"
#include "KeyBindings.h"

class Controls {
public:
    static constexpr int slotCount = KeyBindings::slotCount;

    explicit Controls(KeyBindings bindings = KeyBindings());

    // How many people play: below two, slot 1 also has the laptop bomb keys.
    void setPeople(int people);
    // Applies one key event to every slot that has the key.
    void handleKey(const SDL_KeyboardEvent& event);
    // The commands of this turn for the first `people` slots. A bomb asked
    // for is in exactly one turn's command; directions hold until changed.
    std::vector<Command> takeCommands(int people);

    const KeyBindings& bindings() const;

private:
    // What one person's keys have asked for so far.
    struct SlotState {
        std::array<bool, keyActionCount> held = {};
        int x = 0;
        int y = 0;
        bool bomb = false;
    };

    void applyKey(SlotState& slot, KeyAction action, bool pressed) const;
    bool isLaptopBombKey(int slotIndex, const SDL_Keysym& key) const;

    KeyBindings keyTable;
    std::array<SlotState, slotCount> slots;
    int peoplePlaying = 0;
};

#endif
