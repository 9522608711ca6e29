// ReplayPlaybackTest.cpp -- a recorded match plays again to the same board,
// games and scores; a playback that parts from its recording says at which
// turn, an edited command at the first board line after it; saving never
// leaves half a file; replays kept from earlier builds still play.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "MatchRecorder.h"
#include "ReplayPlayer.h"
#include "ReplayReader.h"
#include "ScratchFolder.h"
#include "ScriptedMatch.h"

namespace {

void playToTheEnd(ReplayPlayer& player)
{
    while (!player.isFinished()) player.playTurn();
}

ReplayReading readText(const std::string& text)
{
    std::istringstream in(text);
    return ReplayReader("match.replay").read(in);
}

std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The replay as a build before board lines wrote it, in the given version.
std::string withoutBoardLines(const std::string& text, int version)
{
    std::istringstream lines(text);
    std::string kept;
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind("fusefight-replay ", 0) == 0) line = "fusefight-replay " + std::to_string(version);
        if (line.rfind("board ", 0) != 0) kept += line + "\n";
    }
    return kept;
}

// The turn a divergence names: "turn N: ...".
long long divergenceTurn(const std::string& divergence)
{
    return std::stoll(divergence.substr(divergence.find(' ') + 1));
}


std::string fileText(const std::string& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST(ReplayPlaybackTest, ARecordedMatchPlaysAgainToTheSameBoardAndScores)
{
    const struct {
        int humans, computers;
        unsigned int seed;
        long long turns;
    } matches[] = {{1, 3, 4, 3000}, {2, 2, 1, 2500}, {0, 4, 5, 5000}};
    int suddenDeathGames = 0;
    for (const auto& m : matches) {
        const ScriptedMatch live = playScriptedMatch(m.humans, m.computers, m.seed, m.turns);
        ASSERT_GE(live.replay.getGamesOver().size(), 2u) << "seed " << m.seed << " should span several games";
        const ReplayReading read = readText(live.replay.toText());
        ASSERT_EQ(read.error, "");

        ReplayPlayer player(read.replay);
        playToTheEnd(player);
        EXPECT_EQ(player.getDivergence(), "") << "seed " << m.seed;
        EXPECT_EQ(player.getTurnsPlayed(), m.turns);
        EXPECT_EQ(player.getScores(), live.scores);
        EXPECT_EQ(player.getGames().size(), live.replay.getGamesOver().size());
        // The recorded match stopped with its last game still on (or just
        // over, with a new arena not yet laid): compare the boards then.
        if (live.replay.getGamesOver().empty() || live.replay.getGamesOver().back().turn != m.turns) {
            EXPECT_EQ(boardFingerprint(player.getBoard()), live.finalBoard) << "seed " << m.seed;
        }
        for (const ReplayedGame& game : player.getGames()) suddenDeathGames += game.suddenDeath;
    }
    // Seed 5 of four computer combatants runs into sudden death: falling walls
    // play again too.
    EXPECT_GT(suddenDeathGames, 0);
}

TEST(ReplayPlaybackTest, APlaybackThatPartsFromItsRecordingStopsAtThatTurn)
{
    // Four games, the fourth without a winner at turn 4536.
    const ScriptedMatch live = playScriptedMatch(1, 3, 4, 4600);
    const std::string text = live.replay.toText();
    const GameOver firstEnd = live.replay.getGamesOver().at(0);
    const std::string firstEndLine =
        "game " + std::to_string(firstEnd.turn) + " winner " + std::to_string(firstEnd.survivor) + "\n";
    ASSERT_NE(text.find(firstEndLine), std::string::npos) << "the first game should have a winner";

    // Another seed: another arena, so the games end elsewhere.
    {
        const ReplayReading read = readText(replaced(text, "seed 4\n", "seed 5\n"));
        ASSERT_EQ(read.error, "");
        ReplayPlayer player(read.replay);
        playToTheEnd(player);
        ASSERT_NE(player.getDivergence(), "");
        EXPECT_LE(divergenceTurn(player.getDivergence()), firstEnd.turn) << player.getDivergence();
        EXPECT_EQ(divergenceTurn(player.getDivergence()), player.getTurnsPlayed());
    }
    // A first game given to another winner, scores made to agree with it.
    {
        const int other = firstEnd.survivor == 2 ? 3 : 2;
        std::string changed = replaced(text, firstEndLine,
                                       "game " + std::to_string(firstEnd.turn) + " winner " + std::to_string(other) + "\n");
        std::vector<int> scores = live.scores;
        scores[firstEnd.survivor - 1] -= 5;
        scores[other - 1] += 5;
        std::string check = "check turns 4600 scores";
        for (int s : live.scores) check += " " + std::to_string(s);
        std::string newCheck = "check turns 4600 scores";
        for (int s : scores) newCheck += " " + std::to_string(s);
        changed = replaced(changed, check, newCheck);
        const ReplayReading read = readText(changed);
        ASSERT_EQ(read.error, "");
        ReplayPlayer player(read.replay);
        playToTheEnd(player);
        EXPECT_EQ(player.getDivergence(), "turn " + std::to_string(firstEnd.turn) + ": the game ends with combatant " +
                                              std::to_string(firstEnd.survivor) +
                                              " left standing, the recording with combatant " + std::to_string(other));
    }
    // A game line taken away where nobody was left standing: the file still
    // adds up, the playback does not.
    int gamesWithoutWinner = 0;
    for (const GameOver& end : live.replay.getGamesOver()) {
        if (end.survivor > 0) continue;
        gamesWithoutWinner++;
        const std::string line = "game " + std::to_string(end.turn) + " winner none\n";
        const ReplayReading read = readText(replaced(text, line, ""));
        ASSERT_EQ(read.error, "");
        ReplayPlayer player(read.replay);
        playToTheEnd(player);
        EXPECT_EQ(player.getDivergence(), "turn " + std::to_string(end.turn) +
                                              ": the game ends here (nobody left standing) but the recording plays on");
    }
    EXPECT_GT(gamesWithoutWinner, 0) << "the match should have a game in which the last ones fell together";
}

TEST(ReplayPlaybackTest, ASeatHandedToTheComputerPlaysAgainAsRecorded)
{
    // Seat 2 leaves in the middle of the first game, or with the turn that
    // ends it: either way a computer combatant plays it from the second game.
    const long long firstEnd = playScriptedMatch(2, 2, 1, 2500).replay.getGamesOver().at(0).turn;
    ASSERT_GT(firstEnd, 300);
    for (const long long leftAfter : {300LL, firstEnd}) {
        SCOPED_TRACE("seat 2 left after turn " + std::to_string(leftAfter));
        const ScriptedMatch live = playScriptedMatch(2, 2, 1, 2500, HandOver{leftAfter, 2, "classic"});
        ASSERT_EQ(live.replay.getGamesOver().at(0).turn, firstEnd) << "nothing changes before the next game";
        ASSERT_GE(live.replay.getGamesOver().size(), 2u) << "the computer should play a whole game";
        const std::string text = live.replay.toText();
        const std::string line = "handover " + std::to_string(leftAfter) + " seat 2 level classic\n";
        EXPECT_EQ(text.rfind("fusefight-replay 3\n", 0), 0u);
        ASSERT_NE(text.find(line), std::string::npos) << text.substr(0, 400);

        const ReplayReading read = readText(text);
        ASSERT_EQ(read.error, "");
        EXPECT_EQ(read.replay.toText(), text);
        ReplayPlayer player(read.replay);
        playToTheEnd(player);
        EXPECT_EQ(player.getDivergence(), "");
        EXPECT_EQ(player.getScores(), live.scores);

        // As a build before board lines wrote it.
        const ReplayReading earlier = readText(withoutBoardLines(text, 2));
        ASSERT_EQ(earlier.error, "");
        ReplayPlayer earlierPlayer(earlier.replay);
        playToTheEnd(earlierPlayer);
        EXPECT_EQ(earlierPlayer.getDivergence(), "");

        // Without the line the script goes on steering seat 2, and the match
        // parts from the recording once the second game is under way.
        for (const std::string& without : {replaced(text, line, ""), withoutBoardLines(replaced(text, line, ""), 1)}) {
            const ReplayReading kept = readText(without);
            ASSERT_EQ(kept.error, "");
            ReplayPlayer keptPlayer(kept.replay);
            playToTheEnd(keptPlayer);
            ASSERT_NE(keptPlayer.getDivergence(), "");
            EXPECT_GT(divergenceTurn(keptPlayer.getDivergence()), firstEnd) << keptPlayer.getDivergence();
        }
    }
}

TEST(ReplayPlaybackTest, TheEndIsHeldAgainstTheCheckLine)
{
    // The recording stops in its first game and was written before board
    // lines: only the check line can tell.
    const ScriptedMatch live = playScriptedMatch(1, 3, 4, 300);
    ASSERT_TRUE(live.replay.getGamesOver().empty());
    const std::string text = withoutBoardLines(live.replay.toText(), 1);

    const ReplayReading reseeded = readText(replaced(text, "seed 4\n", "seed 5\n"));
    ASSERT_EQ(reseeded.error, "");
    ReplayPlayer player(reseeded.replay);
    playToTheEnd(player);
    EXPECT_EQ(player.getDivergence().rfind("turn 300: the last turn leaves another board than the recording's (digest ", 0),
              0u)
        << player.getDivergence();

    Replay scored = live.replay;
    scored.setFinalScores({0, 5, 0, 0});
    ReplayPlayer scoredPlayer(scored);
    playToTheEnd(scoredPlayer);
    EXPECT_EQ(scoredPlayer.getDivergence(), "turn 300: the match ends with scores 0 0 0 0, the check line has 0 5 0 0");
}

TEST(ReplayPlaybackTest, TheBoardDigestTellsApartWhatATurnChanges)
{
    Board board(1, 3, 8);
    const std::string start = boardDigest(board);
    EXPECT_TRUE(isBoardDigest(start)) << start;
    EXPECT_EQ(boardDigest(Board(1, 3, 8)), start) << "the same seed lays the same arena";
    EXPECT_NE(boardDigest(Board(1, 3, 9)), start) << "another seed, another arena";
    handOverCommands({{1, 0, false}}, board);
    board.oneTurn();
    const std::string walked = boardDigest(board);
    EXPECT_NE(walked, start) << "a step and the clock";
    handOverCommands({{0, 0, true}}, board);
    board.oneTurn();
    EXPECT_NE(boardDigest(board), walked) << "a bomb laid";
}

TEST(ReplayPlaybackTest, SavingPutsAWholeReplayInPlaceOfTheOldOne)
{
    ScratchFolder folder;
    const std::string path = folder.file("last-match.replay");
    std::ofstream(path) << "the previous match\n";

    Board board(1, 3, 42);
    MatchRecorder recorder(board, {});
    for (int turn = 0; turn < 30; turn++) {
        const std::vector<Command> commands = scriptedCommands(1, turn);
        handOverCommands(commands, board);
        board.oneTurn();
        recorder.recordTurn(commands, board);
    }
    ASSERT_EQ(recorder.save(path), "");
    EXPECT_EQ(fileText(path), recorder.getReplay().toText());
    EXPECT_EQ(folder.entries(), 1) << "nothing is left beside the replay";
    const ReplayReading read = ReplayReader::readFile(path);
    ASSERT_EQ(read.error, "");
    EXPECT_EQ(read.replay.getTurns(), 30);

    // Where nothing can be written, the old file stays as it was.
    const std::string nowhere = folder.file("no-such-folder/match.replay");
    const std::string error = recorder.save(nowhere);
    EXPECT_NE(error.find("no-such-folder/match.replay.part"), std::string::npos) << error;
    EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
    EXPECT_EQ(fileText(path), recorder.getReplay().toText());
}

TEST(ReplayPlaybackTest, ReplaysKeptFromEarlierBuildsStillPlayAsRecorded)
{
    // Never regenerate these files: they are what the format promises to
    // read. The first build wrote version 1; the first with board lines
    // version 3.
    for (const char* kept : {FUSEFIGHT_KEPT_REPLAY, FUSEFIGHT_KEPT_BOARD_LINES_REPLAY}) {
        SCOPED_TRACE(kept);
        const ReplayReading read = ReplayReader::readFile(kept);
        ASSERT_EQ(read.error, "");
        ASSERT_GE(read.replay.getGamesOver().size(), 1u);
        ReplayPlayer player(read.replay);
        playToTheEnd(player);
        EXPECT_EQ(player.getDivergence(), "");
        EXPECT_EQ(player.getTurnsPlayed(), read.replay.getTurns());
        EXPECT_EQ(player.getScores(), read.replay.getFinalScores());
    }
    EXPECT_GE(ReplayReader::readFile(FUSEFIGHT_KEPT_REPLAY).replay.getGamesOver().size(), 3u);
    EXPECT_EQ(ReplayReader::readFile(FUSEFIGHT_KEPT_BOARD_LINES_REPLAY).replay.getBoardChecks().size(), 60u);
}

TEST(ReplayPlaybackTest, ATurnsEventsOutliveTheArenaLaidAfterIt)
{
    // The first game of this match ends at turn 914; a watcher hears and
    // sees that turn although the player lays the next arena at once.
    const ScriptedMatch live = playScriptedMatch(1, 3, 4, 1000);
    ASSERT_FALSE(live.replay.getGamesOver().empty());
    const GameOver end = live.replay.getGamesOver().front();
    ReplayPlayer player(live.replay);
    while (player.getTurnsPlayed() < end.turn) player.playTurn();
    EXPECT_TRUE(player.getBoard().getEvents().empty()) << "a new arena reports nothing yet";
    const std::vector<Event>& events = player.getTurnEvents();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().Getkind(), Event::Kind::gameEnded);
    EXPECT_EQ(events.back().GetplayerId(), std::max(end.survivor, 0));
    player.playTurn();
    for (const Event& e : player.getTurnEvents()) EXPECT_NE(e.Getkind(), Event::Kind::gameEnded);
}

