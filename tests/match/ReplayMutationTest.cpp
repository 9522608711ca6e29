// ReplayMutationTest.cpp -- a sound replay damaged every way a disk, a
// download or a careless edit damages files: cut short anywhere, a byte
// flipped anywhere, lines dropped, doubled, swapped or brought in from another
// match, or no replay at all. Each is refused in one line naming the file and
// the line, or is a sound replay in its own right whose playback either
// agrees with its recording or says where it parts. Run under the sanitizers
// too, where any read out of bounds fails the test.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ReplayPlayer.h"
#include "ReplayReader.h"
#include "ScriptedMatch.h"

namespace {

const std::string fileName = "damaged.replay";

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line + "\n");
    return lines;
}

std::string joinedLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) text += line;
    return text;
}

// "damaged.replay: what" or "damaged.replay:LINE: what", LINE within the
// text, all on one line.
::testing::AssertionResult isOneLineRefusal(const std::string& error, const std::string& text)
{
    if (error.find('\n') != std::string::npos) return ::testing::AssertionFailure() << "more than one line: " << error;
    if (error.rfind(fileName + ":", 0) != 0) return ::testing::AssertionFailure() << "names no file: " << error;
    const std::string rest = error.substr(fileName.size() + 1);
    if (rest.rfind(" ", 0) == 0 && rest.size() > 1) return ::testing::AssertionSuccess();
    std::size_t digits = 0;
    while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') digits++;
    if (digits == 0 || rest.compare(digits, 2, ": ") != 0 || rest.size() <= digits + 2) {
        return ::testing::AssertionFailure() << "names no line: " << error;
    }
    const long long line = std::stoll(rest.substr(0, digits));
    const long long lines = static_cast<long long>(linesOf(text).size()) + 1;
    if (line < 1 || line > lines) return ::testing::AssertionFailure() << "line out of the file: " << error;
    return ::testing::AssertionSuccess();
}

class DamagedReplays : public ::testing::Test {
protected:
    // Two people and two computer combatants for 700 turns: a game ends at
    // turn 428 and the next is under way, in under 800 bytes.
    void SetUp() override { sound = playScriptedMatch(2, 2, 1, 700).replay.toText(); }

    // Reads the text; returns true when it was taken as a replay.
    bool readsAsReplay(const std::string& text, const std::string& damage)
    {
        std::istringstream in(text);
        const ReplayReading read = ReplayReader(fileName).read(in);
        if (!read.error.empty()) {
            EXPECT_TRUE(isOneLineRefusal(read.error, text)) << damage;
            refused++;
            return false;
        }
        // The reader takes nothing but what the writer would write.
        EXPECT_EQ(read.replay.toText(), text) << damage;
        ReplayPlayer player(read.replay);
        while (!player.isFinished()) player.playTurn();
        if (player.getDivergence().empty()) {
            EXPECT_EQ(player.getScores(), read.replay.getFinalScores()) << damage;
            EXPECT_EQ(player.getTurnsPlayed(), read.replay.getTurns()) << damage;
        }
        accepted++;
        return true;
    }

    std::string sound;
    int refused = 0;
    int accepted = 0;
};

}  // namespace

TEST_F(DamagedReplays, EveryCutIsRefused)
{
    // The check line comes last and every line ends with a newline, so no cut
    // leaves a replay that reads.
    for (std::size_t length = 0; length < sound.size(); length++) {
        EXPECT_FALSE(readsAsReplay(sound.substr(0, length), "cut at byte " + std::to_string(length)));
    }
}

TEST_F(DamagedReplays, AFlippedByteAnywhereIsRefusedOrPlaysHonestly)
{
    for (std::size_t at = 0; at < sound.size(); at++) {
        for (int mask : {0x01, 0x04, 0x20, 0x80}) {
            std::string damaged = sound;
            damaged[at] = static_cast<char>(damaged[at] ^ mask);
            readsAsReplay(damaged, "byte " + std::to_string(at) + " flipped by " + std::to_string(mask));
        }
    }
    // Most flips break the file; a few make another sound replay (a
    // direction for another, a digit that the same count allows).
    EXPECT_GT(refused, accepted * 5);
}

TEST_F(DamagedReplays, LinesDroppedDoubledSwappedOrSplicedInAreRefusedOrPlayHonestly)
{
    const std::vector<std::string> lines = linesOf(sound);
    const std::vector<std::string> foreign = linesOf(playScriptedMatch(1, 3, 9, 300).replay.toText());
    for (std::size_t i = 0; i < lines.size(); i++) {
        std::vector<std::string> dropped = lines;
        dropped.erase(dropped.begin() + static_cast<std::ptrdiff_t>(i));
        // Every line counts: turns, the game's end or the scores no longer add up.
        EXPECT_FALSE(readsAsReplay(joinedLines(dropped), "line " + std::to_string(i + 1) + " dropped"));

        std::vector<std::string> doubled = lines;
        doubled.insert(doubled.begin() + static_cast<std::ptrdiff_t>(i), lines[i]);
        EXPECT_FALSE(readsAsReplay(joinedLines(doubled), "line " + std::to_string(i + 1) + " doubled"));

        std::vector<std::string> spliced = lines;
        spliced.insert(spliced.begin() + static_cast<std::ptrdiff_t>(i), foreign[i % foreign.size()]);
        readsAsReplay(joinedLines(spliced), "a foreign line before line " + std::to_string(i + 1));

        if (i + 1 < lines.size()) {
            std::vector<std::string> swapped = lines;
            std::swap(swapped[i], swapped[i + 1]);
            // Two runs of the same length swapped make a sound replay.
            readsAsReplay(joinedLines(swapped), "lines " + std::to_string(i + 1) + " and " + std::to_string(i + 2) +
                                                    " swapped");
        }
    }
    EXPECT_GT(refused, 0);
}

TEST_F(DamagedReplays, NoReplayAtAllIsRefused)
{
    // Random bytes of many lengths, alone and after a sound beginning.
    unsigned int state = 12345;
    auto nextByte = [&state] {
        state = state * 1103515245u + 12345u;
        return static_cast<char>(state >> 16);
    };
    const std::string soundStart = sound.substr(0, sound.find("\n", sound.find("computers")) + 1);
    for (std::size_t length : {1u, 2u, 17u, 300u, 5000u}) {
        std::string noise;
        for (std::size_t k = 0; k < length; k++) noise += nextByte();
        EXPECT_FALSE(readsAsReplay(noise, std::to_string(length) + " random bytes"));
        EXPECT_FALSE(readsAsReplay(soundStart + noise, "a sound start and " + std::to_string(length) + " random bytes"));
    }
    EXPECT_FALSE(readsAsReplay(std::string(5000, '\0'), "zero bytes"));
    EXPECT_FALSE(readsAsReplay(soundStart + std::string(5000, '\n'), "empty lines"));
}
