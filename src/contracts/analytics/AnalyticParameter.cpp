#include "contracts/analytics/AnalyticParameter.h"

#include <fmt/format.h>

#include <algorithm>
#include <locale>

namespace Tolva::Analytics {

AnalyticParameter::AnalyticParameter(std::string_view name, std::string_view text)
    : type(ParameterType::String), name(name), stringValue(text) {}

AnalyticParameter::AnalyticParameter(std::string_view name, std::int64_t value)
    : type(ParameterType::Long), name(name), stringValue(std::to_string(value)), longValue(value) {}

AnalyticParameter::AnalyticParameter(std::string_view name, double value)
    : type(ParameterType::Double), name(name), stringValue(fmt::format("{:.15G}", value)), doubleValue(value) {
    std::ranges::replace(*stringValue, '.', std::use_facet<std::numpunct<char>>(std::locale()).decimal_point());
}

} // namespace Tolva::Analytics
