/*
 * Turns one yes-or-no consent answer into settings for the ads and an analytics event.
 */
#include "ads/consent/ConsentAnswer.h"

#include "analytics/AnalyticsTrackerExtension.h"

namespace Tolva::Ads {

void PassConsentToAds(IAdsController& adsController, bool agreed) {
    adsController.SetHasUserConsent(agreed);
    // The two flags are opposites and must change together: a refusal sets consent to false and
    // do-not-sell to true.
    adsController.SetDoNotSell(!agreed);
}

void TrackConsent(Analytics::IAnalyticsTracker& analyticsTracker, bool agreed) {
    if (agreed) {
        Analytics::AnalyticsTrackerExtension::TrackGdprPopupAccept(analyticsTracker);
    } else {
        Analytics::AnalyticsTrackerExtension::TrackGdprPopupDecline(analyticsTracker);
    }
}

} // namespace Tolva::Ads
