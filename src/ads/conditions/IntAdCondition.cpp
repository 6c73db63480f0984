/*
 * Compares two integers that are fetched through callbacks each time the condition is asked. IsMet
 * reads the first value, then the second, and passes both to Compare, which returns the result
 * together with the operator's name for the log.
 */
#include "ads/conditions/IntAdCondition.h"

#include "ads/AdsDebug.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string_view>
#include <utility>

namespace Tolva::Ads {

namespace {

struct Comparison {
    bool holds;
    std::string_view name;
};

Comparison Compare(int first, Operator comparison, int second) {
    switch (comparison) {
    case Operator::Greater:
        return {first > second, "Greater"};
    case Operator::GreaterOrEqual:
        return {first >= second, "GreaterOrEqual"};
    case Operator::Equal:
        return {first == second, "Equal"};
    case Operator::LessOrEqual:
        return {first <= second, "LessOrEqual"};
    case Operator::Less:
        return {first < second, "Less"};
    }
    // Reached only by a value outside the enumeration, such as a number cast to Operator.
    throw std::out_of_range("comparison");
}

} // namespace

IntAdCondition::IntAdCondition(IntAdConditionConfig config) : config(std::move(config)) {
    AdsDebug::Log("IntAdCondition created");
}

bool IntAdCondition::IsMet() {
    // Both callbacks must be set, since calling an empty std::function throws
    // std::bad_function_call.
    const int first = config.getFirstValue();
    const int second = config.getSecondValue();
    const auto [holds, name] = Compare(first, config.comparison, second);
    AdsDebug::Log(fmt::format("[IntAdCondition] => {} | firstValue={} {} secondValue={}", holds, first, name, second));
    return holds;
}

} // namespace Tolva::Ads
