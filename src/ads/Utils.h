#pragma once

#include <string>

namespace Tolva::Ads::Utils {

/// A short name for one of the mediation service's error codes.
std::string GetAdErrorReason(int errorCode);

} // namespace Tolva::Ads::Utils
