#pragma once

#include "contracts/ads/IAdsController.h"
#include "contracts/ads/IConsentNotice.h"
#include "contracts/analytics/IAnalyticsTracker.h"
#include "contracts/core/IPreferences.h"
#include "contracts/core/IPrefsPersistence.h"
#include "engine/runtime/Lifetime.h"
#include "engine/runtime/MainThreadDispatcher.h"
#include "sdk/consent/IConsentSdk.h"

#include <string>
#include <vector>

namespace Tolva::Ads {

/// Has the consent service ask the player where it must, and hands the answer to the preferences, the ads and
/// analytics. The service's update starts in the constructor, so that it is usually over when the start-up gets here.
class UMPConsentNotice final : public IConsentNotice {
public:
    struct Services {
        Sdk::IConsentSdk& consentSdk;
        Core::IPreferences& preferences;
        Core::IPrefsPersistence& prefsPersistence;
        Analytics::IAnalyticsTracker& analyticsTracker;
        IAdsController& adsController;
        Engine::MainThreadDispatcher dispatcher;
    };

    /// The devices with those hashed ids are asked wherever they are.
    UMPConsentNotice(Services services, std::vector<std::string> testDeviceIds);

    ConsentStatus Status() const override;
    Engine::Task<> CheckConsentStatus() override;
    /// Gives whether the service's update succeeded.
    Engine::Task<bool> InitializationTask() const { return initializationSource.Wait(); }

private:
    /// Gives whether the player answered a form.
    Engine::Task<bool> ShowFormIfRequired();
    void Deliver(ConsentStatus status);
    void OnUpdated(const std::optional<Sdk::ConsentError>& error);
    void FailInitialization();
    /// A handler for the service's thread, which calls the given one on the main thread while this object lives.
    Sdk::IConsentSdk::Handler OnMainThread(Sdk::IConsentSdk::Handler handler) const;

    Services services;
    Engine::CompletionSource<bool> initializationSource;
    Engine::Lifetime lifetime;
};

} // namespace Tolva::Ads
