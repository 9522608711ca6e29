// Signal.cpp -- mixing and levelling whole sounds.
#include "Signal.h"

#include <algorithm>
#include <cmath>

namespace sfxgen {

// Length is rounded to the nearest sample and zero-filled: 0.16 s gives 3528 samples.
Signal::Signal(double seconds) : data(static_cast<std::size_t>(std::lround(seconds * sampleRate)), 0.0f) {}

std::size_t Signal::size() const { return data.size(); }
double Signal::seconds() const { return static_cast<double>(data.size()) / sampleRate; }
float& Signal::operator[](std::size_t i) { return data[i]; }
float Signal::operator[](std::size_t i) const { return data[i]; }
const std::vector<float>& Signal::samples() const { return data; }

void Signal::mix(const Signal& other, double at, double gain)
{
    // The start is rounded to a whole sample: 0.065 s gives 1433.25, which rounds to 1433.
    const std::size_t offset = static_cast<std::size_t>(std::lround(at * sampleRate));
    // Grows with silence to fit, so an empty, default-made signal can be built up piece by piece.
    if (data.size() < offset + other.size()) data.resize(offset + other.size(), 0.0f);
    for (std::size_t i = 0; i < other.size(); i++) data[offset + i] += static_cast<float>(other[i] * gain);
}

float Signal::peak() const
{
    float top = 0.0f;
    for (const float s : data) top = std::max(top, std::fabs(s));
    return top;
}

void Signal::normalise(float level)
{
    const float top = peak();
    // A silent or empty signal is left as it is, which avoids dividing by zero.
    if (top <= 0.0f) return;
    // The scale can exceed 1, so quiet sounds are raised as well as loud ones lowered.
    const float scale = level / top;
    for (float& s : data) s *= scale;
}

}  // namespace sfxgen
