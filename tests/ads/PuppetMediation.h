/*
 * Implements the mediation interfaces with objects that note what the code under test asks of them
 * and give no answer by themselves. Load and Show only change state; the outcome comes when a test
 * calls Fill, FailLoad, Reward, FailDisplay or Close. PuppetMediation hands out one banner and two
 * separate fullscreen formats, so loading an interstitial leaves the rewarded ad's state alone.
 */
#pragma once

#include "sdk/mediation/IMediationSdk.h"

#include <map>
#include <optional>
#include <string>
#include <utility>

namespace Tolva::Tests {

/// One format of a mediation service that answers only when the test makes it.
class PuppetAds final : public Sdk::IFullscreenAds {
public:
    // The flags change before the event is raised, so a handler that shows the ad at once finds it
    // ready, and the cleared isReady that Show leaves behind is not overwritten afterwards.
    void Fill() {
        isLoading = false;
        isReady = true;
        events.loaded.Raise({});
    }

    // Leaves isReady as it was. isLoading is cleared first, so a handler may call Load again from
    // the event and keep its new flag.
    void FailLoad(int code = Sdk::AdErrorCodes::NO_FILL) {
        isLoading = false;
        events.loadFailed.Raise({code});
    }

    // The ad stays on screen after the reward, so a watched ad takes Reward and then Close.
    void Reward() { events.rewardReceived.Raise({"reward", 1}); }

    // onScreen is emptied before the event; the other way round, an ad shown by a handler would be
    // wiped out.
    void Close() {
        onScreen.reset();
        events.hidden.Raise({});
    }

    void FailDisplay(int code = Sdk::AdErrorCodes::UNSPECIFIED) {
        onScreen.reset();
        events.displayFailed.Raise({code}, {.networkName = "Puppet"});
    }

    const Sdk::AdEvents& Events() const override { return events; }
    bool IsReady(std::string_view) const override { return isReady; }

    void SetLocalExtraParameter(std::string_view, std::string_view key, std::string value) override {
        extras[std::string(key)] = std::move(value);
    }

    // Counts each request, even one made while another is still loading.
    void Load(std::string_view) override {
        ++loads;
        isLoading = true;
    }

    // Uses up the ready ad without checking that there was one.
    void Show(std::string_view, std::string_view placement) override {
        isReady = false;
        onScreen = placement;
    }

    Sdk::AdEvents events;
    bool isLoading = false;
    bool isReady = false;
    int loads = 0;
    std::optional<std::string> onScreen; ///< The placement.
    std::map<std::string, std::string> extras;
};

// Keeps the number of creations, the visibility and the latest placement. Its methods raise none
// of its events.
class PuppetBanner final : public Sdk::IBannerAds {
public:
    const Sdk::AdEvents& Events() const override { return events; }
    void SetLocalExtraParameter(std::string_view, std::string_view, std::string) override {}
    void Create(std::string_view) override { ++creations; }
    void SetBackgroundColor(std::string_view, Engine::Color) override {}
    void SetPlacement(std::string_view, std::string_view value) override { placement = value; }
    void Show(std::string_view) override { isShown = true; }
    void Hide(std::string_view) override { isShown = false; }

    Sdk::AdEvents events;
    int creations = 0;
    bool isShown = false;
    std::string placement;
};

class PuppetMediation final : public Sdk::IMediationSdk {
public:
    bool IsTablet() const override { return isTablet; }
    float AdaptiveBannerHeight() const override { return 50; }
    const Engine::Event<const Sdk::MediationConfiguration&>& Initialized() const override { return initialized; }
    void SetSdkKey(std::string_view) override {}
    void Initialize(std::span<const std::string>) override {}
    Sdk::IBannerAds& Banners() override { return banner; }
    Sdk::IFullscreenAds& Interstitials() override { return interstitial; }
    Sdk::IFullscreenAds& RewardedAds() override { return rewarded; }
    void SetMuted(bool) override {}
    void SetHasUserConsent(bool) override {}
    void SetDoNotSell(bool) override {}
    void SetUserId(std::string_view) override {}
    bool IsVerboseLoggingEnabled() const override { return false; }
    void SetVerboseLogging(bool) override {}
    void ShowMediationDebugger() override {}

    bool isTablet = false;
    Engine::Event<const Sdk::MediationConfiguration&> initialized;
    PuppetBanner banner;
    PuppetAds interstitial;
    PuppetAds rewarded;
};

} // namespace Tolva::Tests
