/*
 * Converts pool types to their names and back, using a table whose positions are the enum's
 * numeric values.
 */
#include "gameplay/levels/data/LevelProviderType.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace Tolva::Gameplay {
namespace {

// The order must match LevelProviderType: "Question" stands at position 3 because Question is 3. A
// new member needs its name at the same position.
constexpr std::array<std::string_view, 9> NAMES{"Tutorial",
                                                "Standard",
                                                "Random",
                                                "Question",
                                                "RandomQuestion",
                                                "SpecialCustom",
                                                "SpecialRandomCustom",
                                                "SpecialHorizontal",
                                                "SpecialRandomHorizontal"};

} // namespace

std::string_view Name(LevelProviderType type) {
    // at() throws std::out_of_range for a value outside the table.
    return NAMES.at(static_cast<size_t>(type));
}

LevelProviderType ParseLevelProviderType(std::string_view name) {
    const auto found = std::ranges::find(NAMES, name);
    if (found == NAMES.end()) {
        throw std::out_of_range("There is no pool of levels named " + std::string(name));
    }
    return static_cast<LevelProviderType>(found - NAMES.begin());
}

} // namespace Tolva::Gameplay
