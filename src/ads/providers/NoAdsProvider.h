/*
 * Answers callbacks inside the very call that brings them, so no request is ever left pending.
 */
#pragma once

#include "ads/providers/IAdsProvider.h"

namespace Tolva::Ads {

/// For a build without any ad service: it starts and loads at once, and every show fails as NotInitialized.
class NoAdsProvider final : public IAdsProvider {
public:
    const Engine::Event<const RevenuePaidInfo&>& RevenuePaid() const override { return revenuePaid; }

    void Initialize(std::function<void(bool)> callback) override {
        // Calling an empty std::function would throw std::bad_function_call.
        if (callback) {
            callback(true);
        }
    }

    void ShowBanner(std::string_view) override {}
    void HideBanner() override {}
    void LoadBanner() override {}

    bool IsInterstitialReady() const override { return false; }
    void ShowInterstitial(std::string_view, AdCallback callback) override { Refuse(callback); }
    void LoadInterstitial() override {}

    bool IsRewardedAdReady() const override { return false; }
    void ShowRewardedAd(std::string_view, AdCallback callback) override { Refuse(callback); }
    // Reports success although IsRewardedAdReady stays false, so a show after this load is still
    // refused.
    void LoadRewardedAd(AdCallback callback) override { Report(callback, AdCallbackResult::Completed); }
    // No caller can be waiting, since LoadRewardedAd has already answered.
    void StopLoadingRewardedAd() override {}

    void OpenDebugMenu() override {}
    void SetHasUserConsent(bool) override {}
    void SetDoNotSell(bool) override {}

private:
    // Shared by both show methods; the empty braces pass a value-initialized failure.
    static void Refuse(const AdCallback& callback) { Report(callback, AdCallbackResult::FromFailure({})); }

    // Never raised here; it exists so that RevenuePaid has an event to return by reference.
    Engine::Event<const RevenuePaidInfo&> revenuePaid;
};

} // namespace Tolva::Ads
