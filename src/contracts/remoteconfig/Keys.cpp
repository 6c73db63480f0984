/*
 * Pairs each remote name whose value is a record or list with the function that turns its JSON
 * into a typed value, which GetValue reaches through RemoteConfigKey::Read.
 */
#include "contracts/remoteconfig/Keys.h"

#include "engine/runtime/Json.h"

namespace Tolva::RemoteConfig::Keys {
namespace {

template <typename Record>
constexpr RemoteConfigKey<Record> RecordKey(std::string_view rawValue) {
    // The lambda captures nothing, so it converts to the plain function pointer that Reader is.
    return {rawValue, [](const Engine::Json& json) { return json.get<Record>(); }};
}

// Throws when the JSON is not an array, because get_ref does; [3, 7] yields 3 and 7, and [] an
// empty list.
std::vector<int> ReadInts(const Engine::Json& json) {
    std::vector<int> values;
    for (const Engine::Json& item : json.get_ref<const Engine::Json::array_t&>()) {
        values.push_back(Engine::ToInt(item));
    }
    return values;
}

} // namespace

constinit const RemoteConfigKey<Device::NotificationsConfig> NotificationConfig =
    RecordKey<Device::NotificationsConfig>("Notification_Config");
constinit const RemoteConfigKey<Core::StorageConfig> StorageConfig = RecordKey<Core::StorageConfig>("Storage_Config");
constinit const RemoteConfigKey<std::vector<int>> LevelsToShowRateUs{"rate_us_show_levels", ReadInts};
constinit const RemoteConfigKey<Economy::ShopData> ShopData = RecordKey<Economy::ShopData>("shop_data");
constinit const RemoteConfigKey<Tolva::RemoteConfig::SpecialModeConfig> SpecialModeConfig =
    RecordKey<Tolva::RemoteConfig::SpecialModeConfig>("special_mode_config");

} // namespace Tolva::RemoteConfig::Keys
