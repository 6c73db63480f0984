/*
 * Runs the consent flow from the service's update to the delivery of the answer. The constructor
 * starts the update, whose outcome completes initializationSource; CheckConsentStatus waits for
 * that, then shows a form if one is needed. An answered form goes to the preferences, the ads and
 * analytics, while otherwise the stored consent is handed to the ads. Service callbacks pass
 * through OnMainThread before they touch this object.
 */
#include "ads/consent/UMPConsentNotice.h"

#include "ads/consent/ConsentAnswer.h"
#include "ads/consent/ConsentMigrations.h"
#include "ads/consent/ConsentNoticeUtils.h"
#include "analytics/AnalyticsTrackerExtension.h"
#include "contracts/core/IPreferences.h"
#include "core/logging/DevLog.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

namespace Tolva::Ads {

namespace {

namespace DevLog = Core::DevLog;
using ConsentNoticeUtils::ConsentCategory;

void LogError(const Sdk::ConsentError& error) {
    DevLog::Error(ConsentCategory, fmt::format("Code: {}, Message: {}", error.code, error.message));
}

} // namespace

UMPConsentNotice::UMPConsentNotice(Services services, std::vector<std::string> testDeviceIds) : services(services) {
    try {
        // The reset has to come before the update, so that the update does not work from the
        // consent being dropped.
        SfbxConsentMigration(services.prefsPersistence, services.consentSdk).Run();
        DevLog::Info(ConsentCategory, "Initializing UMP AppConsent");
        services.consentSdk.SetRaiseAdEventsOnMainThread(true);
        services.consentSdk.Update({.debugGeography = Sdk::DebugGeography::Eea,
                                    .testDeviceHashedIds = std::move(testDeviceIds),
                                    .tagForUnderAgeOfConsent = false},
                                   OnMainThread([this](const auto& error) { OnUpdated(error); }));
    } catch (const std::exception& exception) {
        DevLog::LogException(ConsentCategory, exception);
        // An exception must complete the source too, or CheckConsentStatus would wait forever.
        FailInitialization();
    }
}

void UMPConsentNotice::OnUpdated(const std::optional<Sdk::ConsentError>& error) {
    if (error) {
        LogError(*error);
        FailInitialization();
        return;
    }
    DevLog::Info(ConsentCategory, "UMP AppConsent initialized");
    initializationSource.SetResult(true);
}

void UMPConsentNotice::FailInitialization() {
    DevLog::Error(ConsentCategory, "Failed to initialize UMP AppConsent");
    initializationSource.SetResult(false);
}

ConsentStatus UMPConsentNotice::Status() const {
    // The status is asked of the service on each call rather than stored, and whatever does not
    // allow ads counts as opted out.
    return services.consentSdk.CanRequestAds() ? ConsentStatus::Accepted : ConsentStatus::OptedOut;
}

Engine::Task<> UMPConsentNotice::CheckConsentStatus() {
    const bool isInitialized = co_await InitializationTask();
    // After a failed update nothing is delivered: the preferences and the ads keep what they had.
    if (!isInitialized) {
        co_return;
    }
    const bool isNeedUpdate = co_await ShowFormIfRequired();
    if (isNeedUpdate) {
        Deliver(Status());
    } else {
        // Reached when no form was needed and also when the form failed. Neither gave a new
        // answer, so the stored one is used and no accept or decline is tracked.
        ApplovinConsentMigration(services.prefsPersistence, services.preferences, services.adsController).Run();
    }
}

void UMPConsentNotice::Deliver(ConsentStatus status) {
    // The status is saved first; the ads and analytics then get the same answer as a plain yes or
    // no.
    services.preferences.SetConsentStatus(status);
    PassConsentToAds(services.adsController, status == ConsentStatus::Accepted);
    TrackConsent(services.analyticsTracker, status == ConsentStatus::Accepted);
}

Engine::Task<bool> UMPConsentNotice::ShowFormIfRequired() {
    const Sdk::ConsentState state = services.consentSdk.State();
    // In these states there is nothing to ask, so the method returns before the popup is tracked
    // as shown.
    if (state == Sdk::ConsentState::NotRequired || state == Sdk::ConsentState::Obtained) {
        return Engine::CompletedTask(false);
    }
    DevLog::Info(fmt::format("Status before loading: {}", Name(state)));
    // The handler holds its own copy, so it can set the result after this method has returned.
    const Engine::CompletionSource<bool> givenOrFailed;
    try {
        DevLog::Info(ConsentCategory, "Load and show consent form if required");
        Analytics::AnalyticsTrackerExtension::TrackGdprPopupShow(services.analyticsTracker);
        services.consentSdk.LoadAndShowConsentFormIfRequired(OnMainThread([givenOrFailed](const auto& error) {
            if (error) {
                LogError(*error);
            } else {
                DevLog::Info(ConsentCategory, "Consent given");
            }
            // An error gives false, which the caller treats like a form that was not needed.
            givenOrFailed.SetResult(!error);
        }));
    } catch (const std::exception& exception) {
        DevLog::LogException(exception);
        // If the call throws, the result is set here so that the awaiting caller can go on.
        givenOrFailed.SetResult(false);
    }
    return givenOrFailed.Wait();
}

Sdk::IConsentSdk::Handler UMPConsentNotice::OnMainThread(Sdk::IConsentSdk::Handler handler) const {
    return [dispatcher = services.dispatcher,
            guarded = lifetime.Guard(std::move(handler))](const std::optional<Sdk::ConsentError>& error) {
        // The guard is called inside the posted task, so the object's lifetime is checked on the
        // main thread just before the handler runs. The error is captured by value because the
        // service's reference may be gone by then.
        dispatcher.Post([guarded, error] { guarded(error); });
    };
}

} // namespace Tolva::Ads
