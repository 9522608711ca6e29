// Voices.h -- the generator's instruments: oscillators with pitch glides,
// filtered noise, and the envelopes that shape them.
#ifndef FUSEFIGHT_SFXGEN_VOICES_H
#define FUSEFIGHT_SFXGEN_VOICES_H

#include <cstdint>

#include "Signal.h"

namespace sfxgen {

enum class Wave { sine, triangle, softSquare };

// Loudness over time: a linear rise over `attack` seconds, full for `hold`,
// then an exponential fall with time constant `decay`. Every sound also
// fades out over its last few milliseconds, so none ends on a click.
struct Envelope {
    double attack;
    double hold;
    double decay;
    double at(double t) const;
};

// A tone gliding from `fromHz` to `toHz` (evenly in pitch) over `seconds`.
Signal tone(Wave wave, double fromHz, double toHz, double seconds, const Envelope& envelope);
// A tone with a slow wobble of `depth` (fraction of pitch) at `rateHz`.
Signal wobblingTone(Wave wave, double fromHz, double toHz, double seconds, const Envelope& envelope,
                    double rateHz, double depth);
// White noise through a low-pass filter whose corner glides from `fromHz` to
// `toHz`. The same seed always gives the same noise.
Signal noise(double seconds, double fromHz, double toHz, const Envelope& envelope, std::uint32_t seed);

// The frequency of a note counted in semitones from A 440.
double noteHz(int semitonesFromA4);

}  // namespace sfxgen

#endif
