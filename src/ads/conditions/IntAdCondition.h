#pragma once

#include "ads/conditions/IAdsCondition.h"

#include <functional>

namespace Tolva::Ads {

enum class Operator { Greater = 0, GreaterOrEqual = 1, Equal = 2, LessOrEqual = 3, Less = 4 };

struct IntAdConditionConfig {
    std::function<int()> getFirstValue;
    Operator comparison = Operator::Greater;
    std::function<int()> getSecondValue;
};

/// Compares two numbers, both read at each check. An operator that is none of the five throws std::out_of_range.
class IntAdCondition final : public IAdsCondition {
public:
    explicit IntAdCondition(IntAdConditionConfig config);

    bool IsMet() override;

private:
    IntAdConditionConfig config;
};

} // namespace Tolva::Ads
