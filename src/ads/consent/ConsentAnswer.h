/*
 * Declares the two steps that pass on a consent answer, kept separate so that stored consent can
 * reach the ads without being tracked.
 */
#pragma once

#include "contracts/ads/IAdsController.h"
#include "contracts/analytics/IAnalyticsTracker.h"

namespace Tolva::Ads {

void PassConsentToAds(IAdsController& adsController, bool agreed);
void TrackConsent(Analytics::IAnalyticsTracker& analyticsTracker, bool agreed);

} // namespace Tolva::Ads
