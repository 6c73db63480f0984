/*
 * Steps a 64-bit state and mixes it into a number, from which both ranges are derived.
 */
#include "engine/runtime/Random.h"

#include <random>
#include <stdexcept>

namespace Tolva::Engine {

std::uint64_t Random::Next() {
    // SplitMix64.
    std::uint64_t bits = state += 0x9E3779B97F4A7C15U;
    bits = (bits ^ (bits >> 30U)) * 0xBF58476D1CE4E5B9U;
    bits = (bits ^ (bits >> 27U)) * 0x94D049BB133111EBU;
    return bits ^ (bits >> 31U);
}

int Random::Range(int min, int max) {
    if (max <= min) {
        throw std::invalid_argument("an empty range has no random number");
    }
    // Widened first, because the distance between two ints can overflow an int: from -2147483648
    // to 2147483647 it is 4294967295.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float Random::Range(float min, float max) {
    // Keeps the top 24 bits, which a float holds exactly, so the factor is at least 0 and below 1.
    return min + (max - min) * static_cast<float>(Next() >> 40U) * 0x1p-24f;
}

std::uint64_t SeedSource::Entropy() {
    std::random_device device;
    return (std::uint64_t{device()} << 32U) | device();
}

} // namespace Tolva::Engine
