// AudioTest.cpp -- the game's sound through SDL's real drivers: the disk
// driver's output file holds what was played, the dummy driver plays nothing
// and says so, and a missing or broken sound is one warning and one silence.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "AssetList.h"
#include "Audio.h"
#include "GUI.h"
#include "GuiFixture.h"
#include "Settings.h"

namespace {

namespace fs = std::filesystem;

// A turn with one event, a bomb going off by its fuse. Playing it starts the blast sound that the
// tests listen for and that the broken-sound test spoils.
const std::vector<Event> blastTurn = {Event::bombExploded(3, 3, 1, Event::Cause::fuse)};

// Counts newline characters, so two warnings that each end in a newline count 2. A last line
// without a newline is not counted.
int lineCount(const std::string& text)
{
    int lines = 0;
    for (const char c : text) lines += c == '\n';
    return lines;
}

// The loudest sample SDL's disk driver wrote: the mixer plays 16-bit samples.
int loudestSample(const std::string& path)
{
    // A missing file reads as no bytes, so the result is 0.
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int loudest = 0;
    // `i + 1 < size` skips an odd trailing byte. Each sample is little-endian: the low byte comes
    // first.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        // Each char is cast to uint8_t first so the low byte is not sign-extended. For example,
        // the bytes 0x18, 0xFC make 0xFC18, which the int16 cast reads as -1000.
        const auto sample = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[i]) |
                                                      static_cast<std::uint8_t>(bytes[i + 1]) << 8);
        // Taking abs in int lets -32768 become 32768 without overflow.
        loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
    }
    return loudest;
}

}  // namespace

// Each test gets its own copy of every sound and an SDL audio set-up pointing at the disk driver,
// whose output the tests read back.
class AudioTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        fs::create_directories(fs::path(runDir) / AssetList::soundFolder);
        for (const std::string& sound : AssetList::everySound()) {
            // Tests then delete or spoil only their copies in runDir, never the originals.
            fs::copy_file(fs::path(FUSEFIGHT_RUN_DIR) / sound, fs::path(runDir) / sound);
        }
        output = (fs::path(runDir) / "played.raw").string();
        // Set before any Audio is made, since the driver is chosen when the device opens.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    }
    void TearDown() override
    {
        // Unset so the disk driver, or the dummy one set in one test, does not reach later tests.
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        GuiTest::TearDown();
    }

    // Lets the disk driver write a quarter of a second of what plays.
    static void letPlay() { SDL_Delay(250); }

    std::string output;
    // Collects what Audio reports; the tests count its lines.
    std::ostringstream said;
};

TEST_F(AudioTest, ABlastIsWrittenByTheDiskDriverAndMutingSilencesIt)
{
    {
        // Each Audio lives in its own block, so it is gone before output is read.
        Audio audio(AssetFiles({runDir}), said);
        ASSERT_TRUE(audio.hasDevice()) << said.str();
        audio.setMuted(true);
        audio.playTurn(blastTurn);
        letPlay();
    }
    EXPECT_EQ(loudestSample(output), 0) << "a muted game is heard";
    EXPECT_EQ(said.str(), "");
    {
        Audio audio(AssetFiles({runDir}), said);
        audio.setMuted(true);
        // Muting and then unmuting must bring the sound back.
        audio.setMuted(false);
        audio.playTurn(blastTurn);
        letPlay();
    }
    EXPECT_GT(loudestSample(output), 1000) << "the blast is not heard";
}

TEST_F(AudioTest, TheTuneLoopsQuietlyAndHoldsWhilePaused)
{
    {
        Audio audio(AssetFiles({runDir}), said);
        audio.startTune();
        // Paused at once, so the quarter second that plays must hold nothing but zeros.
        audio.setPaused(true);
        letPlay();
    }
    EXPECT_EQ(loudestSample(output), 0) << "the tune plays on during a pause";
    {
        Audio audio(AssetFiles({runDir}), said);
        audio.startTune();
        letPlay();
    }
    const int tune = loudestSample(output);
    EXPECT_GT(tune, 0);
    // Under half of full scale: room for the effects over it.
    EXPECT_LT(tune, 32767 / 2);
}

