#pragma once

#include <stdexcept>
#include <string_view>

namespace Tolva::Gameplay {

/// The two progressions: the main run of levels, and the optional special levels beside it.
enum class GameType { Default = 0, Special = 1 };

/// The member's own name, as logs and the stored statistics spell it.
constexpr std::string_view Name(GameType gameType) {
    switch (gameType) {
    case GameType::Default:
        return "Default";
    case GameType::Special:
        return "Special";
    }
    throw std::out_of_range("gameType");
}

namespace GameTypeExtensions {

/// The progression as analytics events name it.
constexpr std::string_view AnalyticsString(GameType gameType) {
    switch (gameType) {
    case GameType::Default:
        return "main";
    case GameType::Special:
        return "special";
    }
    throw std::out_of_range("gameType");
}

} // namespace GameTypeExtensions
} // namespace Tolva::Gameplay
