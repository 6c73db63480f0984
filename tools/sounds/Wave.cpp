/*
 * Turns a track into the bytes of a WAV file in memory, header first and then left and right
 * samples in turn, and writes them in one go. The file is opened only after every sample has
 * passed its check, so a track that would clip leaves an existing file untouched.
 */
#include "sounds/Wave.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace Tolva::SoundMaker {
namespace {

constexpr std::uint16_t CHANNELS = 2;
constexpr std::uint16_t BYTES_PER_FRAME = CHANNELS * sizeof(std::int16_t);

/// Lowest byte first.
template <typename Unsigned>
void Append(std::string& bytes, Unsigned value) {
    for (std::size_t i = 0; i < sizeof(value); ++i) {
        // The cast keeps the lowest eight bits: 44100, or 0xAC44, becomes 44 and then AC.
        bytes.push_back(static_cast<char>(value >> (8 * i)));
    }
}

std::string Header(std::uint32_t dataSize) {
    std::string bytes = "RIFF";
    // The 36 is 4 bytes for WAVE, 24 for the format chunk and 8 for the data chunk's name and
    // size.
    Append<std::uint32_t>(bytes, 36 + dataSize); // All that follows.
    bytes += "WAVEfmt ";
    Append<std::uint32_t>(bytes, 16); // The size of the format.
    Append<std::uint16_t>(bytes, 1);  // Uncompressed.
    Append<std::uint16_t>(bytes, CHANNELS);
    Append<std::uint32_t>(bytes, SAMPLE_RATE);
    Append<std::uint32_t>(bytes, SAMPLE_RATE * BYTES_PER_FRAME);
    Append<std::uint16_t>(bytes, BYTES_PER_FRAME);
    Append<std::uint16_t>(bytes, 16); // Bits in a sample.
    bytes += "data";
    Append<std::uint32_t>(bytes, dataSize);
    return bytes;
}

} // namespace

void WriteWave(const Track& track, const std::filesystem::path& file) {
    std::string bytes = Header(static_cast<std::uint32_t>(track.left.size() * BYTES_PER_FRAME));
    for (std::size_t i = 0; i < track.left.size(); ++i) {
        for (const float sample : {track.left[i], track.right[i]}) {
            // NaN needs its own test, because comparing it with 1 is false.
            if (std::isnan(sample) || std::abs(sample) > 1.0f) {
                throw std::runtime_error(fmt::format("{} would clip", file.string()));
            }
            // Negative samples keep their two's complement bits: -1 becomes -32767, stored as
            // 0x8001.
            Append(bytes, static_cast<std::uint16_t>(std::lround(sample * 32767.0f)));
        }
    }
    // Without the flush, a failure to write out buffered bytes could go unnoticed here.
    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush)) {
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
    }
}

} // namespace Tolva::SoundMaker
