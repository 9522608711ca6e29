// PathSearchTest.cpp -- waypoints, straight links, the breadth-first search,
// its tie rules and the dead-end test, on hand-made maps.
#include <gtest/gtest.h>

#include "IntelligenceTestAccess.h"

using AI = IntelligenceTestAccess;

namespace {

// Row 5 open from column 1 to 13, everything else unbreakable.
const std::vector<std::string> corridor = {
    "###############", "###############", "###############", "###############", "###############",
    "###############", "###############", "###############", "###############", "#.............#",
    "###############", "###############", "###############", "###############", "###############",
};

// Rows count from the bottom: row 5 is line heightB - 1 - 5 of the picture, and at() throws on a
// cell outside it.
std::vector<std::string> withCell(std::vector<std::string> picture, int row, int col, char c)
{
    picture.at(heightB - 1 - row).at(col) = c;
    return picture;
}

}  // namespace

class PathSearchTest : public ::testing::Test {
protected:
    // Stands on column 7 of row 5, which destination() reports as (5, 7).
    Intelligence ai{7, 5, 2};

    // Destination as (row, column), or (0, 0) for none.
    std::pair<int, int> destination()
    {
        const Point p = AI::findPath(ai);
        return {p.Getx(), p.Gety()};
    }
};

TEST_F(PathSearchTest, WaypointsAreTheOwnTileThenEveryInnerCellThatIsNotWallOrFire)
{
    auto picture = withCell(corridor, 5, 9, '*');
    picture = withCell(picture, 5, 10, 'B');
    picture = withCell(picture, 5, 11, '!');
    AI::drawMap(ai, picture);
    const auto nodes = AI::searchNodes(ai);
    // The own tile comes first, then columns 1 to 13 of row 5 less the fire at column 9: index k
    // is column k up to 8 and column k + 1 after.
    ASSERT_EQ(nodes.size(), 1u + 12u);
    EXPECT_EQ(nodes[0].Getx(), 5);
    EXPECT_EQ(nodes[0].Gety(), 7);
    EXPECT_EQ(nodes[7].Gety(), 7) << "the own tile again at its place in the scan";
    EXPECT_EQ(nodes[9].Gety(), 10) << "fire is skipped, bombs are kept";
    EXPECT_EQ(nodes[10].Gety(), 11) << "danger is kept";
}

TEST_F(PathSearchTest, NothingBetterMeansStayingOnTheOwnTile)
{
    AI::drawMap(ai, corridor);
    // The only candidate is the own tile met again in the scan, linked to itself with weight 1.
    EXPECT_EQ(destination(), std::make_pair(5, 7));
}

TEST_F(PathSearchTest, NoCandidateMeansNoDestination)
{
    // Walled in on a single free cell: every waypoint is a dead end.
    auto picture = withCell(corridor, 5, 6, '#');
    picture = withCell(picture, 5, 8, '#');
    AI::drawMap(ai, picture);
    // The own tile met again in the scan is a dead end too, so nothing is chosen and the result
    // stays (0, 0).
    EXPECT_EQ(destination(), std::make_pair(0, 0));
}

TEST_F(PathSearchTest, HigherCodeWinsHoweverFar)
{
    AI::drawMap(ai, withCell(withCell(corridor, 5, 13, '7'), 5, 6, '6'));
    // Code 7 at column 13, with weight 7, beats 6 at column 6, with weight 2.
    EXPECT_EQ(destination(), std::make_pair(5, 13));
}

// Weights are 1 plus the distance; an equal code is only taken when strictly
// lighter, and the first discovered stays on a tie.
TEST_F(PathSearchTest, TiesOnCodeGoToTheLighterThenTheFirstDiscovered)
{
    // Weights from column 7: column 3 costs 5 and 12 costs 6; 2 costs 6 and 11 costs 5; 4 and 10
    // both cost 4, and column 4, earlier in the scan, is discovered first from the start.
    const struct {
        int leftCol, rightCol, expectedCol;
    } cases[] = {{3, 12, 3}, {2, 11, 11}, {4, 10, 4}};
    for (const auto& c : cases) {
        AI::drawMap(ai, withCell(withCell(corridor, 5, c.leftCol, '7'), 5, c.rightCol, '7'));
        EXPECT_EQ(destination(), std::make_pair(5, c.expectedCol)) << c.leftCol << " vs " << c.rightCol;
    }
}