TEST(ReplayPlaybackTest, AnEditedCommandIsCaughtAtTheFirstBoardLineAfterIt)
{
    // Games end at turns 914 and 2296. The person's commands count while
    // their combatant stands, early in each game: every edit below changes
    // the board, none the end of a game. Recorded without board lines, the
    // first, second, third and fifth played back as recorded all the same.
    const ScriptedMatch live = playScriptedMatch(1, 3, 4, 1200);
    const std::string text = live.replay.toText();
    // Each edit: the nth run line, its command, and the one put instead.
    const struct {
        int run;
        std::string from, to;
    } edits[] = {{1, "-*", "-"}, {5, "s", "-"}, {8, "-", "n"}, {103, "s", "-"}, {108, "s", "-"}, {117, "se", "-"}};
    for (const auto& e : edits) {
        // The run's line and the turn it starts with.
        std::istringstream lines(text);
        std::string line;
        std::string edited;
        long long turns = 0;
        long long editedFrom = 0;
        int runs = 0;
        while (std::getline(lines, line)) {
            const bool run = line[0] >= '1' && line[0] <= '9';
            if (run && ++runs == e.run) {
                ASSERT_EQ(line.substr(line.find(' ') + 1), e.from) << "run " << e.run << ": " << line;
                line = line.substr(0, line.find(' ') + 1) + e.to;
                editedFrom = turns + 1;
            }
            if (run) turns += std::stoll(line);
            edited += line + "\n";
        }
        SCOPED_TRACE("run " + std::to_string(e.run) + " from turn " + std::to_string(editedFrom) + ": " + e.from +
                     " into " + e.to);
        const long long boardLine = (editedFrom + Replay::boardEvery - 1) / Replay::boardEvery * Replay::boardEvery;
        const ReplayReading read = readText(edited);
        ASSERT_EQ(read.error, "");
        ReplayPlayer player(read.replay);
        playToTheEnd(player);
        const std::string recorded = read.replay.getBoardChecks().at(boardLine / Replay::boardEvery - 1).digest;
        const std::string expected = "turn " + std::to_string(boardLine) +
                                     ": the board differs from the recording's (digest " + boardDigest(player.getBoard()) +
                                     ", the recording has " + recorded + "): the two part somewhere in turns " +
                                     std::to_string(boardLine - Replay::boardEvery + 1) + " to " +
                                     std::to_string(boardLine);
        EXPECT_EQ(player.getDivergence(), expected);
    }
}
