// Controls.h -- the keyboard and the gamepads boiled down, turn by turn, to
// one Command per person: the wanted direction on each axis and whether to
// lay a bomb.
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
    ~Controls();
    Controls(const Controls&) = delete;
    Controls& operator=(const Controls&) = delete;

    // How many people play: below two, slot 1 also lays bombs with Space.
    void setPeople(int people);
    int people() const;
    // Applies one key event to every slot that has the key. A release lays
    // a bomb only when laysBombs: not for a key pressed on the pause screen.
    void handleKey(const SDL_KeyboardEvent& event, bool laysBombs = true);
    // Applies one game controller event: a pad joining or leaving, a button
    // or a stick. True when it was a press of a pad's Start button.
    bool handlePad(const SDL_Event& event, bool laysBombs = true);
    // Forgets what was asked for while the match stood still, so that a bomb
    // key released during a pause lays nothing once play resumes.
    void dropBombRequests();
    // The slot a connected pad steers, or -1 when none has that pad.
    int slotOfPad(SDL_JoystickID pad) const;
    // Whether a pad steers the slot.
    bool hasPad(int slotIndex) const;
    // The commands of this turn for the first `people` slots. A bomb asked
    // for is in exactly one turn's command; directions hold until changed.
    std::vector<Command> takeCommands(int people);

    const KeyBindings& bindings() const;
    // Another key table, such as the player's own; what is held is let go.
    void setBindings(const KeyBindings& bindings);

private:
    // What one person's keys have asked for so far.
    struct SlotState {
        std::array<bool, keyActionCount> held = {};
        int x = 0;
        int y = 0;
        bool bomb = false;
    };
    // The pad steering one slot, and where its cross and left stick point.
    struct PadState {
        SDL_GameController* controller = nullptr;
        SDL_JoystickID id = -1;
        std::array<bool, keyActionCount> held = {};
        int stickX = 0;
        int stickY = 0;
    };

    void applyKey(SlotState& slot, KeyAction action, bool pressed, bool laysBombs) const;
    // A key that lays the slot's bomb besides its own bomb key.
    bool isExtraBombKey(int slotIndex, const SDL_Keysym& key) const;
    void connectPad(int deviceIndex);
    void disconnectPad(SDL_JoystickID id);
    // The pad's wanted step on one axis: its cross first, else its stick.
    static int padStep(const PadState& pad, KeyAction positive, KeyAction negative, int stick);

    KeyBindings keyTable;
    std::array<SlotState, slotCount> slots;
    std::array<PadState, slotCount> pads;
    int peoplePlaying = 0;
};

#endif
