// ReplayReaderTest.cpp -- what the reader takes back, and how it refuses
// everything else: the file, the line and what is wrong, in one line.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ReplayReader.h"
#include "ScratchFolder.h"
#include "ScriptedMatch.h"

namespace {

// The version 1 header seats one human and two classic computers, three combatants in all, so
// every check line below carries three scores and the only seat a hand-over may name is 1. The
// three strings after it change nothing but the version number, and that number alone decides
// which kinds of line the reader admits: hand-overs from 2, board lines from 3, and a length line
// that version 4 requires.
const std::string header = "fusefight-replay 1\nseed 7\nhumans 1\ncomputers classic classic\n";
// The same match in the version that may hand a seat to the computer.
const std::string later = "fusefight-replay 2\nseed 7\nhumans 1\ncomputers classic classic\n";
// And in the version with a board line every fifty turns.
const std::string checked = "fusefight-replay 3\nseed 7\nhumans 1\ncomputers classic classic\n";
// And in the version of a match that ends.
const std::string ended = "fusefight-replay 4\nseed 7\nhumans 1\ncomputers classic classic\n";
// A digest of the form the reader demands, sixteen lowercase hex digits. The reader checks only
// its form, never a board, so any such string serves in these cases.
const std::string digest = "0123456789abcdef";

// Every expected error below starts with "match.replay" because this is the name the reader is
// given for a stream.
ReplayReading readText(const std::string& text)
{
    std::istringstream in(text);
    return ReplayReader("match.replay").read(in);
}

}  // namespace

// Writing a scripted match and reading it back must give the same text and keep its seed, its seat
// count and its turn count.
TEST(ReplayReaderTest, ReadsBackWhatTheRecorderWrites)
{
    // The seeds reach both ends of the 32-bit range, 0 and 4294967295, and the seats run from no
    // humans to no computers.
    const struct {
        int humans, computers;
        unsigned int seed;
    } matches[] = {{1, 3, 11}, {2, 2, 4294967295u}, {0, 4, 0}, {4, 0, 3}};
    for (const auto& m : matches) {
        const ScriptedMatch match = playScriptedMatch(m.humans, m.computers, m.seed, 2500);
        const std::string text = match.replay.toText();
        const ReplayReading read = readText(text);
        ASSERT_EQ(read.error, "") << m.humans << " humans, seed " << m.seed;
        // Byte-for-byte equality holds the reader and the writer to the same text on every line,
        // the board lines due every fifty turns among them.
        EXPECT_EQ(read.replay.toText(), text);
        EXPECT_EQ(read.replay.getSeed(), m.seed);
        // The seats counted are humans plus computers, for example 2 + 2 = 4.
        EXPECT_EQ(read.replay.getCombatants(), m.humans + m.computers);
        EXPECT_EQ(read.replay.getTurns(), 2500);
    }
}

// Lines that end in a carriage return and a newline read as ordinary lines.
TEST(ReplayReaderTest, AcceptsLinesEndedTheOtherWay)
{
    // Even in version 1 the check line must close with 'board' and a digest, so this five-turn
    // file is sound only with one.
    const ReplayReading read = readText(
        "fusefight-replay 1\r\nseed 7\r\nhumans 1\r\ncomputers classic\r\n5 n\r\n"
        "check turns 5 scores 0 0 board 0123456789abcdef\r\n");
    ASSERT_EQ(read.error, "");
    EXPECT_EQ(read.replay.getTurns(), 5);
}

