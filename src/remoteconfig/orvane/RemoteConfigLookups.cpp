/*
 * Turns the JSON values held for a key into typed results. The scalar getters hand a strict
 * converter to the templated Lookup, while lists, dictionaries and records go through ReadNested,
 * which runs a reader that may throw. Both end in the untyped Lookup, where a converter or reader
 * that refuses a value sends the search on to the next map. No getter reports failure to its
 * caller; it shows only in the log.
 */
#include "core/logging/DevLog.h"
#include "engine/runtime/Json.h"
#include "remoteconfig/orvane/RemoteConfig.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <locale>
#include <sstream>
#include <utility>

namespace Tolva::RemoteConfig {
namespace {

using Core::LogCategory;

// Takes integers only: 5 passes, while 5.0, true and "5" are refused. An unsigned value above the
// signed 64-bit maximum is refused too, since reading it as signed would wrap to a negative
// number.
std::optional<std::int64_t> AsLong(const Engine::Json& value) {
    const bool isTooLarge = value.is_number_unsigned() && !std::in_range<std::int64_t>(value.get<std::uint64_t>());
    return value.is_number_integer() && !isTooLarge ? std::optional(value.get<std::int64_t>()) : std::nullopt;
}

std::optional<bool> AsBool(const Engine::Json& value) {
    return value.is_boolean() ? std::optional(value.get<bool>()) : std::nullopt;
}

std::optional<std::string> AsText(const Engine::Json& value) {
    return value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
}

std::optional<double> AsNumber(const Engine::Json& value, const std::locale& format) {
    if (value.is_number()) {
        return value.get<double>();
    }
    if (value.is_boolean()) {
        return value.get<bool>() ? 1.0 : 0.0;
    }
    // Anything that isn't text becomes "" here, from which no number can be read, so null, lists
    // and objects are refused.
    std::istringstream text(AsText(value).value_or(""));
    text.imbue(format);
    double number = 0.0;
    // The whole text must be used up, apart from white space: "12 " gives 12, but "12px" is
    // refused. The test is for the end, not for success, because reading the number may already
    // have reached it.
    return text >> number && (text >> std::ws).eof() ? std::optional(number) : std::nullopt;
}

} // namespace

void RemoteConfig::Lookup(std::string_view key, std::string_view type,
                          const std::function<bool(const Engine::Json&)>& take) const {
    // Order matters: fetched values come first. If the fetched value is "abc" and the default is
    // 5, a long lookup refuses the text and returns 5 without logging.
    for (const ValueMap* values : {&sourceData, &defaultData}) {
        if (const auto found = values->find(key); found != values->end() && take(found->second)) {
            return;
        }
    }
    Core::DevLog::Error(
        LogCategory::RemoteConfig,
        fmt::format("Please verify default config. Missing value for key = {0}, type = {1}", key, type));
}

template <typename T>
T RemoteConfig::Lookup(std::string_view key, std::string_view type,
                       const std::function<std::optional<T>(const Engine::Json&)>& convert) const {
    std::optional<T> result;
    // T can't be deduced from a lambda, so this call picks the untyped overload and doesn't
    // recurse.
    Lookup(key, type, [&](const Engine::Json& value) {
        result = convert(value);
        return result.has_value();
    });
    return result.value_or(T{});
}

// The reader can run twice, on the fetched value and then on the default, if the first run throws.
// It should therefore set its result only once it has read everything, as the list and dictionary
// getters do by assigning last.
void RemoteConfig::ReadNested(std::string_view key, std::string_view type, const RecordReader& read) const {
    Lookup(key, type, [&](const Engine::Json& value) {
        if (!value.is_structured()) {
            return false;
        }
        try {
            read(value);
            return true;
        } catch (const std::exception& error) {
            Core::DevLog::LogException(LogCategory::RemoteConfig, error);
            return false;
        }
    });
}

int RemoteConfig::Item(RemoteConfigKeyInt key) const {
    using Limits = std::numeric_limits<int>;
    // Goes through the 64-bit lookup and then clamps, so 3000000000 gives 2147483647 rather than a
    // wrapped value. A missing key is logged with the type "long".
    const std::int64_t value = Item(RemoteConfigKeyLong(key.RawValue()));
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

std::int64_t RemoteConfig::Item(RemoteConfigKeyLong key) const {
    return Lookup<std::int64_t>(key.RawValue(), "long", AsLong);
}

bool RemoteConfig::Item(RemoteConfigKeyBool key) const {
    return Lookup<bool>(key.RawValue(), "bool", AsBool);
}

double RemoteConfig::Number(std::string_view key, std::string_view type) const {
    return Lookup<double>(key, type, [this](const Engine::Json& value) { return AsNumber(value, numberFormat); });
}

float RemoteConfig::Item(RemoteConfigKeyFloat key) const {
    return static_cast<float>(Number(key.RawValue(), "float"));
}

double RemoteConfig::Item(RemoteConfigKeyDouble key) const {
    return Number(key.RawValue(), "double");
}

std::string RemoteConfig::Item(RemoteConfigKeyString key) const {
    return Lookup<std::string>(key.RawValue(), "string", AsText);
}

ValueList RemoteConfig::Item(RemoteConfigKeyList key) const {
    ValueList list;
    ReadNested(key.RawValue(), "list", [&](const Engine::Json& value) { list = value.get<ValueList>(); });
    return list;
}

ValueMap RemoteConfig::Item(RemoteConfigKeyDictionary key) const {
    ValueMap map;
    ReadNested(key.RawValue(), "dictionary", [&](const Engine::Json& value) { map = value.get<ValueMap>(); });
    return map;
}

void RemoteConfig::ReadRecord(std::string_view key, const RecordReader& read) const {
    ReadNested(key, "record", read);
}

} // namespace Tolva::RemoteConfig
