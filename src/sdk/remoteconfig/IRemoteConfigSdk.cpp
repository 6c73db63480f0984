/*
 * Parses the kept text of a remote value anew each time a number or a boolean is asked for. Text
 * that does not fit gives an empty optional, so the caller chooses the fallback.
 */
#include "sdk/remoteconfig/IRemoteConfigSdk.h"

#include "engine/runtime/Json.h"
#include "engine/text/Ascii.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace Tolva::Sdk {
namespace {

template <typename Number>
std::optional<Number> Parse(const std::string& text) {
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be used up: "12abc" stops at the a, and an empty text is an error, so
    // both give nothing. A leading blank or plus sign is refused as well.
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

} // namespace

std::string_view Name(LastFetchStatus status) {
    switch (status) {
    case LastFetchStatus::NoFetchYet:
        return "NoFetchYet";
    case LastFetchStatus::Success:
        return "Success";
    case LastFetchStatus::Failure:
        return "Failure";
    }
    throw std::out_of_range("status");
}

ConfigValue::ConfigValue(const Engine::Json& json)
    : text(json.is_string() ? json.get<std::string>() : Engine::ToText(json)) {}

std::optional<std::int64_t> ConfigValue::LongValue() const {
    if (const std::optional<std::int64_t> exact = Parse<std::int64_t>(text)) {
        return exact;
    }
    // Some JSON writers spell every number with a fraction: 5.0.
    constexpr double LARGEST_EXACT = 0x1p53;
    const std::optional<double> number = DoubleValue();
    // Beyond 2^53 a double skips whole numbers, so the result might differ from what was written.
    // "5.0" gives 5 and "1e3" gives 1000, but "5.5" fails the trunc test.
    if (number && *number == std::trunc(*number) && std::abs(*number) <= LARGEST_EXACT) {
        return static_cast<std::int64_t>(*number);
    }
    return std::nullopt;
}

std::optional<bool> ConfigValue::BooleanValue() const {
    const std::string word = Engine::Ascii::LowerCase(text);
    if (word == "true" || word == "yes" || word == "on" || word == "1") {
        return true;
    }
    if (word == "false" || word == "no" || word == "off" || word == "0") {
        return false;
    }
    return std::nullopt;
}

std::optional<double> ConfigValue::DoubleValue() const {
    const std::optional<double> number = Parse<double>(text);
    // from_chars accepts "inf" and "nan"; dropping them here also keeps them out of the cast in
    // LongValue.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

} // namespace Tolva::Sdk
