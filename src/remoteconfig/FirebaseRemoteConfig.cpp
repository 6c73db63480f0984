/*
 * Serves configuration values from the SDK and falls back to a defaults file, which Configure
 * loads into a map and also hands to the SDK. Numbers and booleans go through Convert, and an int
 * must then pass IsPlayable; records go through ReadRecord, which tries the SDK's text and then
 * the file's. Fetches run in the background, the first at the end of Configure and others on each
 * resume after it, and listeners are told only when new values were activated.
 */
#include "remoteconfig/FirebaseRemoteConfig.h"

#include "backend/OrvaneCore.h"
#include "contracts/remoteconfig/Keys.h"
#include "core/logging/DevLog.h"
#include "core/migrations/Migrations.h"
#include "device/native/NativeUtilities.h"
#include "engine/assets/AssetFiles.h"
#include "engine/runtime/Json.h"
#include "engine/runtime/Lifecycle.h"
#include "sdk/analytics/IAnalyticsSdk.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Tolva::RemoteConfig {
namespace {

/// In seconds. While a rewarded ad loads, a veil covers the game and the player has no way out.
constexpr int LONGEST_WAIT_FOR_AN_AD = 120;

/// The finish popup offers a level's reward times the multiplier, and sometimes twice that.
bool DoubledBonusFits(int reward, int multiplier) {
    // Worked out in 64 bits, so that the product cannot wrap before it is compared. A reward of
    // 100 with a multiplier of 3 gives 600 and fits; 1,000,000,000 with 3 gives 6,000,000,000,
    // above the int limit of 2,147,483,647. A reward below 1 counts as 1, which keeps a bound on
    // the multiplier even then.
    return 2 * std::int64_t{std::max(reward, 1)} * multiplier <= std::numeric_limits<int>::max();
}

/// The coins for a finished level that a record holds; 0 for the records that hold none.
int LevelRewardIn(std::string_view key, const Engine::Json& record) {
    if (key == Keys::ShopData.RawValue()) {
        return Keys::ShopData.Read(record).levelCompleteReward;
    }
    if (key == Keys::SpecialModeConfig.RawValue()) {
        return Keys::SpecialModeConfig.Read(record).levelCompleteReward;
    }
    return 0;
}

Engine::Json ParseRecord(std::string_view key, const Sdk::ConfigValue& value) {
    Engine::Json record = Engine::ParseJson(value.StringValue());
    // The text "null" is valid JSON and parses without an error, so it needs its own check; the
    // throw sends ReadRecord on to the file's record.
    if (record.is_null()) {
        throw std::invalid_argument(fmt::format("the record \"{}\" is null", key));
    }
    return record;
}

} // namespace

FirebaseRemoteConfig::FirebaseRemoteConfig(const Services& services) : services(services) {
    pauseChanged = services.lifecycle.PauseChanged().Subscribe([this](bool isPaused) {
        // Until Configure has handed over the defaults, a resume starts nothing; Configure starts
        // the first fetch itself.
        if (!isPaused && isConfigured) {
            Fetch();
        }
    });
}

Engine::Task<> FirebaseRemoteConfig::Configure() {
    // After an app update the SDK may still hold values fetched for the older version. With an
    // interval of 0 the next fetch asks the server instead of being answered from that cache.
    if (services.appVersionMigration.IsMigrationOccurredInCurrentSession()) {
        auto setting = services.sdk.SetConfigSettings({.minimumFetchIntervalInMilliseconds = 0});
        co_await setting;
    }
    const Engine::Json fileDefaults = LoadDefaults();
    for (const auto& member : fileDefaults.items()) {
        defaults.emplace(member.key(), member.value());
    }

    // The game cannot be played without its defaults, but very well without the backend.
    std::exception_ptr backendFailure;
    try {
        auto configuring = ConfigureBackend();
        co_await configuring;
    } catch (...) {
        // Kept until the defaults are set and the first fetch has begun, so the caller learns of
        // the failure from a configuration that already works.
        backendFailure = std::current_exception();
    }

    auto settingDefaults = services.sdk.SetDefaults(fileDefaults);
    co_await settingDefaults;
    Fetch();
    isConfigured = true;
    if (backendFailure) {
        std::rethrow_exception(backendFailure);
    }
}

template <typename T>
T FirebaseRemoteConfig::Convert(std::string_view key, std::optional<T> (Sdk::ConfigValue::*convert)() const) const {
    // The SDK's value comes first, then the file's, then T{}. A text where a number is wanted thus
    // gives the file's number, and a key that neither can convert gives 0 or false.
    const std::optional<T> value = (services.sdk.GetValue(key).*convert)();
    return value ? *value : (GetDefaultValue(key).*convert)().value_or(T{});
}

int FirebaseRemoteConfig::Item(RemoteConfigKeyInt key) const {
    const auto value = static_cast<int>(Convert(key.RawValue(), &Sdk::ConfigValue::LongValue));
    // The check sees the number after the cast, which is the one the caller would get:
    // 4,294,967,297 arrives here as 1.
    if (!IsPlayable(key, value)) {
        Core::DevLog::Error(Core::LogCategory::RemoteConfig, fmt::format("unusable {} {}", key.RawValue(), value));
        return DefaultInt(key);
    }
    return value;
}

std::int64_t FirebaseRemoteConfig::Item(RemoteConfigKeyLong key) const {
    return Convert(key.RawValue(), &Sdk::ConfigValue::LongValue);
}

