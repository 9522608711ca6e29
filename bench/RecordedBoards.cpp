// RecordedBoards.cpp -- replaying seeded games up to a chosen turn.
#include "RecordedBoards.h"

#include <cstdlib>

#include "MatchPlayer.h"

namespace {

void restartGame(Board& board, unsigned int seed)
{
    srand(seed);
    board.generateNewGame();
}

// Turns of the whole game of this seed, played on board.
int gameLength(Board& board, unsigned int seed)
{
    restartGame(board, seed);
    int turns = 0;
    for (; board.endGame() == 0; turns++) board.oneTurn();
    return turns;
}

}  // namespace

unsigned int playToTurn(Board& board, unsigned int seed, int turns, int margin)
{
    SilencedOutput quiet;
    for (;; seed++) {
        if (gameLength(board, seed) < turns + margin) continue;
        restartGame(board, seed);
        for (int t = 0; t < turns; t++) board.oneTurn();
        return seed;
    }
}

GridCopy copyGrid(const Board& board)
{
    GridCopy grid{};
    for (int x = 0; x < widthB; x++) {
        for (int y = 0; y < heightB; y++) grid.tiles[x][y] = board.getTile(x, y);
    }
    return grid;
}
