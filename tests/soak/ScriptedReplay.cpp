// ScriptedReplay.cpp -- the keyboard script, the bookkeeping of one game and
// its summary.
#include "ScriptedReplay.h"

#include <cstdio>
#include <cstdlib>
#include <set>
#include <tuple>
#include <vector>

#include "MatchPlayer.h"
#include "Report.h"

namespace {

// One line of the script: keys held for some turns, the bomb key released on
// the first of them. The keyboard hands moveCharacter 0.1 per held arrow.
struct ScriptStep {
    int xDir;
    int yDir;
    int turns;
    bool plant;
};

// From the top-left corner: lay a bomb and step down out of its cross, wait
// for the fire to go out, come back, and clear the top row one tile further
// each time the same way; then wander along both axes and diagonally, laying
// bombs on the way. Played in a loop.
constexpr ScriptStep keyboardScript[] = {
    {0, -1, 40, true},  {0, 0, 130, false}, {0, 1, 40, false},  {1, 0, 20, false},
    {0, 0, 1, true},    {-1, 0, 20, false}, {0, -1, 40, false}, {0, 0, 100, false},
    {0, 1, 40, false},  {1, 0, 40, false},  {0, 0, 1, true},    {-1, 0, 40, false},
    {0, -1, 40, false}, {0, 0, 100, false}, {1, 1, 50, false},  {1, 0, 25, true},
    {0, 1, 60, false},  {0, 0, 110, false}, {-1, -1, 70, true}, {0, -1, 30, false},
};

// The script step in force at a turn of a game (turns count from 0).
const ScriptStep& stepAt(int turn, bool& firstTurnOfStep)
{
    int scriptLength = 0;
    for (const ScriptStep& s : keyboardScript) scriptLength += s.turns;
    int t = turn % scriptLength;
    for (const ScriptStep& s : keyboardScript) {
        if (t < s.turns) {
            firstTurnOfStep = t == 0;
            return s;
        }
        t -= s.turns;
    }
    firstTurnOfStep = false;
    return keyboardScript[0];
}

// As the window's input does before every turn: the held keys every time,
// the bomb request only when the key is released.
void applyKeyboard(Character& human, int turn)
{
    bool firstTurnOfStep = false;
    const ScriptStep& step = stepAt(turn, firstTurnOfStep);
    human.moveCharacter(0.1 * step.xDir, 0.1 * step.yDir);
    if (step.plant && firstTurnOfStep) human.plantBomb();
}

bool bodyTouchesTile(const Character& c, int tx, int ty)
{
    return tx + 1 > c.Getx() && c.Getx() + 0.4 > tx && ty + 1 > c.Gety() && c.Gety() + 0.5 > ty;
}

using BombKey = std::tuple<int, int, int>;  // owner, column, row

std::set<BombKey> bombsLying(const Board& board)
{
    std::set<BombKey> keys;
    for (const Bomb& b : board.getBombs()) keys.emplace(b.GetplayerId(), b.Getx(), b.Gety());
    return keys;
}

// Counts per combatant kept over one game.
struct Tally {
    std::vector<int> bombs;     // bombs seen lying that were not there a turn before
    std::vector<int> powerUps;  // items gone from under its body rather than in fire
};

void countNewBombs(const std::set<BombKey>& before, const std::set<BombKey>& after, Tally& tally)
{
    for (const BombKey& key : after) {
        if (before.count(key) == 0) tally.bombs[std::get<0>(key) - 1]++;
    }
}

bool isBurning(const Board& board, int x, int y)
{
    for (const Explosion& e : board.getExplosions()) {
        if (e.Getx() == x && e.Gety() == y) return true;
    }
    return false;
}

// Combatants pick up in list order, each right after its own move, so the
// first one alive at the start of the turn that stands on the tile took it.
void countTakenItems(const Board& board, const std::vector<Item>& before, const std::vector<bool>& aliveBefore,
                     Tally& tally)
{
    for (const Item& item : before) {
        bool stillThere = false;
        for (const Item& now : board.getItems()) {
            stillThere = stillThere || (now.Getx() == item.Getx() && now.Gety() == item.Gety());
        }
        if (stillThere || isBurning(board, item.Getx(), item.Gety())) continue;
        const std::vector<Character*>& players = board.getPlayers();
        for (std::size_t i = 0; i < players.size(); i++) {
            if (aliveBefore[i] && bodyTouchesTile(*players[i], item.Getx(), item.Gety())) {
                tally.powerUps[i]++;
                break;
            }
        }
    }
}

int breakableWallsLeft(const Board& board)
{
    int walls = 0;
    for (int x = 0; x < widthB; x++) {
        for (int y = 0; y < heightB; y++) walls += board.getTile(x, y) == Tile::breakableWall;
    }
    return walls;
}


std::string gameSummary(int gameNumber, unsigned int seed, int turns, const Board& board, const Tally& tally)
{
    const int winner = board.endGame();
    std::string out = format("game %d seed %u: %d turns, winner %s, sudden death %s, walls left %d, items lying %zu\n",
                           gameNumber, seed, turns, winner > 0 ? std::to_string(winner).c_str() : "none",
                           board.getTimer() == 0 ? "yes" : "no", breakableWallsLeft(board),
                           board.getItems().size());
    const std::vector<Character*>& players = board.getPlayers();
    for (std::size_t i = 0; i < players.size(); i++) {
        const Character& c = *players[i];
        out += format("  combatant %d %s at (%.2f, %.2f): speed %.0f, range %d, capacity %d, bombs %d, power-ups %d\n",
                    c.GetplayerId(), c.isDead() ? "dead" : "alive", c.Getx(), c.Gety(), c.Getspeed(), c.Getrange(),
                    c.GetbombCapacity(), tally.bombs[i], tally.powerUps[i]);
    }
    return out;
}

std::string playScriptedGame(Board& board, int gameNumber, unsigned int seed, const TurnObserver& afterTurn)
{
    srand(seed);
    board.generateNewGame();
    const std::size_t combatants = board.getPlayers().size();
    Tally tally{std::vector<int>(combatants, 0), std::vector<int>(combatants, 0)};
    int turn = 0;
    while (board.endGame() == 0) {
        applyKeyboard(*board.getPlayers()[0], turn);
        const std::set<BombKey> bombsBefore = bombsLying(board);
        const std::vector<Item> itemsBefore = board.getItems();
        std::vector<bool> aliveBefore;
        for (const Character* c : board.getPlayers()) aliveBefore.push_back(!c->isDead());
        board.oneTurn();
        turn++;
        countNewBombs(bombsBefore, bombsLying(board), tally);
        countTakenItems(board, itemsBefore, aliveBefore, tally);
        if (afterTurn) afterTurn(board, turn);
    }
    return gameSummary(gameNumber, seed, turn, board, tally);
}

}  // namespace

std::string scriptedReplaySummary(unsigned int firstSeed, int games, const TurnObserver& afterTurn)
{
    SilencedOutput quiet;
    Board board(1, 3);
    std::string summary;
    for (int k = 0; k < games; k++) {
        summary += playScriptedGame(board, k + 1, gameSeed(firstSeed, k), afterTurn);
    }
    return summary;
}
