#pragma once

#include <string_view>

/// Where in the game an ad is asked for, as analytics and the mediation service name it.
namespace Tolva::Ads::AdPlacements {

inline constexpr std::string_view RESTART_LEVEL_PLACEMENT = "restart_use";
inline constexpr std::string_view CONTINUE_LEVEL_PLACEMENT = "level_finish";
inline constexpr std::string_view ADD_UNDO_STEPS_PLACEMENT = "undo_add";
inline constexpr std::string_view ADD_ITEM_STEPS_PLACEMENT = "extra_stand_add";
inline constexpr std::string_view FREE_COINS_PLACEMENT = "free_coins";
inline constexpr std::string_view LEVEL_EXIT_PLACEMENT = "level_exit";
inline constexpr std::string_view SHOP_CONTENT_TAP_PLACEMENT = "shop_content_tap";
inline constexpr std::string_view GAMEPLAY_BOTTOM_PLACEMENT = "gameplay_bottom";
inline constexpr std::string_view EXTRA_COINS_TAP_PLACEMENT = "extra_coins_tap";

} // namespace Tolva::Ads::AdPlacements
