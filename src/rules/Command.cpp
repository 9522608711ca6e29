// Command.cpp -- a person's command for one turn, handed to their combatant.
#include "Command.h"

#include "Board.h"
#include "Character.h"

namespace {

// The keyboard's wanted direction per axis; Character scales it once more.
constexpr double keyStep = 0.1;

double wantedStep(int direction)
{
    if (direction > 0) return keyStep;
    if (direction < 0) return -keyStep;
    return 0;
}

}  // namespace

void Command::applyTo(Character& combatant) const
{
    if (bomb) combatant.plantBomb();
    combatant.moveCharacter(wantedStep(x), wantedStep(y));
}

bool Command::isValid() const { return x >= -1 && x <= 1 && y >= -1 && y <= 1; }

bool Command::operator==(const Command& other) const
{
    return x == other.x && y == other.y && bomb == other.bomb;
}

bool Command::operator!=(const Command& other) const { return !(*this == other); }

void handOverCommands(const std::vector<Command>& commands, Board& board)
{
    const int humans = board.getNumberOfPlayers();
    for (int k = 0; k < humans && k < static_cast<int>(commands.size()); k++) {
        // A seat handed to the computer decides for itself.
        if (board.isSteeredByPerson(k + 1)) commands[k].applyTo(*board.getPlayers().at(k));
    }
}