bool FirebaseRemoteConfig::Item(RemoteConfigKeyBool key) const {
    return Convert(key.RawValue(), &Sdk::ConfigValue::BooleanValue);
}

float FirebaseRemoteConfig::Item(RemoteConfigKeyFloat key) const {
    return static_cast<float>(Convert(key.RawValue(), &Sdk::ConfigValue::DoubleValue));
}

double FirebaseRemoteConfig::Item(RemoteConfigKeyDouble key) const {
    return Convert(key.RawValue(), &Sdk::ConfigValue::DoubleValue);
}

std::string FirebaseRemoteConfig::Item(RemoteConfigKeyString key) const {
    // Text needs no conversion that could fail, so the defaults map is not consulted; the file's
    // values come in through the SDK.
    return services.sdk.GetValue(key.RawValue()).StringValue();
}

ValueList FirebaseRemoteConfig::Item(RemoteConfigKeyList) const {
    throw std::logic_error("not implemented");
}

ValueMap FirebaseRemoteConfig::Item(RemoteConfigKeyDictionary) const {
    throw std::logic_error("not implemented");
}

// Whatever std::exception the remote record causes, by bad text, too large a reward or the reader
// itself, is logged and leads to the file's record. If that fails too, the caller gets no
// exception. The reader can run twice, so it must cope with a first run that broke off.
void FirebaseRemoteConfig::ReadRecord(std::string_view key, const RecordReader& read) const {
    try {
        const Engine::Json record = ParseRecord(key, services.sdk.GetValue(key));
        // Against the file's multiplier, since that serves whenever the remote one is too large for this reward.
        if (!DoubledBonusFits(LevelRewardIn(key, record), DefaultInt(Keys::ExtraRewardMultiplier))) {
            throw std::out_of_range(fmt::format("the reward in \"{}\" is too large", key));
        }
        read(record);
        return;
    } catch (const std::exception& error) {
        Core::DevLog::LogException(error);
    }
    try {
        read(ParseRecord(key, GetDefaultValue(key)));
    } catch (const std::exception& error) {
        Core::DevLog::LogException(error);
    }
}

Engine::Json FirebaseRemoteConfig::LoadDefaults() const {
    try {
        const std::filesystem::path path = services.assets.Root() / DEFAULT_REMOTE_CONFIG_FILENAME;
        Engine::Json values = Engine::ParseJson(services.native.AssetsFileContent(path));
        // Iterating over an array would yield its indexes as keys, so only an object is accepted.
        if (!values.is_object()) {
            throw std::runtime_error(path.string() + " is not a JSON object");
        }
        return values;
    } catch (const std::exception& error) {
        Core::DevLog::LogException(error);
        // With an empty object start-up goes on: the SDK gets no defaults, and Convert ends at T{}
        // where the SDK has no usable value.
        return Engine::Json::object();
    }
}

Engine::Task<> FirebaseRemoteConfig::ConfigureBackend() {
    auto configuring = services.backend.Configure();
    co_await configuring;
    const Backend::IDeviceInfo& device = services.backend.Networking().RequireDeviceInfo();
    // Reached only when the backend was configured; otherwise the property is left unset.
    services.analytics.SetUserProperty("qa_device_id", device.Idfa().value_or(""));
}

Engine::Task<> FirebaseRemoteConfig::FetchAndActivate() {
    // Nobody awaits this task, so a failure ends here as a log entry and no change is raised.
    try {
        auto fetching = services.sdk.FetchAndActivate();
        const bool isActivated = co_await fetching;
        if (isActivated) {
            OnRemoteConfigChanged();
        }
    } catch (const std::exception& error) {
        Core::DevLog::LogException(error);
    }
}

void FirebaseRemoteConfig::OnRemoteConfigChanged() {
    Core::DevLog::Info(Core::LogCategory::RemoteConfig,
                       fmt::format("config changed {0}", Name(services.sdk.LastFetchStatus())));
    // Raised after activation, so listeners that read again, as AppRemoteConfig does, get the new
    // values.
    remoteConfigChanged.Raise();
}

Sdk::ConfigValue FirebaseRemoteConfig::GetDefaultValue(std::string_view key) const {
    // The map's transparent comparator lets a string_view be looked up without building a string.
    const auto found = defaults.find(key);
    return found != defaults.end() ? found->second : Sdk::ConfigValue();
}

int FirebaseRemoteConfig::DefaultInt(RemoteConfigKeyInt key) const {
    return static_cast<int>(GetDefaultValue(key.RawValue()).LongValue().value_or(0));
}

bool FirebaseRemoteConfig::IsPlayable(RemoteConfigKeyInt key, int value) const {
    if (key.RawValue() == Keys::AttemptLoadRewardedTimeLimit.RawValue()) {
        // 120 passes, while 121 gives way to the file's value.
        return value <= LONGEST_WAIT_FOR_AN_AD;
    }
    if (key.RawValue() == Keys::ExtraRewardMultiplier.RawValue()) {
        // The multiplier serves both records, so the larger reward decides: with 50 and 80, 80 is
        // tested. ReadRecord checks rewards against DefaultInt and not Item, which keeps the two
        // checks from calling each other without end.
        const int mainReward = GetValue(Keys::ShopData).value_or(Economy::ShopData()).levelCompleteReward;
        const int specialReward = GetValue(Keys::SpecialModeConfig).value_or(SpecialModeConfig()).levelCompleteReward;
        return value >= 0 && DoubledBonusFits(std::max(mainReward, specialReward), value);
    }
    return true;
}

} // namespace Tolva::RemoteConfig