// Each case is a text with one thing wrong and the exact one-line error it must draw, with the
// line it names counted from 1.
TEST(ReplayReaderTest, RefusesNamingTheLineAndWhatIsWrong)
{
    // The base body holds a run of 10 turns, a run of 1 turn with a bomb, combatant 2 left
    // standing at turn 11 and a run of 4 more: 15 turns in all. The case that gives 0 0 5 shows
    // that the recorded games give 0 5 0.
    const std::string body = "10 n\n1 e*\ngame 11 winner 2\n4 -\n";
    const std::string board = " board 0123456789abcdef\n";
    // This check line agrees with the body: 15 turns, scores 0 5 0, and a digest.
    const std::string check = "check turns 15 scores 0 5 0" + board;
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {"", "match.replay: empty, not a replay"},
        {"hello\n", "match.replay:1: not a replay: the first line should be 'fusefight-replay 1'"},
        {"\x89PNG\r\n\x1a\n", "match.replay:1: not a replay: the first line should be 'fusefight-replay 1'"},
        {"fusefight-replay 5\n", "match.replay:1: replay format version 5, this build reads versions 1 to 4 only"},
        {"fusefight-replay one\n", "match.replay:1: not a replay: the first line should be 'fusefight-replay 1'"},
        {"fusefight-replay 1\nhumans 1\n", "match.replay:2: expected the seed line, found 'humans'"},
        {"fusefight-replay 1\nseed 4294967296\n", "match.replay:2: the seed should be a whole number from 0 to 4294967295"},
        {"fusefight-replay 1\nseed -7\n", "match.replay:2: the seed should be a whole number from 0 to 4294967295"},
        {"fusefight-replay 1\nseed 07\n", "match.replay:2: the seed should be a whole number from 0 to 4294967295"},
        {"fusefight-replay 1\nseed 7\nhumans 5\n", "match.replay:3: the number of humans should be a whole number from 0 to 4"},
        {"fusefight-replay 1\nseed 7\nhumans 1\ncomputers classic wizard\n", "match.replay:4: unknown computer level 'wizard' (this build knows classic, sharp)"},
        {"fusefight-replay 1\nseed 7\nhumans 1\ncomputers\n", "match.replay:4: a match seats 2 to 4 combatants, this one 1"},
        {"fusefight-replay 1\nseed 7\nhumans 2\ncomputers classic classic classic\n", "match.replay:4: a match seats 2 to 4 combatants, this one 5"},
        {checked + "length first-to 3\n", "match.replay:5: a length line comes right after the computers line, in replay format version 4"},
        {ended + "length first-to\n", "match.replay:5: the length line is 'length first-to N' or 'length games N'"},
        {ended + "length sets 3\n", "match.replay:5: a match's length is endless, first-to N or games N, not 'sets'"},
        {ended + "length games 100\n", "match.replay:5: a match's length counts 1 to 99 games, not '100'"},
        {ended + "50 n\n", "match.replay:5: expected the length line, found '50'"},
        {ended + "length games 2\nlength games 3\n", "match.replay:6: a length line comes right after the computers line, in replay format version 4"},
        {header + "0 n\n", "match.replay:5: a run lasts a whole number from 1 to 1000000000 turns, not '0'"},
        {header + "1000000000 n\n1 n\n", "match.replay:6: more than 1000000000 turns in all"},
        {header + "3 n e\n", "match.replay:5: expected 1 command(s), one per human, found 2"},
        {header + "3 up\n", "match.replay:5: 'up' is not a command (n, ne, e, se, s, sw, w, nw or -, then * for a bomb)"},
        {header + "3  n\n", "match.replay:5: stray space"},
        {header + "3 n\n\n", "match.replay:6: empty line"},
        {header + "3 n\x01\n", "match.replay:5: unexpected byte 0x01 in column 4"},
        {header + "3 n\nbonus 4\n", "match.replay:6: expected a run of turns, a board line, a game line, a hand-over line or the check line, found 'bonus'"},
        {header + "10 n\ngame 9 winner 2\n", "match.replay:6: game over at turn 9, but the runs before it end at turn 10"},
        {header + "10 n\ngame 10 winner 2\ngame 10 winner 3\n", "match.replay:7: a second game over at turn 10 with no turn played between"},
        {header + "10 n\ngame 10 winner 4\n", "match.replay:6: the winner should be none or a whole number from 1 to 3"},
        {header + "10 n\ngame 10\n", "match.replay:6: a game line reads 'game TURN winner ID|none'"},
        {header + "10 n\nhandover 10 seat 1 level classic\n", "match.replay:6: a hand-over line needs replay format version 2, this file is version 1"},
        {later + "10 n\nhandover 9 seat 1 level classic\n", "match.replay:6: hand-over after turn 9, but the runs before it end at turn 10"},
        {later + "10 n\nhandover 0 seat 1 level classic\n", "match.replay:6: the hand-over's turn should be a whole number from 1 to 1000000000"},
        {later + "10 n\nhandover 10 seat 2 level classic\n", "match.replay:6: the seat handed over should be a person's, a whole number from 1 to 1"},
        {later + "10 n\nhandover 10 seat 1 level wizard\n", "match.replay:6: unknown computer level 'wizard' (this build knows classic, sharp)"},
        {later + "10 n\nhandover 10 seat 1\n", "match.replay:6: a hand-over line reads 'handover TURN seat ID level LEVEL'"},
        {later + "10 n\ngame 10 winner 2\nhandover 10 seat 1 level classic\n", "match.replay:7: the hand-over after turn 10 should come before that turn's game line"},
        {later + "10 n\nhandover 10 seat 1 level classic\n5 n\nhandover 15 seat 1 level sharp\n", "match.replay:8: seat 1 is handed over a second time"},
        {"fusefight-replay 2\nseed 7\nhumans 0\ncomputers classic classic\n10\nhandover 10 seat 1 level classic\n", "match.replay:6: a hand-over in a match without people"},
        {header + "50 n\nboard 50 " + digest + "\n", "match.replay:6: a board line needs replay format version 3, this file is version 1"},
        {later + "50 n\nboard 50 " + digest + "\n", "match.replay:6: a board line needs replay format version 3, this file is version 2"},
        {checked + "50 n\nboard 40 " + digest + "\n", "match.replay:6: board line after turn 40, but the runs before it end at turn 50"},
        {checked + "49 n\nboard 49 " + digest + "\n", "match.replay:6: board lines come after every 50 turns, not after turn 49"},
        {checked + "50 n\nboard 50 " + digest + "\nboard 50 " + digest + "\n", "match.replay:7: a second board line after turn 50"},
        {checked + "50 n\nboard 50\n", "match.replay:6: a board line reads 'board TURN DIGEST'"},
        {checked + "50 n\nboard 50 0123456789ABCDEF\n", "match.replay:6: the board's digest should be 16 digits from 0-9 and a-f, not '0123456789ABCDEF'"},
        {checked + "50 n\nboard 0 " + digest + "\n", "match.replay:6: the board line's turn should be a whole number from 1 to 1000000000"},
        {checked + "40 n\n20 n\n", "match.replay:6: the run goes past turn 50, after which a board line is due"},
        {checked + "50 n\n1 n\n", "match.replay:6: the board line after turn 50 is missing"},
        {checked + "50 n\ngame 50 winner 2\nboard 50 " + digest + "\n", "match.replay:6: the board line after turn 50 is missing"},
        {checked + "50 n\nhandover 50 seat 1 level classic\n", "match.replay:6: the board line after turn 50 is missing"},
        {checked + "50 n\ncheck turns 50 scores 0 0 0 board " + digest + "\n", "match.replay:6: the board line after turn 50 is missing"},
        {header + body + "check turns 14 scores 0 5 0" + board, "match.replay:9: the check line counts 14 turns, but the runs add up to 15"},
        {header + body + "check turns 15 scores 0 0 5" + board, "match.replay:9: the check line's scores 0 0 5 do not follow from the games recorded (0 5 0)"},
        {header + body + "check turns 15 scores 0 5" + board, "match.replay:9: the check line reads 'check turns N scores', 3 scores, 'board' and the board's digest"},
        {header + body + "check turns 15 scores 0 5 0\n", "match.replay:9: the check line reads 'check turns N scores', 3 scores, 'board' and the board's digest"},
        {header + body + "check turns 15 scores 0 5 0 board 0123456789ABCDEF\n", "match.replay:9: the board's digest should be 16 digits from 0-9 and a-f, not '0123456789ABCDEF'"},
        {header + body + "check turns 15 scores 0 5 0 board 12345\n", "match.replay:9: the board's digest should be 16 digits from 0-9 and a-f, not '12345'"},
        {header + body, "match.replay:8: the replay stops here, before its check line"},
        {header + body + "check turns 15 scores 0 5 0 board 0123456789abcdef", "match.replay:9: the last line is cut short (no end of line)"},
        {header + body + "check turns 15 scores 0 ", "match.replay:9: the last line is cut short (no end of line)"},
        {header + body + check + "1 n\n", "match.replay:10: text after the check line"},
        {header + std::string(300, '1') + " n\n", "match.replay:5: line longer than 256 characters"},
    };
    // A refused text also leaves a replay that plays nothing: its turn count stays 0.
    for (const auto& c : cases) {
        const ReplayReading read = readText(c.text);
        EXPECT_EQ(read.error, c.error) << c.text;
        EXPECT_EQ(read.replay.getTurns(), 0) << "a refused replay plays nothing";
    }
    // Reading the base unchanged must succeed, so that each case above is refused for its own
    // change and not for a fault in the base they share.
    ASSERT_EQ(readText(header + body + check).error, "") << "the base of the cases above must be sound";
    // In version 3 a board line at turn 50 comes before that turn's hand-over and game lines, and
    // the cases above refuse either one ahead of it. The body then runs 50 more turns to turn 100
    // with a second board line.
    const ReplayReading withBoardLines =
        readText(checked + "50 n\nboard 50 " + digest + "\nhandover 50 seat 1 level classic\ngame 50 winner 2\n" +
                 "50 -\nboard 100 " + digest + "\ncheck turns 100 scores 0 5 0 board " + digest + "\n");
    ASSERT_EQ(withBoardLines.error, "") << "nor the board lines'";
    // The check line carries a digest too, yet only the two board lines are counted as board
    // checks.
    EXPECT_EQ(withBoardLines.replay.getBoardChecks().size(), 2u);
}

