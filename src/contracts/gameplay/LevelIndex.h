#pragma once

#include <string>

namespace Tolva::Gameplay {

/// A level as it is reported to the player and to analytics.
struct LevelIndex {
    std::string id;   ///< Such as "default_12". Empty before the first level is loaded.
    int position = 0; ///< 1-based, within its progression.

    bool operator==(const LevelIndex&) const = default;
};

} // namespace Tolva::Gameplay
