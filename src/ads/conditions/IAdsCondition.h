#pragma once

namespace Tolva::Ads {

/// One reason to show or skip an interstitial. Asking counts as an attempt, which some conditions remember.
class IAdsCondition {
public:
    virtual ~IAdsCondition() = default;

    virtual bool IsMet() = 0;
};

/// All the conditions together.
class IAdsConditions : public IAdsCondition {
public:
    /// Reads the thresholds afresh.
    virtual void Configure() = 0;
};

} // namespace Tolva::Ads
