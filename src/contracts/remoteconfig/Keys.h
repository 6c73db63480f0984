/*
 * Gives each tunable a typed constant, so that a caller settles the name and the type at once. The
 * plain keys select an overload of IRemoteConfigValues::Item by their type, while the
 * RemoteConfigKey ones carry their own JSON reader and go through GetValue, which may yield
 * nothing. The plain keys are defined here; the others are only declared, and Keys.cpp supplies
 * their readers.
 */
#pragma once

#include "contracts/core/StorageConfig.h"
#include "contracts/device/NotificationsConfig.h"
#include "contracts/economy/ShopData.h"
#include "contracts/remoteconfig/RemoteConfigKey.h"
#include "contracts/remoteconfig/SpecialModeConfig.h"

#include <vector>

/// Every remote tunable. The default of each is in assets/Config/default_config.android.json.
namespace Tolva::RemoteConfig::Keys {

inline constexpr RemoteConfigKeyInt UndoSteps{"undo_steps"};
inline constexpr RemoteConfigKeyInt UndoInitialCount{"undo_initial_count"};
inline constexpr RemoteConfigKeyInt InterstitialRestartCooldown{"interstitial_restart_cooldown"};
inline constexpr RemoteConfigKeyInt InterstitialContinueCooldown{"interstitial_continue_cooldown"};
inline constexpr RemoteConfigKeyInt InterstitialAfterRewardCooldown{"interstitial_after_rewarded_cooldown"};
inline constexpr RemoteConfigKeyInt InterstitialStartShowingLevel{"start_showing_interstitial_level"};
inline constexpr RemoteConfigKeyBool IsShowInterstitialAfterFailedReward{
    "is_show_interstitial_after_failed_rewarded_enabled"};
inline constexpr RemoteConfigKeyInt AttemptLoadRewardedTimeLimit{"attempt_load_rewarded_time_limit"};
inline constexpr RemoteConfigKeyBool IsQuestionsModeEnabled{"QuestionsMode"};
inline constexpr RemoteConfigKeyInt QuestionModeStartShowing{"QuestionsMode_firstLevel"};
inline constexpr RemoteConfigKeyInt QuestionsModeFrequency{"QuestionsMode_frequency"};
inline constexpr RemoteConfigKeyBool IsInterstitialFromBackgroundEnabled{"inter_SoftLaunch"};
// Constant-initialised in Keys.cpp, like the other extern keys, so even the constructor of another
// static object can read it.
extern const RemoteConfigKey<Device::NotificationsConfig> NotificationConfig;
extern const RemoteConfigKey<Core::StorageConfig> StorageConfig;
// Typed by its element, unlike a RemoteConfigKeyList: GetValue yields ints or nothing, where Item
// would yield raw JSON values.
extern const RemoteConfigKey<std::vector<int>> LevelsToShowRateUs;
inline constexpr RemoteConfigKeyString LevelConfigId{"level_config_id"};
extern const RemoteConfigKey<Economy::ShopData> ShopData;
// Inside Keys the key hides the record of the same name, so the type is written out in full.
extern const RemoteConfigKey<Tolva::RemoteConfig::SpecialModeConfig> SpecialModeConfig;
inline constexpr RemoteConfigKeyInt ExtraRewardMultiplier{"extra_reward_multiplier"};
inline constexpr RemoteConfigKeyInt StartShowingExtraRewardLevel{"start_showing_extra_reward_level"};
inline constexpr RemoteConfigKeyInt ShowExtraRewardLevelFrequency{"show_extra_reward_level_frequency"};
inline constexpr RemoteConfigKeyBool IsExtraRewardEnabled{"is_extra_reward_enabled"};
inline constexpr RemoteConfigKeyBool IsDoubleExtraRewardEnabled{"is_double_extra_reward_enabled"};

} // namespace Tolva::RemoteConfig::Keys
