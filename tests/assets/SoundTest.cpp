// SoundTest.cpp -- the sound generator run afresh: the same files every time,
// each one a plain 16-bit WAV that is heard, of the length its use asks for,
// with no click at its ends and no clipping.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "AssetList.h"
#include "Pictures.h"

namespace {

namespace fs = std::filesystem;

using assettest::readBytes;

// Holds the format fields from the fmt chunk and every 16-bit sample, each divided by 32768.
struct Wav {
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::vector<double> samples;  // -1..1

    // Divides the sample count by the rate, counting the samples of all channels together. This
    // equals the duration only for mono, which the test also checks.
    double seconds() const { return static_cast<double>(samples.size()) / rate; }
    // Root mean square over samples [from, to). An empty range gives 0 instead of dividing by
    // zero.
    double rms(std::size_t from, std::size_t to) const
    {
        double sum = 0;
        for (std::size_t i = from; i < to; i++) sum += samples[i] * samples[i];
        return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0.0;
    }
    double peak() const
    {
        double top = 0;
        for (const double s : samples) top = std::max(top, std::fabs(s));
        return top;
    }
};

// Builds an unsigned number from size bytes starting at at, with the least significant byte first.
// For example, 0x44 0xAC 0x00 0x00 gives 0xAC44 = 44100; b.at throws rather than reading past the
// end.
std::uint32_t little(const std::vector<std::uint8_t>& b, std::size_t at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; i--) value = value << 8 | b.at(at + static_cast<std::size_t>(i));
    return value;
}

// Reads a plain PCM file, walking its chunks as any player would.
Wav readWav(const std::string& path)
{
    // Problems are reported through gtest without stopping the test. A file that is not RIFF WAVE
    // returns an empty Wav, which callers catch with their own empty-samples assertion.
    const std::vector<std::uint8_t> b = readBytes(path);
    Wav wav;
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 12) != "WAVE") {
        ADD_FAILURE() << path << " is no RIFF WAVE file";
        return wav;
    }
    // The RIFF size counts everything after the first eight bytes.
    EXPECT_EQ(little(b, 4, 4), b.size() - 8) << path << ": the RIFF size is wrong";
    // Each chunk is an 8-byte header, a tag and a little-endian size, followed by its body. Chunks
    // with other tags are stepped over unread.
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string tag(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at) + 4);
        const std::uint32_t size = little(b, at + 4, 4);
        // Within fmt, counted from the chunk start, the format code sits at +8, channels at +10,
        // rate at +12 and bits per sample at +22.
        if (tag == "fmt ") {
            EXPECT_EQ(little(b, at + 8, 2), 1u) << path << " is not plain PCM";
            wav.channels = static_cast<int>(little(b, at + 10, 2));
            wav.rate = static_cast<int>(little(b, at + 12, 4));
            wav.bits = static_cast<int>(little(b, at + 22, 2));
        } else if (tag == "data") {
            EXPECT_LE(at + 8 + size, b.size()) << path << ": the data runs past the end";
            // Takes two bytes per sample and stops at whichever comes first, the chunk's end or
            // the file's end. The 16-bit width is checked separately by the test.
            for (std::size_t i = at + 8; i + 1 < at + 8 + size && i + 1 < b.size(); i += 2) {
                // The cast reads the 16 bits as signed, so 0x8000 becomes -32768 and then -1.0.
                wav.samples.push_back(static_cast<std::int16_t>(little(b, i, 2)) / 32768.0);
            }
        }
        // A chunk body of odd size is followed by one pad byte, so a 7-byte chunk moves at forward
        // by 8 + 7 + 1 = 16.
        at += 8 + size + (size % 2);
    }
    return wav;
}

// How long each sound may last, in seconds: effects short enough to keep up
// with the play, the tune long enough not to weary over many minutes.
struct Length {
    const char* path;
    double shortest;
    double longest;
};
// The first test requires one entry per file in the game's sound list by comparing the counts.
const Length lengths[] = {
    {AssetList::bombLaidSound, 0.05, 0.3},   {AssetList::blastSound, 0.4, 1.0},
    {AssetList::chainBlastSound, 0.6, 1.5},  {AssetList::powerUpGoodSound, 0.15, 0.6},
    {AssetList::powerUpBadSound, 0.15, 0.6}, {AssetList::combatantDownSound, 0.3, 1.2},
    {AssetList::gameWonSound, 0.5, 2.0},     {AssetList::noWinnerSound, 0.5, 2.0},
    {AssetList::suddenDeathSound, 0.5, 2.0}, {AssetList::wallFallSound, 0.2, 0.8},
    {AssetList::tuneSound, 10.0, 60.0},
};

