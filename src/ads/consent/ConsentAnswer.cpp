#include "ads/consent/ConsentAnswer.h"

#include "analytics/AnalyticsTrackerExtension.h"
#include "contracts/ads/ConsentStatus.h"

namespace Tolva::Ads {

void PassConsentToAds(IAdsController& adsController, bool agreed) {
    adsController.SetHasUserConsent(agreed);
    adsController.SetDoNotSell(!agreed);
}

void DeliverConsent(bool agreed, Core::IPreferences& preferences, IAdsController& adsController,
                    Analytics::IAnalyticsTracker& analyticsTracker) {
    preferences.SetConsentStatus(agreed ? ConsentStatus::Accepted : ConsentStatus::OptedOut);
    PassConsentToAds(adsController, agreed);
    if (agreed) {
        Analytics::AnalyticsTrackerExtension::TrackGdprPopupAccept(analyticsTracker);
    } else {
        Analytics::AnalyticsTrackerExtension::TrackGdprPopupDecline(analyticsTracker);
    }
}

} // namespace Tolva::Ads
