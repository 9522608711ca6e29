// ScriptedMatch.cpp -- the script, the match loop's order of things, and the
// board written out.
#include "ScriptedMatch.h"

#include <cstdio>

#include "Match.h"

namespace {

// A small generator of our own: the script must not touch rand().
unsigned int scriptNoise(unsigned int n)
{
    n ^= n >> 16;
    n *= 0x7feb352dU;
    n ^= n >> 15;
    n *= 0x846ca68bU;
    n ^= n >> 16;
    return n;
}

// Person k keeps one command for a stretch of 12 to 40 turns; stretches are
// numbered by dividing the turn by a length of the person's own.
Command commandOf(int person, long long turn)
{
    const long long stretchLength = 12 + person * 7 + (person % 2) * 13;
    const long long stretch = turn / stretchLength;
    const unsigned int noise = scriptNoise(static_cast<unsigned int>(stretch * 4 + person) + 1);
    Command command;
    command.x = static_cast<int>(noise % 3) - 1;
    command.y = static_cast<int>((noise / 3) % 3) - 1;
    // A bomb on the first turn of one stretch in four.
    command.bomb = turn % stretchLength == 0 && (noise / 9) % 4 == 0;
    return command;
}

}  // namespace

std::vector<Command> scriptedCommands(int humans, long long turn)
{
    std::vector<Command> commands;
    for (int k = 0; k < humans; k++) commands.push_back(commandOf(k, turn));
    return commands;
}

ScriptedMatch playScriptedMatch(int humans, int computers, unsigned int seed, long long turns,
                                const HandOver& leaving)
{
    Match match(humans, std::vector<ComputerLevel>(static_cast<std::size_t>(computers), ComputerLevel::classic), seed);
    for (long long turn = 0; turn < turns; turn++) {
        // Before every pass: a game that is over makes way for a new arena.
        if (match.isGameOver()) match.layOutNextGame();
        std::vector<SeatLeaving> leavingNow;
        if (turn + 1 == leaving.turn) leavingNow.push_back({leaving.seat, ComputerLevel::classic});
        match.playTurn(scriptedCommands(humans, turn), leavingNow);
    }
    // A game the last turn ended is scored and shown as it ended.
    return ScriptedMatch{match.recording()->getReplay(), match.scores(), boardFingerprint(match.board())};
}

std::string boardFingerprint(const Board& board)
{
    char line[160];
    std::string text = "timer " + std::to_string(board.getTimer()) + " walls falling " +
                       std::to_string(board.getAutodestructionProgress()) + "\n";
    for (int y = heightB - 1; y >= 0; y--) {
        for (int x = 0; x < widthB; x++) text += static_cast<char>('0' + board.getTile(x, y));
        text += "\n";
    }
    for (const Character* c : board.getPlayers()) {
        std::snprintf(line, sizeof line, "combatant %d %s at (%.6f, %.6f) speed %.0f range %d bombs %d/%d\n",
                      c->GetplayerId(), c->isDead() ? "dead" : "alive", c->Getx(), c->Gety(), c->Getspeed(),
                      c->Getrange(), c->GetbombPlaced(), c->GetbombCapacity());
        text += line;
    }
    for (const Bomb& b : board.getBombs()) {
        text += "bomb " + std::to_string(b.Getx()) + "," + std::to_string(b.Gety()) + " of " +
                std::to_string(b.GetplayerId()) + " range " + std::to_string(b.Getrange()) + "\n";
    }
    for (const Explosion& e : board.getExplosions()) {
        text += "fire " + std::to_string(e.Getx()) + "," + std::to_string(e.Gety()) +
                (e.Hasloot() ? " loot" : "") + "\n";
    }
    for (const Item& i : board.getItems()) {
        text += "item " + std::to_string(i.Getx()) + "," + std::to_string(i.Gety()) + " " + i.Gettype() + "\n";
    }
    return text;
}