const std::string runDir = FUSEFIGHT_RUN_DIR;

// The opening window is a tenth of a second of samples, capped at the file's length; at 22050 Hz
// that is 2205 samples. The peak must lie strictly between 0.5 and 0.95.
TEST(SoundFiles, EachIsHeardForTheLengthItsUseAsks)
{
    ASSERT_EQ(std::size(lengths), AssetList::everySound().size());
    for (const Length& expected : lengths) {
        SCOPED_TRACE(expected.path);
        const Wav wav = readWav(runDir + "/" + expected.path);
        ASSERT_FALSE(wav.samples.empty());
        EXPECT_EQ(wav.channels, 1);
        EXPECT_EQ(wav.bits, 16);
        EXPECT_GE(wav.rate, 22050);
        EXPECT_GE(wav.seconds(), expected.shortest);
        EXPECT_LE(wav.seconds(), expected.longest);
        // Audible: loud enough over its first tenth of a second...
        const std::size_t opening = std::min(wav.samples.size(), static_cast<std::size_t>(wav.rate / 10));
        EXPECT_GT(wav.rms(0, opening), 0.05);
        // ...and never at full scale, so that nothing clips.
        EXPECT_GT(wav.peak(), 0.5);
        EXPECT_LT(wav.peak(), 0.95);
    }
}

TEST(SoundFiles, EffectsEndInSilenceAndTheTuneJoinsItsStart)
{
    // The tune's last sample must be within 0.05 of its first, while each effect must end within
    // 0.01 of zero. At least three samples are required before either check.
    for (const std::string& path : AssetList::everySound()) {
        SCOPED_TRACE(path);
        const Wav wav = readWav(runDir + "/" + path);
        ASSERT_GT(wav.samples.size(), 2u);
        const double last = wav.samples.back();
        if (path == AssetList::tuneSound) {
            // Looped end to start: no jump where the end meets the start.
            EXPECT_LT(std::fabs(last - wav.samples.front()), 0.05);
        } else {
            // Faded out: stopping there makes no click.
            EXPECT_LT(std::fabs(last), 0.01);
        }
    }
}

class FreshSounds : public testing::Test {
protected:
    void SetUp() override
    {
        // This folder name holds only the process id, not the test name.
        scratch = fs::temp_directory_path() / ("fusefight-sounds-" + std::to_string(getpid()));
        fs::remove_all(scratch);
        fs::create_directories(scratch);
    }
    void TearDown() override { fs::remove_all(scratch); }

    // Works like the art generator's runner, but uses the program supplied as FUSEFIGHT_SFXGEN.
    static int runGenerator(const std::string& arguments)
    {
        return std::system(("\"" + std::string(FUSEFIGHT_SFXGEN) + "\" " + arguments + " > /dev/null 2>&1").c_str());
    }

    fs::path scratch;
};

// Two runs write into separate folders, and the sorted files of the first must equal the game's
// sound list. Each file must match the second run and the copy in the run directory byte for byte.
TEST_F(FreshSounds, TwoRunsWriteByteForByteTheSameFilesAsTheBuild)
{
    ASSERT_EQ(runGenerator("\"" + (scratch / "first").string() + "\""), 0);
    ASSERT_EQ(runGenerator("\"" + (scratch / "second").string() + "\""), 0);
    std::vector<std::string> written;
    for (const auto& entry : fs::recursive_directory_iterator(scratch / "first")) {
        if (entry.is_regular_file()) written.push_back(fs::relative(entry.path(), scratch / "first").string());
    }
    std::sort(written.begin(), written.end());
    std::vector<std::string> expected = AssetList::everySound();
    std::sort(expected.begin(), expected.end());
    ASSERT_EQ(written, expected);
    for (const std::string& file : written) {
        const std::vector<std::uint8_t> bytes = readBytes((scratch / "first" / file).string());
        EXPECT_EQ(bytes, readBytes((scratch / "second" / file).string())) << file << " differs between two runs";
        EXPECT_EQ(bytes, readBytes(runDir + "/" + file)) << file << " in the run directory is stale";
    }
}

// Calling with no argument must fail. Next a plain file is created and a folder beneath it is
// requested; that folder cannot be made, so the generator must fail again.
TEST_F(FreshSounds, RefusesAMissingOrUnwritableFolder)
{
    EXPECT_NE(runGenerator(""), 0);
    const fs::path blocked = scratch / "a-file";
    { std::ofstream(blocked.string()) << "x"; }
    EXPECT_NE(runGenerator("\"" + (blocked / "run").string() + "\""), 0);
}

}  // namespace
