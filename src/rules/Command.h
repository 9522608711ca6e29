// Command.h -- what one person at the controls asks of their combatant for one
// turn: a wanted direction on each axis and whether to lay a bomb. Keys and
// gamepads are boiled down to this record before the rules see them, so that
// a recorded or remote match carries nothing else.
#ifndef FUSEFIGHT_COMMAND_H
#define FUSEFIGHT_COMMAND_H

#include <vector>

class Board;
class Character;

struct Command {
    // -1 left, 0 still, +1 right.
    int x = 0;
    // -1 down, 0 still, +1 up (the grid's rows grow upwards).
    int y = 0;
    // Lay a bomb this turn (the key or button was released).
    bool bomb = false;

    // The wanted direction and the planting request, as the keyboard hands
    // them to a combatant: one step of 0.1 per axis.
    void applyTo(Character& combatant) const;
    // Inside the ranges above.
    bool isValid() const;

    bool operator==(const Command& other) const;
    bool operator!=(const Command& other) const;
};

// Hands command k to the k-th keyboard-steered combatant, stopping at the
// last one the board has; commands beyond it are ignored, and so is the
// command of a seat a computer combatant has taken over.
void handOverCommands(const std::vector<Command>& commands, Board& board);

#endif
