/*
 * Owns the ad parts as plain members, so that one object fixes the order in which they are built
 * and destroyed.
 */
#pragma once

#include "ads/AdsSettings.h"
#include "ads/ApplovinAdsController.h"
#include "ads/ReturnFromBackground.h"
#include "ads/conditions/ApplovinAdsConditions.h"
#include "ads/preloader/AmazonAdsPreloader.h"
#include "ads/providers/ApplovinAdsProvider.h"

namespace Tolva::Engine {
class Runtime;
}

namespace Tolva::Ads {

/// The game's ads controller, put together with the parts that serve only it.
class AdsTemplate {
public:
    // Borrowed, not owned: the controller keeps references to several of these, so they must
    // outlive the template.
    struct Services {
        Engine::Runtime& runtime;
        Sdk::IMediationSdk& mediation;
        Sdk::IHeaderBiddingSdk& bidding;
        Analytics::IAnalyticsTracker& analytics;
        const RemoteConfig::IRemoteConfigService& remoteConfig;
        const Gameplay::IGameContext& gameContext;
        IAdsSessionValues& sessionValues;
        AdsAppValues& appValues;
    };

    /// The settings must outlive it.
    AdsTemplate(const Services& services, const AdsSettings& settings);

    ApplovinAdsController& Controller() { return controller; }
    InterstitialReturnFromBackgroundWithDelay& ReturnFromBackground() { return returnFromBackground; }

private:
    // The order matters: the controller refers to the conditions, and the last member is given the
    // controller, so each is destroyed before what it uses. Those references point into this very
    // object, and a copy or move would leave them aimed at the old one.
    ApplovinAdsProviderFactory providerFactory;
    AmazonAdsPreloaderFactory preloaderFactory;
    ApplovinAdsConditions conditions;
    ApplovinAdsController controller;
    InterstitialReturnFromBackgroundWithDelay returnFromBackground;
};

} // namespace Tolva::Ads
