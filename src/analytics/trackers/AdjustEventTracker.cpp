/*
 * Forwards events, paid impressions and consent to the attribution SDK. The event methods all end
 * in the span overload of TrackEvent, which checks the event's flag and token; revenue is checked
 * against RevenueTargets instead and handed to the revenue tracker. Init has to run before the ad
 * and revenue methods, because they read their event definitions through analyticsData.
 */
#include "analytics/trackers/AdjustEventTracker.h"

#include "analytics/trackers/AdParameters.h"
#include "contracts/analytics/AnalyticsData.h"
#include "sdk/attribution/IAttributionSdk.h"

namespace Tolva::Analytics {
namespace {

using AffectedAnalyticsExtensions::IncludesAdjust;

// Copies only the name and stringValue, in order. The type and the numeric fields are not looked
// at, so a number arrives as the text its parameter holds.
void Append(Sdk::CallbackParameters& callbackParameters, std::span<const AnalyticParameter> parameters) {
    for (const AnalyticParameter& parameter : parameters) {
        callbackParameters.emplace_back(parameter.name, parameter.stringValue);
    }
}

} // namespace

void AdjustRevenueTracker::Track(const AdShowInfo& info) {
    Sdk::AttributionAdRevenue record{.source = "applovin_max_sdk"};
    // This call is virtual: a subclass can change or extend the record before it is sent, while
    // the source is already set.
    AddParameters(record, info);
    sdk.TrackAdRevenue(record);
}

void AdjustRevenueTracker::AddParameters(Sdk::AttributionAdRevenue& record, const AdShowInfo& info) {
    record.revenue = info.revenue;
    record.currency = AnalyticsData::CURRENCY;
    record.network = info.network;
    record.adUnit = info.adUnitName;
    record.placement = info.placement;
    record.callbackParameters.emplace_back(AdParameters::AD_FORMAT, info.adFormat);
    record.callbackParameters.emplace_back(AdParameters::PLACEMENT_ID, info.networkPlacementId);
    record.callbackParameters.emplace_back(AdParameters::CREATIVE_ID, info.adReviewCreativeId);
    // These are appended after the three fixed entries and not merged with them, so a repeated
    // name is added a second time.
    Append(record.callbackParameters, info.additionalParameters);
}

void AdjustEventTracker::SetConsent(bool hasConsent) {
    sdk.TrackMeasurementConsent(hasConsent);
    sdk.TrackThirdPartySharing(hasConsent);
}

void AdjustEventTracker::TrackAdNotShown(const AdFailInfo& info) {
    TrackEvent(analyticsData->eventMonetizationAdNotShown, AdParameters::Of(info));
}

void AdjustEventTracker::TrackRevenue(const AdShowInfo& info) {
    if (IncludesAdjust(analyticsData->RevenueTargets(info))) {
        revenueTracker.Track(info);
    }
}

void AdjustEventTracker::TrackAdClick(const AdClickInfo& info) {
    TrackEvent(analyticsData->eventMonetizationAdClick, AdParameters::Of(info));
}

void AdjustEventTracker::TrackEvent(const AnalyticEvent& event, std::span<const AnalyticParameter> parameters) {
    // An event that is flagged for this service but has no token is dropped without an error.
    if (IncludesAdjust(event.affectedAnalytics) && !event.AdjustToken().empty()) {
        Sdk::AttributionEvent sent{.token = std::string(event.AdjustToken())};
        Append(sent.callbackParameters, parameters);
        sdk.TrackEvent(sent);
    }
}

void AdjustEventTracker::TrackEvent(const AnalyticEvent& event, const AnalyticParameter& parameter) {
    TrackEvent(event, std::span(&parameter, 1));
}

void AdjustEventTracker::TrackEvent(const AnalyticEvent& event) {
    TrackEvent(event, std::span<const AnalyticParameter>());
}

} // namespace Tolva::Analytics
