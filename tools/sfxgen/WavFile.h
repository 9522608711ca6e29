// WavFile.h -- writing a signal as a 16-bit mono PCM WAV file.
#ifndef FUSEFIGHT_SFXGEN_WAVFILE_H
#define FUSEFIGHT_SFXGEN_WAVFILE_H

#include <cstdint>
#include <string>
#include <vector>

#include "Signal.h"

namespace sfxgen {

// The whole file, header and samples, as bytes.
std::vector<std::uint8_t> encodeWav(const Signal& signal);
// Writes the file, making its folder first; false on any failure.
bool writeWav(const Signal& signal, const std::string& path);

}  // namespace sfxgen

#endif
