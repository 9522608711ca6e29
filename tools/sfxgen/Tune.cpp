// Tune.cpp -- eight bars over four chords: a plucked melody, a round bass, a
// soft pulse and a light tick, kept simple to stay pleasant over many minutes.
#include "Tune.h"

#include "Voices.h"

namespace sfxgen {

namespace {

constexpr double beatSeconds = 0.6;  // 100 beats a minute
constexpr int beatsPerBar = 4;
constexpr int bars = 8;
constexpr int rest = 1000;
constexpr float tunePeak = 0.89f;

struct Note {
    int semitones;  // from A 440, or `rest`
    double beats;
};

// One bar's chord: its bass note and the three tones of the pulse.
struct Chord {
    int bass;
    int tones[3];
};

// C, A minor, F, G, twice.
const Chord chords[bars / 2] = {{-21, {3, 7, 10}}, {-24, {0, 3, 7}}, {-28, {-4, 0, 3}}, {-26, {-2, 2, 5}}};

const Note melody[] = {
    // First half: a question.
    {3, 1}, {7, 1}, {10, 1.5}, {7, 0.5},
    {0, 1}, {3, 1}, {7, 2},
    {3, 1}, {0, 1}, {3, 1}, {5, 1},
    {5, 1.5}, {2, 0.5}, {-2, 2},
    // Second half: the answer, leading back to the start.
    {7, 1}, {10, 1}, {12, 1}, {10, 1},
    {7, 1}, {3, 1}, {0, 2},
    {0, 1}, {3, 1}, {8, 1}, {7, 1},
    {5, 2}, {2, 1}, {rest, 1},
};

// Mixes `part` into the loop at `at` seconds; whatever rings past the end
// comes in again at the start, so the loop has no seam.
void mixLooped(Signal& loop, const Signal& part, double at, double gain)
{
    const std::size_t start = static_cast<std::size_t>(at * sampleRate + 0.5);
    for (std::size_t i = 0; i < part.size(); i++) {
        loop[(start + i) % loop.size()] += static_cast<float>(part[i] * gain);
    }
}

void addMelody(Signal& loop)
{
    double beat = 0;
    for (const Note& note : melody) {
        if (note.semitones != rest) {
            const double hz = noteHz(note.semitones);
            const double seconds = note.beats * beatSeconds + 0.3;
            mixLooped(loop, tone(Wave::triangle, hz, hz, seconds, Envelope{0.01, 0.05, 0.22}), beat * beatSeconds, 0.5);
        }
        beat += note.beats;
    }
}

void addAccompaniment(Signal& loop)
{
    for (int bar = 0; bar < bars; bar++) {
        const Chord& chord = chords[bar % (bars / 2)];
        const double barStart = bar * beatsPerBar * beatSeconds;
        const double bassHz = noteHz(chord.bass);
        for (int beat = 0; beat < beatsPerBar; beat += 2) {
            mixLooped(loop, tone(Wave::sine, bassHz, bassHz, 1.1, Envelope{0.01, 0.1, 0.3}),
                      barStart + beat * beatSeconds, 0.55);
        }
        // A soft pulse of the chord's tones on the off-beats, an octave down.
        for (int eighth = 1; eighth < 2 * beatsPerBar; eighth += 2) {
            const double hz = noteHz(chord.tones[(eighth / 2) % 3] - 12);
            mixLooped(loop, tone(Wave::sine, hz, hz, 0.35, Envelope{0.01, 0.0, 0.08}),
                      barStart + eighth * beatSeconds / 2, 0.18);
            mixLooped(loop, noise(0.05, 9000, 6000, Envelope{0.001, 0.0, 0.012}, 71u + static_cast<unsigned>(eighth)),
                      barStart + eighth * beatSeconds / 2, 0.12);
        }
    }
}

}  // namespace

Signal makeTune()
{
    Signal loop(bars * beatsPerBar * beatSeconds);
    addAccompaniment(loop);
    addMelody(loop);
    loop.normalise(tunePeak);
    return loop;
}

}  // namespace sfxgen
