#pragma once

#include "contracts/ads/IAdsController.h"
#include "contracts/analytics/IAnalyticsTracker.h"
#include "contracts/core/IPreferences.h"

namespace Tolva::Ads {

void PassConsentToAds(IAdsController& adsController, bool agreed);

/// Stores the player's answer, hands it to the ads and reports it.
void DeliverConsent(bool agreed, Core::IPreferences& preferences, IAdsController& adsController,
                    Analytics::IAnalyticsTracker& analyticsTracker);

} // namespace Tolva::Ads
