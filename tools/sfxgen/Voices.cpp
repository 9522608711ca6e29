// Voices.cpp -- oscillators, noise and envelopes.
#include "Voices.h"

#include <algorithm>
#include <cmath>

namespace sfxgen {

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double fadeOutSeconds = 0.004;

double waveAt(Wave wave, double phase)
{
    const double s = std::sin(2 * pi * phase);
    switch (wave) {
    case Wave::sine:
        return s;
    case Wave::triangle:
        return 2 / pi * std::asin(s);
    case Wave::softSquare:
        // A square with its corners rounded: bright but not harsh.
        return std::tanh(4 * s) / std::tanh(4.0);
    }
    return s;
}

// Pitch at time t of a glide, even in pitch rather than in hertz.
double glideHz(double fromHz, double toHz, double t, double seconds)
{
    return fromHz * std::pow(toHz / fromHz, t / seconds);
}

double fadeOut(double t, double seconds) { return std::clamp((seconds - t) / fadeOutSeconds, 0.0, 1.0); }

// A small, fixed generator of noise: the same seed, the same hiss everywhere.
class NoiseSource {
public:
    explicit NoiseSource(std::uint32_t seed) : state(seed == 0 ? 0x9e3779b9u : seed) {}
    double next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<double>(state) / 2147483647.5 - 1.0;
    }

private:
    std::uint32_t state;
};

}  // namespace

double Envelope::at(double t) const
{
    if (t < attack) return t / attack;
    if (t < attack + hold) return 1.0;
    return std::exp(-(t - attack - hold) / decay);
}

Signal tone(Wave wave, double fromHz, double toHz, double seconds, const Envelope& envelope)
{
    return wobblingTone(wave, fromHz, toHz, seconds, envelope, 0.0, 0.0);
}

Signal wobblingTone(Wave wave, double fromHz, double toHz, double seconds, const Envelope& envelope,
                    double rateHz, double depth)
{
    Signal out(seconds);
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); i++) {
        const double t = static_cast<double>(i) / sampleRate;
        const double hz = glideHz(fromHz, toHz, t, seconds) * (1 + depth * std::sin(2 * pi * rateHz * t));
        out[i] = static_cast<float>(waveAt(wave, phase) * envelope.at(t) * fadeOut(t, seconds));
        phase += hz / sampleRate;
        phase -= std::floor(phase);
    }
    return out;
}

Signal noise(double seconds, double fromHz, double toHz, const Envelope& envelope, std::uint32_t seed)
{
    Signal out(seconds);
    NoiseSource source(seed);
    double low = 0.0;
    for (std::size_t i = 0; i < out.size(); i++) {
        const double t = static_cast<double>(i) / sampleRate;
        // One-pole low-pass: the corner frequency sets how much of each new
        // sample gets through.
        const double corner = glideHz(fromHz, toHz, t, seconds);
        const double share = 1.0 - std::exp(-2 * pi * corner / sampleRate);
        low += share * (source.next() - low);
        out[i] = static_cast<float>(low * envelope.at(t) * fadeOut(t, seconds));
    }
    return out;
}

double noteHz(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

}  // namespace sfxgen
