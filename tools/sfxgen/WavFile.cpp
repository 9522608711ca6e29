// WavFile.cpp -- the RIFF layout of a plain PCM file, written byte by byte so
// the result is the same on every machine.
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace sfxgen {

namespace {

// The fmt chunk's fields: format tag 1 is uncompressed PCM, and one channel of 16-bit samples
// makes each frame 2 bytes. The 44-byte header is 12 bytes of RIFF and WAVE, 8 of the fmt chunk's
// tag and size, its 16 bytes, and 8 of the data chunk's tag and size.
constexpr std::uint16_t pcmFormat = 1;
constexpr std::uint16_t channels = 1;
constexpr std::uint16_t bitsPerSample = 16;
constexpr std::uint32_t fmtChunkSize = 16;
constexpr std::uint32_t headerSize = 44;

// Low byte first whatever the host's byte order: 0x1234 is written as 0x34 then 0x12.
void put16(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    out.push_back(static_cast<std::uint8_t>(value & 0xff));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xff));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    put16(out, value & 0xffff);
    put16(out, value >> 16);
}

// Copies exactly four characters and no terminator, so every tag must be four characters long.
void putTag(std::vector<std::uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

// Clamping before scaling makes loud samples saturate instead of wrapping round; 1.0 gives 32767
// and -1.0 gives -32767.
std::int16_t toPcm(float sample)
{
    const double clamped = std::clamp(static_cast<double>(sample), -1.0, 1.0);
    return static_cast<std::int16_t>(std::lround(clamped * 32767.0));
}

}  // namespace

std::vector<std::uint8_t> encodeWav(const Signal& signal)
{
    const std::uint32_t blockAlign = channels * bitsPerSample / 8;
    const auto dataSize = static_cast<std::uint32_t>(signal.size() * blockAlign);
    std::vector<std::uint8_t> out;
    out.reserve(headerSize + dataSize);
    putTag(out, "RIFF");
    // The RIFF size counts everything after its own 8 bytes: 1000 samples give 2000 data bytes and
    // a size of 2036.
    put32(out, headerSize - 8 + dataSize);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, fmtChunkSize);
    put16(out, pcmFormat);
    put16(out, channels);
    put32(out, sampleRate);
    put32(out, sampleRate * blockAlign);
    put16(out, blockAlign);
    put16(out, bitsPerSample);
    putTag(out, "data");
    put32(out, dataSize);
    // The cast keeps the two's-complement bit pattern, so put16 writes the signed sample's two
    // bytes.
    for (const float sample : signal.samples()) put16(out, static_cast<std::uint16_t>(toPcm(sample)));
    return out;
}

bool writeWav(const Signal& signal, const std::string& path)
{
    std::error_code error;
    const std::filesystem::path file(path);
    // The error_code form does not throw, and a folder that already exists is not an error.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    if (error) return false;
    const std::vector<std::uint8_t> bytes = encodeWav(signal);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace sfxgen
