/*
 * Passes the stored consent to the ads.
 */
#include "ads/consent/ConsentMigrations.h"

#include "ads/consent/ConsentAnswer.h"
#include "contracts/ads/ConsentStatus.h"

namespace Tolva::Ads {

void ApplovinConsentMigration::Migration() {
    // Any status other than Accepted is passed on as a refusal.
    PassConsentToAds(adsController, preferences.ConsentStatus() == ConsentStatus::Accepted);
}

} // namespace Tolva::Ads
