/*
 * Logs a paid impression under the game's event name, as the SDK's standard impression event, or
 * as both. Each tracker passes its own parameters to the shared Log, which adds the common ones,
 * converts the list and sends it. Whether the impression is wanted at all is decided by the
 * caller.
 */
#include "analytics/trackers/FirebaseRevenueTracker.h"

#include "analytics/trackers/AdParameters.h"
#include "analytics/trackers/FirebaseEventTracker.h"
#include "contracts/analytics/AnalyticsData.h"
#include "sdk/analytics/IAnalyticsSdk.h"

#include <vector>

namespace Tolva::Analytics {

namespace Standard = Sdk::StandardAnalytics;

void FirebaseRevenueTracker::Track(std::string_view eventName, const AdShowInfo& info) {
    // A local array is enough, because Log copies the entries into its own vector.
    const AnalyticParameter own[] = {
        {AdParameters::PLACEMENT, info.placement},
        {AdParameters::PLACEMENT_ID, info.networkPlacementId},
        {AdParameters::CREATIVE_ID, info.adReviewCreativeId},
    };
    Log(eventName, info, own);
}

void FirebaseRevenueTracker::Log(std::string_view eventName, const AdShowInfo& info,
                                 std::span<const AnalyticParameter> own) {
    // The SDK takes the revenue as a number, so the culture of its text makes no difference.
    std::vector<AnalyticParameter> parameters = {
        {Standard::PARAMETER_AD_SOURCE, info.network},
        {Standard::PARAMETER_AD_FORMAT, info.adFormat},
        {Standard::PARAMETER_VALUE, info.revenue, Engine::NumberCulture::Invariant()},
        {Standard::PARAMETER_CURRENCY, AnalyticsData::CURRENCY},
    };
    // Lists are joined without a check for repeated names, so a name in two of them is sent twice.
    parameters.insert(parameters.end(), own.begin(), own.end());
    parameters.insert(parameters.end(), info.additionalParameters.begin(), info.additionalParameters.end());
    sdk.LogEvent(eventName, ToSdkParameters(parameters));
}

void FirebaseImpressionRevenueTracker::Track(std::string_view eventName, const AdShowInfo& info) {
    // With the flag set, one impression gives two events: eventName first, then the standard one.
    // Without it, eventName is not used. The qualified call is needed, since a plain Track would
    // call this override again.
    if (trackOriginalImpression) {
        FirebaseRevenueTracker::Track(eventName, info);
    }
    const AnalyticParameter own[] = {
        {Standard::PARAMETER_AD_UNIT_NAME, info.adUnitName},
        {Standard::PARAMETER_AD_PLATFORM, PLATFORM_APPLOVIN},
        {AdParameters::PLACEMENT, info.placement},
    };
    Log(Standard::EVENT_AD_IMPRESSION, info, own);
}

} // namespace Tolva::Analytics