// Size limits are enforced before the content is held in memory, and a path that cannot be read is
// refused with the reason.
TEST(ReplayReaderTest, TooMuchIsRefusedWithoutBeingHeld)
{
    ScratchFolder folder;
    // A gigabyte that takes no room on the disk: refused before it is read.
    const std::string huge = folder.file("huge.replay");
    // resize_file stretches an empty file to 1 << 30 = 1073741824 bytes without writing them.
    // readFile must refuse it on that size against the limit of 16777216 bytes.
    std::ofstream(huge).close();
    std::filesystem::resize_file(huge, 1ull << 30);
    EXPECT_EQ(ReplayReader::readFile(huge).error, huge + ": 1073741824 bytes, more than a replay can hold (16777216)");

    // From a stream the size is not known ahead: it is read up to the limit.
    std::string endless = header;
    while (endless.size() <= Replay::maxBytes) endless += "1 n\n";
    // The loop above keeps adding 4-byte runs until the text passes Replay::maxBytes. The reader
    // stops at the limit, and because the size was never known ahead, the error names no line.
    EXPECT_EQ(readText(endless).error, "match.replay: more than 16777216 bytes, more than a replay can hold");

    const std::string missing = folder.file("missing.replay");
    // The system's reason for the failure follows the path in parentheses.
    EXPECT_EQ(ReplayReader::readFile(missing).error, missing + ": cannot be opened (No such file or directory)");
    // An empty name gives the folder's own path, which must be refused as a folder and not opened
    // as a replay.
    EXPECT_EQ(ReplayReader::readFile(folder.file("")).error, folder.file("") + ": a folder, not a replay");
}
