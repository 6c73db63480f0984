/*
 * Gives the consent code one shared log category for its messages.
 */
#pragma once

#include "core/logging/LogTypes.h"

namespace Tolva::Ads::ConsentNoticeUtils {

inline const Core::LogCategory ConsentCategory{"Consent"};

} // namespace Tolva::Ads::ConsentNoticeUtils
