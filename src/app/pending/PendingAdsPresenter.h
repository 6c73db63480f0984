/*
 * Stands in for ads by reporting each one as ready and completed at once; banners do nothing.
 */
#pragma once

#include "contracts/ads/IAdsPresenter.h"

namespace Tolva::App {

class PendingAdsPresenter final : public Ads::IAdsPresenter {
public:
    void ShowBanner(std::string_view) override {}
    void HideBanner() override {}
    bool IsInterstitialReady() const override { return true; }
    void ShowInterstitial(std::string_view, Ads::AdCallback callback) override { Succeed(callback); }
    bool IsRewardedAdReady() const override { return true; }
    void LoadAndShowRewardedAd(std::string_view, Ads::AdCallback callback) override { Succeed(callback); }

private:
    // Runs the callback before the show call returns, so callers must be ready for that. An empty
    // callback is skipped.
    static void Succeed(const Ads::AdCallback& callback) {
        if (callback) {
            callback(Ads::AdCallbackResult::Completed);
        }
    }
};

} // namespace Tolva::App
