/*
 * Stores each number both as a typed value and as text; the numeric field of the other type stays
 * 0.
 */
#include "contracts/analytics/AnalyticParameter.h"

#include <fmt/format.h>

#include <algorithm>

namespace Tolva::Analytics {

AnalyticParameter::AnalyticParameter(std::string_view name, std::string_view text)
    : type(ParameterType::String), name(name), stringValue(text) {}

AnalyticParameter::AnalyticParameter(std::string_view name, std::int64_t value)
    : type(ParameterType::Long), name(name), stringValue(std::to_string(value)), longValue(value) {}

AnalyticParameter::AnalyticParameter(std::string_view name, double value, const Engine::NumberCulture& culture)
    : type(ParameterType::Double), name(name), stringValue(fmt::format("{:.15G}", value)), doubleValue(value) {
    // The formatted text has a point whatever the locale, so 0.1 + 0.2 gives "0.3", or "0,3" with
    // a comma mark. doubleValue keeps full precision.
    std::ranges::replace(*stringValue, '.', culture.DecimalMark());
}

} // namespace Tolva::Analytics
