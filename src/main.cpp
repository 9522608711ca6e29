// main.cpp -- the match: one keyboard combatant against three computer ones,
// game after game on the same board, until the window is closed.
#include <SDL.h>

#include <vector>

#include "Board.h"
#include "GUI.h"
#include "TurnScheduler.h"

namespace {

// Points for the last combatant standing.
constexpr int winnerPoints = 5;

}  // namespace

// SDL.h renames main where the platform needs its own entry point.
int main(int /*argc*/, char* /*argv*/[])
{
    const int nbPlayers = 1;
    const int nbAI = 3;
    std::vector<int> scores(nbPlayers + nbAI, 0);
    Board board(nbPlayers, nbAI);
    {
        GUI gui;
        // Every duration of the rules is counted in turns: a turn starts every
        // 20 ms of real time, so the clock in the panel tells seconds.
        TurnScheduler::SteadyTime wallClock;
        TurnScheduler scheduler(wallClock);
        bool stopGame = false;
        while (!stopGame) {
            // The panel shows the scores as they stood when this game began.
            for (unsigned int i = 0; i < scores.size(); i++) gui.readScores(i, scores[i]);
            while (board.endGame() == 0 && !stopGame) {
                // The frame shows the last turn; keys read now act in this turn.
                gui.displayGame(board);
                gui.playersInput(&board);
                stopGame = gui.isCloseRequested();
                board.oneTurn();
                scheduler.waitForNextTurn();
            }
            // A game in which the last two fell together scores nothing.
            if (board.endGame() > 0) scores[board.endGame() - 1] += winnerPoints;
            board.generateNewGame();
        }
    }
    return 0;
}
