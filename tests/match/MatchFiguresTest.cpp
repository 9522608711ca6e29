// MatchFiguresTest.cpp -- each seat's deeds counted from the turns' events,
// added up game by game, and kept by a match as it is played.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "Event.h"
#include "GameTally.h"
#include "Match.h"
#include "MatchFigures.h"
#include "MatchLength.h"
#include "ReplayPlayer.h"
#include "ReplayReader.h"
#include "Standings.h"

TEST(GameTallyTest, CountsEachSeatsDeedsFromTheTurnsEvents)
{
    using Cause = Event::Cause;
    // Four seats; each countTurn gets one turn's events and that turn's number, and finish closes
    // the game at its last turn.
    GameTally tally(4);
    tally.countTurn({Event::bombLaid(1, 1, 1), Event::bombLaid(13, 1, 2), Event::powerUpTaken(2, 1, 1, "rangeUp"),
                     Event::powerUpTaken(2, 3, 3, "speedDown"), Event::powerUpAppeared(5, 5, "bombUp")},
                    10);
    // Seat 1's blast kills seat 2 and seat 1 itself in the same turn; seat 3's
    // bomb, set off by seat 1's fire, belongs to seat 3 all the same.
    tally.countTurn({Event::bombExploded(1, 1, 1, Cause::fuse), Event::bombExploded(1, 3, 3, Cause::fire, 1),
                     Event::combatantKilled(1, 2, 2, Cause::fire, 1), Event::combatantKilled(1, 1, 1, Cause::fire, 1),
                     Event::bombLaid(7, 7, 4)},
                    200);
    tally.countTurn({Event::suddenDeathBegan(), Event::wallFell(1, 1), Event::combatantKilled(1, 1, 3, Cause::fallingWall)},
                    3001);
    tally.finish(3001);

    const std::vector<SeatRecord>& seats = tally.getSeats();
    ASSERT_EQ(seats.size(), 4u);
    struct Expected {
        int kills, selfKills, wallDeaths, bombs, good, bad, survived;
        bool fallen;
    };
    // A death at turn 200 counts 199 turns survived and one at 3001 counts 3000, while a seat
    // still standing at finish(3001) counts all 3001. Seat 1 killing itself adds a self-kill, not
    // a kill; a bomb exploding or a power-up appearing adds nothing to bombs laid or power-ups
    // taken.
    const Expected expected[] = {
        {1, 1, 0, 1, 1, 0, 199, true},    // seat 1: killed seat 2 and itself
        {0, 0, 0, 1, 0, 0, 199, true},    // seat 2: died in seat 1's fire
        {0, 0, 1, 0, 0, 1, 3000, true},   // seat 3: crushed; a bad power-up
        {0, 0, 0, 1, 0, 0, 3001, false},  // seat 4: stood to the end
    };
    for (int k = 0; k < 4; k++) {
        SCOPED_TRACE("seat " + std::to_string(k + 1));
        EXPECT_EQ(seats[k].kills, expected[k].kills);
        EXPECT_EQ(seats[k].selfKills, expected[k].selfKills);
        EXPECT_EQ(seats[k].wallDeaths, expected[k].wallDeaths);
        EXPECT_EQ(seats[k].bombsLaid, expected[k].bombs);
        EXPECT_EQ(seats[k].goodPowerUps, expected[k].good);
        EXPECT_EQ(seats[k].badPowerUps, expected[k].bad);
        EXPECT_EQ(seats[k].turnsSurvived, expected[k].survived);
        EXPECT_EQ(seats[k].fallen, expected[k].fallen);
    }
}

TEST(GameTallyTest, IgnoresCombatantsOutsideTheGame)
{
    // Only seats 1 and 2 exist: the bomb and death of combatants 3 and 4 count for nobody, and a
    // kill credited to 7 gives no seat a kill while seat 2 still falls at turn 5, surviving 4
    // turns.
    GameTally tally(2);
    tally.countTurn({Event::bombLaid(1, 1, 3), Event::combatantKilled(1, 1, 4, Event::Cause::fire, 1),
                     Event::combatantKilled(1, 1, 2, Event::Cause::fire, 7)},
                    5);
    tally.finish(5);
    EXPECT_EQ(tally.getSeats()[0].kills, 0);
    EXPECT_EQ(tally.getSeats()[0].bombsLaid, 0);
    EXPECT_TRUE(tally.getSeats()[1].fallen);
    EXPECT_EQ(tally.getSeats()[1].turnsSurvived, 4);
}

