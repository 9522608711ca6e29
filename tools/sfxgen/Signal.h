// Signal.h -- a mono sound as samples in -1..1 at the generator's one rate.
#ifndef FUSEFIGHT_SFXGEN_SIGNAL_H
#define FUSEFIGHT_SFXGEN_SIGNAL_H

#include <cstddef>
#include <vector>

namespace sfxgen {

// Every sound is made and written at this rate: plenty for short effects and
// a soft tune, and half the size of CD rate.
constexpr int sampleRate = 22050;

class Signal {
public:
    Signal() = default;
    explicit Signal(double seconds);

    std::size_t size() const;
    double seconds() const;
    float& operator[](std::size_t i);
    float operator[](std::size_t i) const;
    const std::vector<float>& samples() const;

    // Adds other, scaled by gain, starting `at` seconds in; grows to fit.
    void mix(const Signal& other, double at, double gain = 1.0);
    // The largest magnitude of any sample.
    float peak() const;
    // Scales the whole signal so that its peak is `level`.
    void normalise(float level);

private:
    std::vector<float> data;
};

}  // namespace sfxgen

#endif
