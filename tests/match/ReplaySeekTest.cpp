// ReplaySeekTest.cpp -- going back or forward in a replay lands on the very
// board a straight playback shows at that turn, across a game's end and at
// both ends of the match, and checks the recording on the way as a straight
// playback does.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ReplayPlayer.h"
#include "ReplayReader.h"
#include "ScriptedMatch.h"

namespace {

// Two games of a person against three computer combatants: the first ends at
// turn 914.
constexpr long long recordedTurns = 1000;
constexpr long long firstGameEnd = 914;

struct Landing {
    std::string digest;
    std::vector<int> scores;
    std::size_t games = 0;
};

Landing landingOf(const ReplayPlayer& player)
{
    return {boardDigest(player.getBoard()), player.getScores(), player.getGames().size()};
}

// A straight playback's board at each of turns.
std::map<long long, Landing> straightLandings(const Replay& replay, const std::vector<long long>& turns)
{
    std::map<long long, Landing> landings;
    ReplayPlayer straight(replay);
    for (long long turn = 0;; turn++) {
        for (long long wanted : turns) {
            if (wanted == turn) landings[turn] = landingOf(straight);
        }
        if (straight.isFinished()) break;
        straight.playTurn();
    }
    return landings;
}

}  // namespace

TEST(ReplaySeek, LandsOnTheBoardOfAStraightPlaybackBackwardsForwardsAcrossAGameAndAtBothEnds)
{
    const ScriptedMatch live = playScriptedMatch(1, 3, 4, recordedTurns);
    ASSERT_EQ(live.replay.getGamesOver().front().turn, firstGameEnd);
    const struct {
        long long seekTo;
        long long lands;
        const char* what;
    } seeks[] = {
        {600, 600, "forward from the start"},
        {100, 100, "backward"},
        {firstGameEnd + 50, firstGameEnd + 50, "forward over a game's end"},
        {firstGameEnd - 1, firstGameEnd - 1, "back over it, to the turn before the end"},
        {firstGameEnd, firstGameEnd, "onto the turn that ends the game: the next arena"},
        {firstGameEnd + 1, firstGameEnd + 1, "the next game's first turn"},
        {recordedTurns, recordedTurns, "to the last turn"},
        {recordedTurns + 500, recordedTurns, "past the end: the last turn"},
        {0, 0, "back to the very start"},
        {-500, 0, "before the start: the start"},
        {recordedTurns - 10, recordedTurns - 10, "from the start to near the end"},
        {firstGameEnd - 400, firstGameEnd - 400, "back from the second game into the first"},
    };
    std::vector<long long> turns;
    for (const auto& seek : seeks) turns.push_back(seek.lands);
    const std::map<long long, Landing> straight = straightLandings(live.replay, turns);

    ReplayPlayer player(live.replay);
    for (const auto& seek : seeks) {
        player.seek(seek.seekTo);
        ASSERT_EQ(player.getTurnsPlayed(), seek.lands) << seek.what;
        const Landing landed = landingOf(player);
        const Landing& expected = straight.at(seek.lands);
        EXPECT_EQ(landed.digest, expected.digest) << seek.what;
        EXPECT_EQ(landed.scores, expected.scores) << seek.what;
        EXPECT_EQ(landed.games, expected.games) << seek.what;
        EXPECT_EQ(player.getDivergence(), "") << seek.what;
    }
    // Played on after the seeks, it ends as the recording does.
    while (!player.isFinished()) player.playTurn();
    EXPECT_EQ(player.getDivergence(), "");
    EXPECT_EQ(boardFingerprint(player.getBoard()), live.finalBoard);
}

TEST(ReplaySeek, CallsBackAfterEveryTurnPlayed)
{
    const ScriptedMatch live = playScriptedMatch(0, 2, 4, 300);
    ReplayPlayer player(live.replay);
    player.seek(120);
    long long calls = 0;
    player.seek(80, [&] { calls++; });
    EXPECT_EQ(calls, 80) << "back: played again from the start";
    calls = 0;
    player.seek(200, [&] { calls++; });
    EXPECT_EQ(calls, 120) << "forward: played on";
}

// A seek plays every turn on the way and checks it: over an edited command
// it stops where a straight playback stops, with the same words.
TEST(ReplaySeek, StopsWhereTheRecordingPartsAsAStraightPlaybackDoes)
{
    const ScriptedMatch live = playScriptedMatch(1, 3, 4, recordedTurns);
    // The fifth run's walk south made a stand, as in the playback's tests.
    std::istringstream lines(live.replay.toText());
    std::string line;
    std::string edited;
    int runs = 0;
    while (std::getline(lines, line)) {
        if (line[0] >= '1' && line[0] <= '9' && ++runs == 5) {
            ASSERT_EQ(line.substr(line.find(' ') + 1), "s") << line;
            line = line.substr(0, line.find(' ') + 1) + "-";
        }
        edited += line + "\n";
    }
    std::istringstream in(edited);
    const ReplayReading read = ReplayReader("edited.replay").read(in);
    ASSERT_EQ(read.error, "");

    ReplayPlayer straight(read.replay);
    while (!straight.isFinished()) straight.playTurn();
    const long long parts = straight.getTurnsPlayed();
    ASSERT_NE(straight.getDivergence(), "");
    ASSERT_LT(parts, recordedTurns);

    ReplayPlayer seeking(read.replay);
    seeking.seek(recordedTurns);
    EXPECT_EQ(seeking.getTurnsPlayed(), parts);
    EXPECT_EQ(seeking.getDivergence(), straight.getDivergence());
    seeking.seek(parts - 20);
    EXPECT_EQ(seeking.getTurnsPlayed(), parts - 20);
    EXPECT_EQ(seeking.getDivergence(), "") << "back before the parting, the playback agrees again";
    seeking.seek(parts + 20);
    EXPECT_EQ(seeking.getTurnsPlayed(), parts);
    EXPECT_EQ(seeking.getDivergence(), straight.getDivergence());
}