TEST_F(AudioTest, AMissingAndABrokenSoundEachWarnOnceAndStaySilent)
{
    removeArt(AssetList::wallFallSound);
    // Leaves a file that starts like a WAV header but holds no sound.
    std::ofstream(fs::path(runDir) / AssetList::blastSound, std::ios::trunc) << "RIFF, but nothing more";
    Audio audio(AssetFiles({runDir}), said);
    ASSERT_TRUE(audio.hasDevice());
    EXPECT_FALSE(audio.hasSound(SoundCue::Effect::wallFall));
    EXPECT_FALSE(audio.hasSound(SoundCue::Effect::blast));
    // One bad file does not stop the others from loading.
    EXPECT_TRUE(audio.hasSound(SoundCue::Effect::chainBlast));
    EXPECT_TRUE(audio.hasTune());
    EXPECT_EQ(lineCount(said.str()), 2) << said.str();
    EXPECT_NE(said.str().find(AssetList::wallFallSound), std::string::npos) << said.str();
    EXPECT_NE(said.str().find(AssetList::blastSound), std::string::npos) << said.str();
    // Playing them is no fault; the game goes on in silence for them.
    audio.playTurn({Event::wallFell(1, 1)});
    audio.playTurn(blastTurn);
    letPlay();
    // Playing an absent sound adds no further warning.
    EXPECT_EQ(lineCount(said.str()), 2);
}

TEST_F(AudioTest, TheDummyDriverMeansSilenceSaidOnce)
{
    // Overrides SetUp's disk driver before the Audio is constructed.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio audio(AssetFiles({runDir}), said);
    EXPECT_FALSE(audio.hasDevice());
    audio.startTune();
    audio.playTurn(blastTurn);
    audio.setMuted(true);
    audio.setMuted(false);
    // One line in all, given at construction; the later calls add nothing.
    EXPECT_EQ(lineCount(said.str()), 1) << said.str();
    EXPECT_NE(said.str().find("silently"), std::string::npos) << said.str();
}

TEST_F(AudioTest, TheVolumesOfTheSettingsReachTheMixer)
{
    GUI gui;
    Audio audio(AssetFiles({runDir}), said);
    ASSERT_TRUE(audio.hasDevice()) << said.str();
    gui.hearOn(audio);
    // Called with -1, these only query. The tune's full volume may already be below
    // MIX_MAX_VOLUME.
    const int fullTune = Mix_VolumeMusic(-1);
    EXPECT_EQ(Mix_Volume(-1, -1), MIX_MAX_VOLUME);
    Settings settings;
    settings.effectsVolume = 50;
    settings.musicVolume = 30;
    gui.changeSettings(settings);
    // 50 percent of MIX_MAX_VOLUME, which is 128 in SDL_mixer, is 64.
    EXPECT_EQ(Mix_Volume(-1, -1), MIX_MAX_VOLUME / 2);
    // Rounded to nearest. For a full tune of 48: (1440 + 50) / 100 = 14.
    EXPECT_EQ(Mix_VolumeMusic(-1), (fullTune * 30 + 50) / 100);
    settings.effectsVolume = 0;
    settings.muted = true;
    gui.changeSettings(settings);
    EXPECT_EQ(Mix_Volume(-1, -1), 0);
    EXPECT_TRUE(audio.isMuted());
    EXPECT_TRUE(gui.isMuted());
}

TEST_F(AudioTest, HalfTheEffectsVolumeIsHeardAtHalfTheLevel)
{
    int loudest[2] = {};
    const int volumes[2] = {100, 50};
    for (int k = 0; k < 2; k++) {
        {
            Audio audio(AssetFiles({runDir}), said);
            // The music is at 0, so only the effect reaches the file.
            audio.setVolumes(volumes[k], 0);
            audio.playTurn(blastTurn);
            letPlay();
        }
        loudest[k] = loudestSample(output);
    }
    ASSERT_GT(loudest[0], 1000);
    // The ratio must lie between 0.45 and 0.55.
    EXPECT_NEAR(static_cast<double>(loudest[1]) / loudest[0], 0.5, 0.05);
}
