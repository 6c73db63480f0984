#pragma once

/// Values that several folders must agree on.
namespace Tolva::Core::Constants {

// The skins that every player owns.
inline constexpr const char* DEFAULT_SKIN_RINGS_ID = "default_rings";
inline constexpr const char* DEFAULT_SKIN_STICK_ID = "default_stick";
inline constexpr const char* DEFAULT_SKIN_BACKGROUND_ID = "background_12";

// An item's id after one of these is the address of its skin or its icon.
inline constexpr const char* SKINS_ADDRESS_PREFIX = "skins/";
inline constexpr const char* ICONS_ADDRESS_PREFIX = "icons/";

// Prefixes of the stored keys of each level provider and each game type.
inline constexpr const char* LEVEL_PROVIDER_DEFAULT_PREFIX = "default_";
inline constexpr const char* LEVEL_PROVIDER_QUESTION_PREFIX = "question_";
inline constexpr const char* LEVEL_PROVIDER_SPECIAL_CUSTOM_PREFIX = "special_custom_";
inline constexpr const char* LEVEL_PROVIDER_SPECIAL_HORIZONTAL_PREFIX = "special_horizontal_";
inline constexpr const char* DEFAULT_GAME_TYPE_PREFIX = "";
inline constexpr const char* SPECIAL_GAME_TYPE_PREFIX = "special_";

// What a new player starts with.
inline constexpr int INITIAL_UNDO_STEPS = 10;
inline constexpr int INITIAL_EXTRA_ITEMS_COUNT = 2;
inline constexpr int INITIAL_VIBRO_ENABLED_VALUE = 0;

inline constexpr const char* GOLD_CURRENCY_CODE = "currency_gold";
inline constexpr const char* INSTALL_DATE_NOT_FOUND_MESSAGE = "old_version";

} // namespace Tolva::Core::Constants