TEST(MatchFiguresTest, AddsEachGameToItsSeatsAndCountsTheWinsApart)
{
    // Three seats numbered 1 to 3; the second argument of addGame is the winner's seat, 0 meaning
    // no winner.
    MatchFigures figures(3);
    SeatRecord layer;
    layer.kills = 2;
    layer.bombsLaid = 9;
    layer.turnsSurvived = 700;
    SeatRecord crushed;
    crushed.wallDeaths = 1;
    crushed.badPowerUps = 1;
    crushed.turnsSurvived = 650;
    figures.addGame({layer, crushed, SeatRecord()}, 1);
    figures.addGame({layer, SeatRecord(), crushed}, 0);
    // A record for a seat beyond the match is no seat's.
    figures.addGame({SeatRecord(), SeatRecord(), SeatRecord(), layer}, 3);
    // Worked sums: seat 1 got the layer record in two games, so 2 + 2 kills, 9 + 9 bombs and 700 +
    // 700 turns; seat 3 got the crushed record once, in the second game. The fourth record of the
    // last game is dropped, leaving seat 3 a win but no kills.
    EXPECT_EQ(figures.games(), 3);
    EXPECT_EQ(figures.gamesWithoutWinner(), 1);
    EXPECT_EQ(figures.seat(1).wins, 1);
    EXPECT_EQ(figures.seat(1).kills, 4);
    EXPECT_EQ(figures.seat(1).bombsLaid, 18);
    EXPECT_EQ(figures.seat(1).turnsSurvived, 1400);
    EXPECT_EQ(figures.seat(2).wallDeaths, 1);
    EXPECT_EQ(figures.seat(3).wins, 1);
    EXPECT_EQ(figures.seat(3).badPowerUps, 1);
    EXPECT_EQ(figures.seat(3).kills, 0);
}

// The match counts what the board reports, turn by turn: the bombs its
// events say were laid, one winner or none a game, and each game's figures
// from nothing once the next is laid out.
TEST(MatchFiguresTest, AMatchCountsEveryGameItPlays)
{
    Match match(0, std::vector<ComputerLevel>(4, ComputerLevel::classic), 11, Match::Recording::none);
    // bombsSeen is indexed by combatant id minus one; winnersSeen by winner id, with slot 0 for
    // games without a winner.
    std::vector<long long> bombsSeen(4, 0);
    std::vector<int> winnersSeen(5, 0);
    for (int game = 0; game < 3; game++) {
        if (game > 0) {
            // Laying out the next game must start its tally from zero, while the match figures
            // keep the games before it.
            match.layOutNextGame();
            for (const SeatRecord& fresh : match.gameFigures().getSeats()) EXPECT_EQ(fresh.bombsLaid, 0);
        }
        int turns = 0;
        while (!match.isGameOver()) {
            match.playTurn({});
            turns++;
            for (const Event& e : match.board().getEvents()) {
                // at() throws on an id outside 1 to 4, which fails the test instead of writing out
                // of bounds.
                if (e.Getkind() == Event::Kind::bombLaid) bombsSeen.at(static_cast<std::size_t>(e.GetplayerId() - 1))++;
            }
        }
        // A result below zero is counted as no winner, like 0.
        winnersSeen.at(static_cast<std::size_t>(std::max(match.board().endGame(), 0)))++;
        int standing = 0;
        for (const SeatRecord& s : match.gameFigures().getSeats()) {
            if (!s.fallen) {
                standing++;
                // A seat that never fell survived every turn this game played, so the tally counts
                // from the game's first turn.
                EXPECT_EQ(s.turnsSurvived, turns);
            }
        }
        EXPECT_EQ(standing, match.board().endGame() > 0 ? 1 : 0);
    }
    const MatchFigures& figures = match.matchFigures();
    EXPECT_EQ(figures.games(), 3);
    EXPECT_EQ(figures.gamesWithoutWinner(), winnersSeen[0]);
    long long bombs = 0;
    for (int id = 1; id <= 4; id++) {
        EXPECT_EQ(figures.seat(id).wins, winnersSeen[static_cast<std::size_t>(id)]) << "seat " << id;
        EXPECT_EQ(figures.seat(id).bombsLaid, bombsSeen[static_cast<std::size_t>(id - 1)]) << "seat " << id;
        bombs += figures.seat(id).bombsLaid;
    }
    EXPECT_GT(bombs, 0);
}

