/*
 * Fixed ad metrics: never a tablet, and an adaptive banner 50 high.
 */
#pragma once

#include "sdk/mediation/IMediationSdk.h"

namespace Tolva::App {

struct PendingAdScreenMetrics final : Sdk::IAdScreenMetrics {
    bool IsTablet() const override { return false; }
    float AdaptiveBannerHeight() const override { return 50; }
};

} // namespace Tolva::App
