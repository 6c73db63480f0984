#pragma once

#include "ads/AdsSessionValues.h"
#include "ads/AdsTemplate.h"
#include "ads/PuppetMediation.h"
#include "sdk/bidding/LocalHeaderBiddingSdk.h"
#include "support/RecordingAnalytics.h"
#include "support/TestPreferences.h"
#include "support/TestRemoteConfig.h"
#include "support/UiTest.h"

#include <optional>
#include <string>
#include <vector>

namespace Tolva::Tests {

namespace Keys = RemoteConfig::Keys;

struct CompletedLevel final : Gameplay::IGameContext {
    std::optional<Gameplay::LevelIndex> CompletedLevelIndex() const override { return index; }
    void SetCompletedLevelIndex(std::optional<Gameplay::LevelIndex> value) override { index = value; }
    std::optional<Gameplay::GameType> CompletedGameType() const override { return type; }
    void SetCompletedGameType(std::optional<Gameplay::GameType> value) override { type = value; }

    std::optional<Gameplay::LevelIndex> index;
    std::optional<Gameplay::GameType> type;
};

/// The game's own controller, provider, preloader and conditions, over a mediation service that the test works.
/// Interstitials are allowed from the first level and have no cooldown.
class AdsTest : public UiTest {
protected:
    AdsTest() {
        for (const auto key : {Keys::InterstitialStartShowingLevel, Keys::InterstitialContinueCooldown,
                               Keys::InterstitialRestartCooldown, Keys::InterstitialAfterRewardCooldown}) {
            remoteConfig.Set(key, -1);
        }
    }

    /// Runs until each format's first load has reached the mediation service.
    void Start(bool succeeds = true) {
        controller.Initialize(nullptr);
        sdk.initialized.Raise({succeeds});
        RunFrames(4);
    }

    /// Notes a result in `results`: "success", or the reason.
    Ads::AdCallback Note(std::string prefix = "") {
        return [this, prefix](const Ads::AdCallbackResult& result) { results.push_back(prefix + Describe(result)); };
    }

    static std::string Describe(const Ads::AdCallbackResult& result) {
        static constexpr const char* REASONS[] = {
            "NotInitialized",  "NoConnection", "NotReady",  "NotReadyFailed", "FailedToLoad",
            "FailedToDisplay", "Timeout",      "Dismissed", "Skipped",        "Busy"};
        return result.success ? "success" : REASONS[static_cast<int>(result.failure.reason)];
    }

    /// Asks for an interstitial with one loaded, closes it if it comes, and tells whether it did.
    bool ShowsInterstitial(std::string_view placement = "level_finish") {
        sdk.interstitial.Fill();
        controller.ShowInterstitial(placement, Ads::Ad::Interstitial, nullptr);
        const bool isShown = sdk.interstitial.onScreen.has_value();
        if (isShown) {
            sdk.interstitial.Close();
        }
        return isShown;
    }

    TestPreferences stored{*host};
    TestRemoteConfig remoteConfig;
    RecordingAnalytics analytics{*host};
    CompletedLevel gameContext;
    PuppetMediation sdk;
    Sdk::LocalHeaderBiddingSdk bidding{host->runtime.Workers(), directory.Path(), {.latency = 0}};
    Ads::AdsSessionValues sessionValues{host->clock};
    Ads::AdsAppValues appValues{stored.preferences};
    Ads::AdsSettings settings = Ads::AdsSettings::Load(host->assets, "");
    Ads::AdsTemplate ads{
        {host->runtime, sdk, bidding, analytics.Tracker(), remoteConfig, gameContext, sessionValues, appValues},
        settings};
    Ads::ApplovinAdsController& controller = ads.Controller();
    std::vector<std::string> results;
};

} // namespace Tolva::Tests
