// ReplayFormatTest.cpp -- how a match is written: one word per command, runs
// of repeated turns, game lines where games end, a board line every fifty
// turns, the check line last.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "MatchRecorder.h"
#include "Replay.h"

TEST(ReplayFormatTest, EveryCommandHasAWordOfItsOwnThatReadsBack)
{
    std::set<std::string> words;
    // Nine directions times bomb or not give 18 commands, each of which must have its own word.
    for (int x = -1; x <= 1; x++) {
        for (int y = -1; y <= 1; y++) {
            for (bool bomb : {false, true}) {
                const Command command{x, y, bomb};
                const std::string word = commandToken(command);
                words.insert(word);
                // read starts from a value no word stands for, so a parse that left any field
                // alone would fail the check.
                Command read{7, 7, !bomb};
                ASSERT_TRUE(parseCommandToken(word, read)) << word;
                EXPECT_EQ(read, command) << word;
            }
        }
    }
    EXPECT_EQ(words.size(), 18u);
    // North is y equal to 1; a trailing star marks the bomb and a dash stands for standing still.
    EXPECT_EQ(commandToken({0, 1, false}), "n") << "up the arena is north";
    EXPECT_EQ(commandToken({-1, -1, true}), "sw*");
    EXPECT_EQ(commandToken({0, 0, false}), "-");
}

TEST(ReplayFormatTest, WordsThatAreNoCommandAreRefused)
{
    for (const char* word : {"", "*", "x", "N", "n**", "*n", "nn", "-n", "ns", "0"}) {
        Command command;
        EXPECT_FALSE(parseCommandToken(word, command)) << "'" << word << "'";
    }
}

TEST(ReplayFormatTest, RepeatedTurnsShareARunThatAGameEndCuts)
{
    // Replay takes the seed, the number of people and the computers' levels; the largest 32-bit
    // seed must be written in full. Each run line is a count of turns followed by one word per
    // person.
    Replay replay(4294967295u, 2, {"classic"});
    const Command still{0, 0, false}, east{1, 0, false}, bombing{0, -1, true};
    replay.addTurn({east, still});
    replay.addTurn({east, still});
    replay.addTurn({east, bombing});
    replay.addTurn({east, still});
    // The game line gives the turn the game ended on, here 4, and the winner; -1 is written as
    // none.
    replay.addGameOver(3);
    // The same commands again, but in a new game: a run of their own.
    replay.addTurn({east, still});
    // Only the sign of a wanted direction reaches a combatant; a missing
    // command is a person standing still, an extra one belongs to nobody.
    replay.addTurn({{5, -3, false}});
    replay.addTurn({{1, -1, false}, still, east});
    replay.addGameOver(-1);
    replay.setFinalScores({0, 0, 5});
    replay.setFinalBoard("0123456789abcdef");
    EXPECT_EQ(replay.toText(),
              "fusefight-replay 1\n"
              "seed 4294967295\n"
              "humans 2\n"
              "computers classic\n"
              "2 e -\n"
              "1 e s*\n"
              "1 e -\n"
              "game 4 winner 3\n"
              "1 e -\n"
              "2 se -\n"
              "game 7 winner none\n"
              "check turns 7 scores 0 0 5 board 0123456789abcdef\n");
    EXPECT_EQ(replay.getTurns(), 7);
    // Five runs: 2 e -, 1 e s*, 1 e -, the new game's 1 e -, and 2 se -, since 5 and -3 reduce to
    // south-east and the extra third command is dropped.
    EXPECT_EQ(replay.getRunCount(), 5);
}

TEST(ReplayFormatTest, AMatchOfComputersAloneHasRunsWithoutCommands)
{
    Replay replay(0, 0, {"classic", "classic"});
    for (int turn = 0; turn < 3; turn++) replay.addTurn({});
    replay.setFinalScores({0, 0});
    replay.setFinalBoard("fedcba9876543210");
    // With no people a run line holds only its count.
    EXPECT_EQ(replay.toText(), "fusefight-replay 1\nseed 0\nhumans 0\ncomputers classic classic\n3\n"
                               "check turns 3 scores 0 0 board fedcba9876543210\n");
}

TEST(ReplayFormatTest, BoardLinesComeEveryFiftyTurnsBeforeTheGameLineAndCutTheRuns)
{
    Replay replay(7, 1, {"classic"});
    const Command east{1, 0, false};
    for (int turn = 1; turn <= 120; turn++) {
        replay.addTurn({east});
        // A board line ends the run it follows, and at turn 100 it comes before the game line.
        if (turn % Replay::boardEvery == 0) replay.addBoardCheck(turn == 50 ? "0123456789abcdef" : "fedcba9876543210");
        if (turn == 100) replay.addGameOver(2);
    }
    replay.setFinalScores({0, 5});
    replay.setFinalBoard("00000000000000ff");
    // With board lines in it the text is written as format version 3.
    EXPECT_EQ(replay.toText(),
              "fusefight-replay 3\n"
              "seed 7\n"
              "humans 1\n"
              "computers classic\n"
              "50 e\n"
              "board 50 0123456789abcdef\n"
              "50 e\n"
              "board 100 fedcba9876543210\n"
              "game 100 winner 2\n"
              "20 e\n"
              "check turns 120 scores 0 5 board 00000000000000ff\n");
}

TEST(ReplayFormatTest, TheRecorderKeepsTheBoardEveryFiftyTurnsAndOnlyThen)
{
    Board board(1, 3, 42);
    MatchRecorder recorder(board, {});
    std::vector<std::string> digests;
    for (int turn = 1; turn <= 149; turn++) {
        // Commands are handed to the board before its turn and recorded after it. x cycles through
        // -1, 0 and 1 and a bomb is asked for every 40 turns, so the board changes between checks.
        handOverCommands({{turn % 3 - 1, 0, turn % 40 == 0}}, board);
        board.oneTurn();
        recorder.recordTurn({{turn % 3 - 1, 0, turn % 40 == 0}}, board);
        // Digests are taken after turns 50 and 100 only; 149 turns stop short of a third check.
        if (turn % 50 == 0) digests.push_back(boardDigest(board));
        if (turn == 49) {
            // Before its first board line the replay is still format version 1.
            EXPECT_EQ(recorder.getReplay().getFormatVersion(), 1) << "no board line yet";
        }
    }
    const std::vector<BoardCheck>& checks = recorder.getReplay().getBoardChecks();
    ASSERT_EQ(checks.size(), 2u);
    EXPECT_EQ(checks[0].turn, 50);
    EXPECT_EQ(checks[0].digest, digests[0]);
    EXPECT_EQ(checks[1].turn, 100);
    EXPECT_EQ(checks[1].digest, digests[1]);
    EXPECT_NE(digests[0], digests[1]);
    EXPECT_EQ(recorder.getReplay().getFormatVersion(), 3);
}
