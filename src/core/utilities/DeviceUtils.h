#pragma once

#include "sdk/mediation/IMediationSdk.h"

namespace Tolva::Core::DeviceUtils {

/// The mediation service decides, so that the layout agrees with the size of its banner. Ask anew after a resize.
inline bool IsTablet(const Sdk::IAdScreenMetrics& metrics) {
    return metrics.IsTablet();
}

} // namespace Tolva::Core::DeviceUtils
