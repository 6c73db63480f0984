#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace Tolva::LevelMaker {

/// Spreads every bit of the value over the whole result.
constexpr std::uint64_t Scramble(std::uint64_t value) {
    value = (value ^ (value >> 30)) * 0xBF58'476D'1CE4'E5B9;
    value = (value ^ (value >> 27)) * 0x94D0'49BB'1331'11EB;
    return value ^ (value >> 31);
}

/// Chance that a seed fixes on every compiler. The maker has its own, so that no change to the engine alters a level.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state(Scramble(seed)) {}

    std::uint64_t Next() { return Scramble(state += 0x9E37'79B9'7F4A'7C15); }
    /// From 0 up to, but not including, the limit.
    int Below(int limit) { return static_cast<int>(Next() % static_cast<std::uint64_t>(limit)); }
    /// Both ends included.
    int Between(int low, int high) { return low + Below(high - low + 1); }

    template <typename List>
    void Shuffle(List& list) {
        for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last) {
            std::iter_swap(std::begin(list) + last, std::begin(list) + Below(last + 1));
        }
    }

private:
    std::uint64_t state;
};

} // namespace Tolva::LevelMaker