TEST(MatchLengthTest, AMatchEndsAtItsLengthAndIsWonByMostWins)
{
    // Games won, in seat order, as finished games add them up.
    const auto figuresOf = [](const std::vector<int>& wins, int drawn) {
        // Each game record is empty, so only the wins and the games without a winner differ
        // between cases.
        MatchFigures figures(static_cast<int>(wins.size()));
        const std::vector<SeatRecord> game(wins.size());
        for (std::size_t k = 0; k < wins.size(); k++) {
            for (int w = 0; w < wins[k]; w++) figures.addGame(game, static_cast<int>(k) + 1);
        }
        for (int d = 0; d < drawn; d++) figures.addGame(game, 0);
        return figures;
    };
    const struct {
        MatchLength length;
        std::vector<int> wins;
        int drawn;
        bool over;
        int winner;
    } cases[] = {
        {MatchLength(), {40, 3, 0, 0}, 9, false, 1},
        {MatchLength::firstTo(3), {2, 2, 2, 0}, 5, false, 0},
        {MatchLength::firstTo(3), {2, 3, 1, 0}, 0, true, 2},
        {MatchLength::games(5), {1, 1, 0, 0}, 2, false, 0},
        {MatchLength::games(5), {1, 1, 0, 0}, 3, true, 0},
        {MatchLength::games(5), {0, 2, 1, 0}, 2, true, 2},
        {MatchLength::games(2), {0, 0, 0, 0}, 2, true, 0},
    };
    for (const auto& c : cases) {
        const MatchFigures figures = figuresOf(c.wins, c.drawn);
        EXPECT_EQ(c.length.isReached(figures), c.over) << c.length.text();
        EXPECT_EQ(matchWinner(figures), c.winner) << c.length.text();
    }
    EXPECT_EQ(MatchLength::firstTo(3).text(), "first to 3");
    EXPECT_EQ(MatchLength::games(1).text(), "1 game");
}

TEST(MatchLengthTest, AMatchToOneWinIsOverWithItsWinnerAndItsReplaySaysSo)
{
    Match match(0, std::vector<ComputerLevel>(4, ComputerLevel::classic), 11, Match::Recording::kept,
                MatchLength::firstTo(1));
    int games = 0;
    // At most 20 games, so a long run of games without a winner cannot keep the test going
    // forever.
    for (; games < 20 && !match.isOver(); games++) {
        if (games > 0) match.layOutNextGame();
        while (!match.isGameOver()) match.playTurn({});
        // A game without a winner leaves the match to go on.
        EXPECT_EQ(match.isOver(), match.board().endGame() > 0);
    }
    ASSERT_TRUE(match.isOver());
    EXPECT_EQ(match.winner(), match.board().endGame());
    EXPECT_EQ(match.matchFigures().seat(match.winner()).wins, 1);

    const std::string text = match.recording()->getReplay().toText();
    // rfind at position 0 is a starts-with check on the replay's header lines.
    EXPECT_EQ(text.rfind("fusefight-replay 4\nseed 11\nhumans 0\ncomputers classic classic classic classic\n"
                         "length first-to 1\n",
                         0),
              0u)
        << text.substr(0, 200);
    std::istringstream in(text);
    ReplayReading read = ReplayReader("first.replay").read(in);
    ASSERT_EQ(read.error, "");
    EXPECT_EQ(read.replay.getLength(), MatchLength::firstTo(1));
    // Writing back what was read gives the very same text, the match length line included.
    EXPECT_EQ(read.replay.toText(), text);
    ReplayPlayer player(std::move(read.replay));
    while (!player.isFinished()) player.playTurn();
    EXPECT_EQ(player.getDivergence(), "");
    EXPECT_EQ(static_cast<int>(player.getGames().size()), games);
}

TEST(StandingsTest, SeatsRankByWinsThenKillsWithTheirFiguresInWords)
{
    MatchFigures figures(3);
    SeatRecord careful;
    careful.kills = 1;
    careful.bombsLaid = 12;
    careful.goodPowerUps = 3;
    careful.turnsSurvived = 3000;
    SeatRecord reckless;
    reckless.kills = 2;
    reckless.selfKills = 1;
    reckless.bombsLaid = 30;
    reckless.badPowerUps = 1;
    reckless.turnsSurvived = 50;
    // Seat 2 wins once, seats 1 and 3 not at all; seat 3 killed more.
    figures.addGame({careful, careful, reckless}, 2);
    const std::vector<std::string> names = {"Ana", "Computer 2", "Computer 3"};
    // Ranking is by wins, then kills: seat 2 has one win, seat 3 none but two kills, seat 1 none
    // and one kill.
    const std::vector<StandingsRow> rows = standingsRows(figures, names);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].playerId, 2);
    EXPECT_EQ(rows[1].playerId, 3) << "more kills ranks higher among equal wins";
    EXPECT_EQ(rows[2].playerId, 1);
    // Standing time is at 50 turns a second: 3000 turns read 1:00 and 50 turns read 0:01. The
    // own-fire part appears only for a seat with self-kills, and win and kill take the plural form
    // except for 1.
    EXPECT_EQ(rows[0].text, "Computer 2: 1 win, 1 kill, 12 bombs, power-ups 3 good 0 bad, 1:00 standing");
    EXPECT_EQ(rows[1].text, "Computer 3: 0 wins, 2 kills, 30 bombs, power-ups 0 good 1 bad, 1 in own fire, 0:01 standing");

    // The first argument says whether the match is over; while it is not, the winner argument is
    // not used.
    EXPECT_EQ(standingsTitle(true, 2, names), "Computer 2 wins the match");
    EXPECT_EQ(standingsTitle(true, 0, names), "The match is drawn");
    EXPECT_EQ(standingsTitle(false, 2, names), "This match so far");
}