TEST_F(PathSearchTest, WallsAndFireCutLinks)
{
    // Each cut lies between the start and the 7 at column 11, so the own tile is the only
    // candidate left.
    for (char cut : {'%', '#', '*'}) {
        AI::drawMap(ai, withCell(withCell(corridor, 5, 11, '7'), 5, 9, cut));
        EXPECT_EQ(destination(), std::make_pair(5, 7)) << cut;
    }
}

// The search counts straight links, not tiles: (5, 9) is reached through
// (3, 5) and (3, 9), explored before the equally short route along row 4.
TEST_F(PathSearchTest, BreadthFirstNotShortest)
{
    ai.init(5, 5);
    // The route found costs 3 + 5 + 3 = 11 against 2 + 5 + 2 = 9 along row 4, yet (5, 9) keeps the
    // one found first, and the climb back stops on (3, 5).
    AI::drawMap(ai, {
                        "###############", "###############", "###############", "###############",
                        "###############", "###############", "###############", "###############",
                        "###############", "#####.###7#####", "#####.....#####", "#####.....#####",
                        "###############", "###############", "###############",
                    });
    EXPECT_EQ(destination(), std::make_pair(3, 5));
}

namespace {

// start (5,7) -> (5,3) -> (9,3) -> target (9,10)
const std::vector<std::string> longRoute = {
    "###############", "###############", "###############", "###############", "###############",
    "###.......7####", "###.###########", "###.###########", "###.###########", "###.....#######",
    "###############", "###############", "###############", "###############", "###############",
};

}  // namespace

TEST_F(PathSearchTest, FirstStepOfALongerRoute)
{
    AI::drawMap(ai, longRoute);
    // The 7 is three links away; only the first, to (5, 3), is returned.
    EXPECT_EQ(destination(), std::make_pair(5, 3));
}

TEST_F(PathSearchTest, BombOnTheWayBlocksLinksThatDoNotStartUnderTheBody)
{
    // Every column link reaching past row 7 examines the bomb's cell from a start the body does
    // not touch.
    AI::drawMap(ai, withCell(longRoute, 7, 3, 'B'));
    EXPECT_EQ(destination(), std::make_pair(5, 7)) << "the target beyond the bomb is out of reach";
}

TEST_F(PathSearchTest, StandingOnItsOwnBombItLinksAcrossIt)
{
    // Links to the right examine the start's own cell, here the bomb.
    AI::drawMap(ai, withCell(withCell(corridor, 5, 11, '7'), 5, 7, 'B'));
    // The link to column 11 examines columns 7 to 10; column 7 holds the bomb, but the start lies
    // under the body, so the link holds.
    EXPECT_EQ(destination(), std::make_pair(5, 11));
}

TEST_F(PathSearchTest, DangerBlocksOnlyWhileOutOfDanger)
{
    auto picture = withCell(withCell(corridor, 5, 11, '7'), 5, 9, '!');
    AI::drawMap(ai, picture);
    // Out of danger, the danger at column 9 cuts the link to the 7.
    EXPECT_EQ(destination(), std::make_pair(5, 7));

    picture = withCell(picture, 5, 7, '!');
    AI::drawMap(ai, picture);
    // Now a tile under the body is in danger, so danger cells stop blocking.
    EXPECT_EQ(destination(), std::make_pair(5, 11)) << "in danger it flees through danger";
}

TEST_F(PathSearchTest, DeadEndTest)
{
    const struct {
        char centre;
        const char* around;  // up, down, right, left
        bool deadEnd;
    } cases[] = {{'.', "####", true},  {'.', "#!##", false}, {'!', "#!##", true},
                 {'!', "%#.*", false}, {'B', "*B%#", true},  {'7', "##7#", false}};
    for (const auto& c : cases) {
        // Row 7 is all wall, so only the five cells drawn here matter; an open floor neighbour, as
        // in the fourth case, is enough to rule a dead end out.
        auto picture = withCell(corridor, 7, 7, c.centre);
        picture = withCell(picture, 8, 7, c.around[0]);
        picture = withCell(picture, 6, 7, c.around[1]);
        picture = withCell(picture, 7, 8, c.around[2]);
        picture = withCell(picture, 7, 6, c.around[3]);
        AI::drawMap(ai, picture);
        EXPECT_EQ(AI::deadEnd(ai, 7, 7), c.deadEnd) << c.centre << " in " << c.around;
    }
}
