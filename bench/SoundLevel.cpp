// SoundLevel.cpp -- how loud the game's mix is: a seeded match of four
// computer combatants played at the game's pace for a minute, its sound
// written by SDL's disk audio driver and measured: the mean level (RMS),
// the loudest sample and the samples at full scale, in dBFS.
//
//   fusefight_sound_level [SECONDS [EFFECTS% MUSIC%]]
//
// Runs in real time, since the disk driver takes the sound at the pace a
// sound card would.
#include <SDL.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "Arena.h"
#include "AssetFiles.h"
#include "Audio.h"
#include "Match.h"

namespace {

constexpr unsigned int matchSeed = 1;
constexpr double fullScale = 32768.0;

double decibels(double level) { return level > 0.0 ? 20.0 * std::log10(level / fullScale) : -INFINITY; }

// The 16-bit samples SDL's disk driver wrote, both channels alike.
std::vector<std::int16_t> samplesOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::int16_t> samples(bytes.size() / 2);
    for (std::size_t i = 0; i < samples.size(); i++) {
        samples[i] = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[2 * i]) |
                                               static_cast<std::uint8_t>(bytes[2 * i + 1]) << 8);
    }
    return samples;
}

}  // namespace

int main(int argc, char* argv[])
{
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 60;
    const int effects = argc > 3 ? std::atoi(argv[2]) : 100;
    const int music = argc > 3 ? std::atoi(argv[3]) : 100;
    const std::string output = (std::filesystem::temp_directory_path() / ("fusefight-sound-level-" + std::to_string(getpid()) + ".raw")).string();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    {
        Audio audio(AssetFiles({FUSEFIGHT_RUN_DIR}), std::cerr);
        if (!audio.hasDevice()) return 1;
        audio.setVolumes(effects, music);
        MatchSetup setup;
        setup.humans = 0;
        setup.ais = seatCount;
        Match match(setup, matchSeed);
        audio.startTune();
        // One turn every 20 ms of real time, as the game plays them; a game
        // over is followed at once by the next, as when a key skips the result.
        const auto turn = std::chrono::milliseconds(1000 / turnsPerSecond);
        auto next = std::chrono::steady_clock::now();
        for (int k = 0; k < seconds * turnsPerSecond; k++) {
            match.playTurn({});
            audio.playTurn(match.board().getEvents());
            if (match.isGameOver()) match.layOutNextGame();
            next += turn;
            std::this_thread::sleep_until(next);
        }
    }
    const std::vector<std::int16_t> samples = samplesOf(output);
    std::filesystem::remove(output);
    double sumOfSquares = 0.0;
    int loudest = 0;
    long clipped = 0;
    for (const std::int16_t sample : samples) {
        sumOfSquares += static_cast<double>(sample) * sample;
        loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
        clipped += sample >= 32767 || sample <= -32768 ? 1 : 0;
    }
    const double rms = samples.empty() ? 0.0 : std::sqrt(sumOfSquares / static_cast<double>(samples.size()));
    std::cout << "effects " << effects << " %, music " << music << " %, " << seconds << " s of a match of four "
              << "computer combatants (seed " << matchSeed << ")\n";
    std::cout << "mean level " << decibels(rms) << " dBFS RMS, loudest sample " << decibels(loudest)
              << " dBFS, samples at full scale " << clipped << " of " << samples.size() << "\n";
    return 0;
}
