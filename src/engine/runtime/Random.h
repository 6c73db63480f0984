#pragma once

#include <cstdint>

namespace Tolva::Engine {

/// A small generator that gives the same numbers for the same seed with every compiler. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    std::uint64_t Next();
    /// From `min` up to but not including `max`. Throws std::invalid_argument when that is no number at all.
    int Range(int min, int max);
    float Range(float min, float max);
    bool Chance(float probability) { return Range(0.0f, 1.0f) < probability; }

private:
    std::uint64_t state;
};

/// Where chance comes from: the machine's entropy in the game, `--seed` under the driver.
class SeedSource {
public:
    explicit SeedSource(std::uint64_t seed) : seeds(seed) {}

    static std::uint64_t Entropy();

    Random NewRandom() { return Random(seeds.Next()); }

private:
    Random seeds;
};

} // namespace Tolva::Engine
