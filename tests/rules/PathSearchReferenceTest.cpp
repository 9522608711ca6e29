// PathSearchReferenceTest.cpp -- the path search, which finds its links as it
// explores, against a plain reference that fills the whole link table first,
// on maps met in real games.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <sstream>
#include <vector>

#include "BoardTestAccess.h"
#include "IntelligenceTestAccess.h"

using AI = IntelligenceTestAccess;

namespace {

using Map = int[heightB][widthB];

// The search written the straightforward way: the full link table, a linear
// membership test on `visit`, and the route climbed back from the best.
Point referenceDestination(const Map& map, double x, double y)
{
    // Point holds (row, column), so the own tile is (int(y), int(x)). It is node 0, and unless its
    // code is 0, 1 or 2 it comes back at its place in the scan. There it gets a weight-1 link to
    // itself, which is what lets staying put be chosen.
    std::vector<Point> nodes{Point(static_cast<int>(y), static_cast<int>(x))};
    for (int r = 1; r <= 13; r++)
        for (int k = 1; k <= 13; k++)
            if (map[r][k] != 1 && map[r][k] != 2 && map[r][k] != 0) nodes.emplace_back(r, k);
    const int n = static_cast<int>(nodes.size());

    // The body spans 0.5 of a row and 0.4 of a column from (x, y), touching up to four tiles; out
    // of danger means none of them has a negative code.
    const int rowLow = static_cast<int>(y), rowHigh = static_cast<int>(y + 0.5);
    const int colLow = static_cast<int>(x), colHigh = static_cast<int>(x + 0.4);
    const bool outOfDanger = map[rowLow][colLow] >= 0 && map[rowHigh][colLow] >= 0 &&
                             map[rowLow][colHigh] >= 0 && map[rowHigh][colHigh] >= 0;
    // True for any node the body touches, so a bomb does not block links that start there.
    auto under = [&](const Point& p) {
        return (p.Getx() == rowLow || p.Getx() == rowHigh) && (p.Gety() == colLow || p.Gety() == colHigh);
    };

    // Only straight links in one row or column get a weight, and -1 means no link. The weight is 1
    // plus the distance: from column 7 to 11 the loop examines columns 7 to 10 and ends at 5. The
    // lower end's cell is examined and the upper end's never, so i to j and j to i see the same
    // cells and differ only in whether a lies under the body.
    std::vector<std::vector<int>> adjacency(n, std::vector<int>(n, -1));
    for (int i = 0; i < n; i++) {
        for (int j = 0; j < n; j++) {
            const Point a = nodes[i], b = nodes[j];
            if (i == j || (a.Getx() != b.Getx() && a.Gety() != b.Gety())) continue;
            int longueur = 1;
            bool blocked = false;
            const bool sameRow = a.Getx() == b.Getx();
            const int from = sameRow ? std::min(a.Gety(), b.Gety()) : std::min(a.Getx(), b.Getx());
            const int to = sameRow ? std::max(a.Gety(), b.Gety()) : std::max(a.Getx(), b.Getx());
            for (int c = from; c < to && !blocked; c++) {
                longueur++;
                const int code = sameRow ? map[a.Getx()][c] : map[c][a.Gety()];
                // Walls and fire always block, a bomb unless the link starts under the body, and
                // danger only while the body is out of it.
                blocked = code == 1 || code == 2 || code == 0 || (code == -2 && !under(a)) ||
                          (code == -1 && outOfDanger);
            }
            if (!blocked) adjacency[i][j] = longueur;
        }
    }

    // A cell is a dead end unless some neighbour has a code above 2; with a neighbour in danger,
    // it stays one only if the cell itself is in danger.
    auto deadEnd = [&](int r, int c) {
        const int around[4] = {map[r + 1][c], map[r - 1][c], map[r][c + 1], map[r][c - 1]};
        bool danger = false;
        for (int code : around) {
            if (code > 2) return false;
            danger = danger || code == -1;
        }
        return danger ? map[r][c] == -1 : true;
    };

    // visit holds node indices in discovery order, valeur the summed weight of the route that
    // found each, and ante its predecessor's node index; n * n lies past any position and marks no
    // best yet.
    std::vector<int> visit{0}, valeur{0}, ante{-1};
    unsigned best = static_cast<unsigned>(n * n);
    // Starting from the own tile's code, only cells at least as good can become the best.
    int bestValue = map[static_cast<int>(y)][static_cast<int>(x)];
    // visit grows while it is scanned, which makes this breadth-first; a node keeps the route that
    // found it first, even if a lighter one turns up later.
    for (std::size_t p = 0; p < visit.size(); p++) {
        for (int j = 0; j < n; j++) {
            if (adjacency[visit[p]][j] == -1) continue;
            bool seen = false;
            for (int v : visit) seen = seen || v == j;
            if (seen) continue;
            visit.push_back(j);
            valeur.push_back(valeur[p] + adjacency[visit[p]][j]);
            ante.push_back(visit[p]);
            const unsigned q = static_cast<unsigned>(visit.size() - 1);
            const int v = map[nodes[j].Getx()][nodes[j].Gety()];
            // A node is taken if it is no dead end and is the first candidate, has a higher code,
            // or has the same code at strictly less weight; on equal weight the earlier discovery
            // stays.
            if (v >= bestValue && !deadEnd(nodes[j].Getx(), nodes[j].Gety()) &&
                (best == static_cast<unsigned>(n * n) || v > bestValue ||
                 (v == bestValue && valeur[best] > valeur[q]))) {
                best = q;
                bestValue = v;
            }
        }
    }
    Point result(0, 0);
    if (best < static_cast<unsigned>(n * n)) {
        result = nodes[visit[best]];
    } else {
        // With no candidate the result stays (0, 0) and the climb below does nothing.
        best = 0;
    }
    // Each step moves to the position whose node is the current predecessor; the climb stops on
    // the node found from node 0, so the result is the route's first waypoint, not its end.
    for (unsigned i = best; i >= 1; i--) {
        if (ante[best] == visit[i]) {
            best = i;
            result = nodes[visit[i]];
        }
    }
    return result;
}

}  // namespace

