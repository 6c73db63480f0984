#pragma once

#include <algorithm>

namespace Tolva::Ads {

/// Seconds of game time to wait after that many failed loads in a row: 2, 4, 8, 16, 32, and 64 from then on.
constexpr double RetryDelay(int retryAttempt) {
    constexpr int MAX_DOUBLINGS = 6;
    return 1 << std::min(retryAttempt, MAX_DOUBLINGS);
}

} // namespace Tolva::Ads
