#pragma once

#include <string_view>

namespace Tolva::Gameplay {

/// The pools of levels. Each random one is the twin of the pool before it, and has no text of its own.
enum class LevelProviderType {
    Tutorial = 0,
    Standard = 1,
    Random = 2,
    Question = 3,
    RandomQuestion = 4,
    SpecialCustom = 5,
    SpecialRandomCustom = 6,
    SpecialHorizontal = 7,
    SpecialRandomHorizontal = 8,
};

/// The member's own name, as configs, messages and stored keys spell it.
std::string_view Name(LevelProviderType type);
/// Throws std::out_of_range for a text that names no pool.
LevelProviderType ParseLevelProviderType(std::string_view name);

} // namespace Tolva::Gameplay