TEST(PathSearchReferenceTest, SameDestinationAsTheReferenceThroughWholeGames)
{
    // The game's printing goes into this stream during the test and is put back at the end.
    std::ostringstream sink;
    std::streambuf* saved = std::cout.rdbuf(sink.rdbuf());
    Board board(0, 4);
    int compared = 0;
    // Seeding rand() before each new game makes the four games the same on every run.
    for (unsigned seed = 100; seed < 104; seed++) {
        srand(seed);
        board.generateNewGame();
        for (int turn = 0; board.endGame() == 0; turn++) {
            // Every third turn, each living computer combatant's map is rebuilt from the board and
            // both searches run on it.
            if (turn % 3 == 0) {
                for (Character* c : board.getPlayers()) {
                    auto* ai = dynamic_cast<Intelligence*>(c);
                    if (ai == nullptr || ai->isDead()) continue;
                    AI::buildCartography(*ai, BoardTestAccess::grid(board), board.getItems(),
                                         board.getExplosions(), board.getPlayers(), board.getBombs());
                    const Point expected = referenceDestination(AI::cartography(*ai), ai->Getx(), ai->Gety());
                    const Point actual = AI::findPath(*ai);
                    ASSERT_EQ(actual.Getx(), expected.Getx()) << "seed " << seed << " turn " << turn;
                    ASSERT_EQ(actual.Gety(), expected.Gety()) << "seed " << seed << " turn " << turn;
                    compared++;
                }
            }
            board.oneTurn();
        }
    }
    std::cout.rdbuf(saved);
    // Makes sure the games ran long enough for the comparison to mean something.
    EXPECT_GT(compared, 1000);
}
