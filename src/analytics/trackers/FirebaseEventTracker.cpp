/*
 * Converts analytics parameters into the SDK's typed ones and logs the events that are flagged for
 * it. The ad methods extend the lists from AdParameters where needed and go through the span
 * overload of TrackEvent, while revenue has its own target check and its own tracker. Init has to
 * run before the ad and revenue methods, which read analyticsData; SetConsent does not depend on
 * it.
 */
#include "analytics/trackers/FirebaseEventTracker.h"

#include "analytics/trackers/AdParameters.h"
#include "analytics/trackers/FirebaseRevenueTracker.h"
#include "contracts/analytics/AnalyticsData.h"

#include <stdexcept>

namespace Tolva::Analytics {
namespace {

using AffectedAnalyticsExtensions::IncludesFirebase;

Sdk::EventParameter ToSdkParameter(const AnalyticParameter& parameter) {
    switch (parameter.type) {
    case ParameterType::String:
        // A string parameter without a text stays in the event with a null value; dereferencing
        // the empty optional would be undefined.
        if (!parameter.stringValue) {
            return {parameter.name, nullptr};
        }
        return {parameter.name, *parameter.stringValue};
    case ParameterType::Long:
        return {parameter.name, parameter.longValue};
    case ParameterType::Double:
        return {parameter.name, parameter.doubleValue};
    }
    // Each case above returns, so only a type that none of them handles gets here.
    throw std::out_of_range("the parameter " + parameter.name + " is of no known type");
}

} // namespace

// Gives one entry for each input, in the same order and with duplicates kept. A single parameter
// of unknown type throws, so the event it belongs to is not logged at all.
std::vector<Sdk::EventParameter> ToSdkParameters(std::span<const AnalyticParameter> parameters) {
    std::vector<Sdk::EventParameter> converted;
    converted.reserve(parameters.size());
    for (const AnalyticParameter& parameter : parameters) {
        converted.push_back(ToSdkParameter(parameter));
    }
    return converted;
}

void FirebaseEventTracker::SetConsent(bool hasConsent) {
    sdk.SetAnalyticsStorageConsent(hasConsent);
}

void FirebaseEventTracker::TrackAdNotShown(const AdFailInfo& info) {
    std::vector<AnalyticParameter> parameters = AdParameters::Of(info);
    // An info equal to a default-constructed one counts as absent and adds nothing.
    if (info.waterfallInfo != WaterfallInfo()) {
        // This event carries the latencies as texts too.
        for (const AnalyticParameter& fact : WaterfallParameters{info.waterfallInfo}.GetWaterfallParameters()) {
            parameters.emplace_back(fact.name, fact.stringValue);
        }
    }
    TrackEvent(analyticsData->eventMonetizationAdNotShown, parameters);
}

void FirebaseEventTracker::TrackRevenue(const AdShowInfo& info) {
    // The targets are worked out for this impression. Of eventMonetizationAdRevenue only the name
    // is used here, not its flags.
    if (IncludesFirebase(analyticsData->RevenueTargets(info))) {
        revenueTracker.Track(analyticsData->eventMonetizationAdRevenue.EventName(), info);
    }
}

void FirebaseEventTracker::TrackAdClick(const AdClickInfo& info) {
    TrackEvent(analyticsData->eventMonetizationAdClick, AdParameters::Of(info));
}

void FirebaseEventTracker::TrackEvent(const AnalyticEvent& event, std::span<const AnalyticParameter> parameters) {
    if (IncludesFirebase(event.affectedAnalytics)) {
        sdk.LogEvent(event.EventName(), ToSdkParameters(parameters));
    }
}

void FirebaseEventTracker::TrackEvent(const AnalyticEvent& event, const AnalyticParameter& parameter) {
    TrackEvent(event, std::span(&parameter, 1));
}

void FirebaseEventTracker::TrackEvent(const AnalyticEvent& event) {
    TrackEvent(event, std::span<const AnalyticParameter>());
}

} // namespace Tolva::Analytics
