#pragma once

#include "engine/text/NumberCulture.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tolva::Analytics {

enum class ParameterType { String = 0, Long = 1, Double = 2 };

/// One named value of an event. A number also carries its text, for the services that take only text.
struct AnalyticParameter {
    AnalyticParameter(std::string_view name, std::string_view text);
    /// A missing text still makes a parameter, which has no text. A template, so that a plain text is not ambiguous.
    AnalyticParameter(std::string_view name, const std::same_as<std::optional<std::string>> auto& text)
        : type(ParameterType::String), name(name), stringValue(text) {}
    AnalyticParameter(std::string_view name, std::int64_t value);
    AnalyticParameter(std::string_view name, int value) : AnalyticParameter(name, std::int64_t{value}) {}
    /// The text has up to 15 significant digits, and the culture's decimal mark: events take the device's.
    AnalyticParameter(std::string_view name, double value, const Engine::NumberCulture& culture);

    bool operator==(const AnalyticParameter&) const = default;

    ParameterType type;
    std::string name;
    std::optional<std::string> stringValue;
    std::int64_t longValue = 0;
    double doubleValue = 0.0;
};

} // namespace Tolva::Analytics
