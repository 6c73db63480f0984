/*
 * Gives each entry of the preferences store one compile-time name, so that the code that writes a
 * value and the code that reads it back share the same text. The keys in the second group follow a
 * prefix, so their bare texts need not be the full stored keys. If a text changed, the old value
 * would stay behind unread and the player would get the default.
 */
#pragma once

/// The keys of the preferences store. Players' devices hold them, so their texts never change.
namespace Tolva::Core::PreferenceKeys {

// Behind the properties of IPreferences.
inline constexpr const char* CLEAN_INSTALL_APP_VERSION_KEY = "app_clean_install_app_version";
inline constexpr const char* CLEAN_INSTALL_APP_DATE_KEY = "app_clean_install_app_date";
inline constexpr const char* GAME_SESSION_COUNT_KEY = "game_session_count";
// The ending "_key" is part of the stored text here and in the next two, while other texts lack
// it, so a text cannot be derived from its constant's name.
inline constexpr const char* SOUND_ENABLED_KEY = "sound_enabled_key";
inline constexpr const char* VIBRO_ENABLED_KEY = "vibro_enabled_key";
inline constexpr const char* MUSIC_ENABLED_KEY = "music_enabled_key";
inline constexpr const char* GAME_TOTAL_LEVEL_INDEX_KEY = "game_total_level_index";
// A missing entry differs from a stored 0: the count reads as empty until a stock is first saved.
inline constexpr const char* GAME_UNDO_LEFT_COUNT_KEY = "game_undo_left_count";
inline constexpr const char* GAME_EXTRA_ITEMS_COUNT_KEY = "game_extra_items_count";
inline constexpr const char* TERMS_ACCEPTED_KEY = "att_terms_accepted";
inline constexpr const char* CONSENT_STATUS_KEY = "att_consent_status";
inline constexpr const char* PENDING_PUSHES_JSON_KEY = "pending_pushes_json";
inline constexpr const char* SESSIONS_COUNT_FROM_FIRST_PUSH_PERMISSION_REQUEST_KEY =
    "sessions_count_from_first_push_permission_request";
inline constexpr const char* INVENTORY_JSON_KEY = "inventory_json";
inline constexpr const char* UNLOCK_ITEM_PROGRESS_JSON_KEY = "unlock_item_progress_json_key";
inline constexpr const char* IS_USER_RATED_APP_KEY = "is_user_rated_app";
inline constexpr const char* RATE_US_SHOWED_LEVELS_JSON_KEY = "rate_us_showed_levels_json";
inline constexpr const char* SHOW_SHOP_POPUP_REMINDER_SHOW_COUNT = "show_shop_popup_reminder_show_count";
inline constexpr const char* SHOP_POPUP_REMINDER_LAST_SHOWED_LEVEL_INDEX =
    "shop_popup_reminder_last_showed_level_index";
inline constexpr const char* GAME_SPECIAL_TOTAL_LEVEL_INDEX_KEY = "game_special_total_level_index";
inline constexpr const char* SPECIAL_ENTER_POPUP_LAST_SHOWED_LEVEL_INDEX_KEY =
    "special_enter_popup_last_showed_level_index";
inline constexpr const char* GAME_IS_CURRENT_SPECIAL_LEVEL_COMPLETED_KEY =
    "game_special_is_current_special_level_completed";
inline constexpr const char* GAME_IS_SPECIAL_LEVEL_IN_PROGRESS_KEY = "game_special_is_special_level_in_progress";
inline constexpr const char* EVERY_LEVEL_SPECIAL_KEY = "debug_every_level_special";
// One text holds the counts of all game types, so a malformed text makes the whole read throw.
inline constexpr const char* TOTAL_COMPLETED_LEVELS_COUNT_KEY = "total_completed_levels_count";
inline constexpr const char* SELECTED_GAMEPLAY_SETTINGS_INDEX_KEY = "selected_gameplay_settings_index";

// Written by their own services, after a prefix of the game type or the level provider.
inline constexpr const char* GAME_SAVED_STATE_KEY = "game_saved_state";
// Differs from the next key only in its plural ending, yet is a separate entry. With the prefix
// "special_" it would become "special_game_random_level_indexes", while an empty prefix leaves it
// unchanged.
inline constexpr const char* GAME_RANDOM_LEVEL_INDEXES_KEY = "game_random_level_indexes";
inline constexpr const char* GAME_RANDOM_LEVEL_INDEX_KEY = "game_random_level_index";
inline constexpr const char* GAME_RANDOM_LEVEL_PREVIOUS_INDEX_KEY = "game_random_level_previous_index";

// Testers' switches.
inline constexpr const char* DEBUG_FIREBASE_ON_KEY = "firebase_debug";
inline constexpr const char* DEBUG_UPDATE_REMOTE_CONFIG_ONCE_PER_DAY_KEY = "debug_update_remote_config_once_per_day";

} // namespace Tolva::Core::PreferenceKeys
