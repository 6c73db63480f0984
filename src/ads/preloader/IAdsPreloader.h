#pragma once

#include <functional>
#include <memory>

namespace Tolva::Ads {

/// Does whatever must come before the first load of an ad format, then lets the load go on.
class IAdsPreloader {
public:
    /// May be empty. It is dropped when an earlier request for the same format is still under way.
    using Done = std::function<void()>;

    virtual ~IAdsPreloader() = default;

    virtual void Initialize(std::function<void(bool)> callback) = 0;
    virtual void PreloadBanner(Done done) = 0;
    virtual void PreloadInterstitial(Done done) = 0;
    virtual void PreloadRewardedAd(Done done) = 0;
};

class IAdsPreloaderFactory {
public:
    virtual ~IAdsPreloaderFactory() = default;

    virtual std::unique_ptr<IAdsPreloader> CreateProvider() const = 0;
};

class NoopAdsPreloader final : public IAdsPreloader {
public:
    void Initialize(std::function<void(bool)> callback) override {
        if (callback) {
            callback(true);
        }
    }

    void PreloadBanner(Done done) override { GoOn(done); }
    void PreloadInterstitial(Done done) override { GoOn(done); }
    void PreloadRewardedAd(Done done) override { GoOn(done); }

private:
    static void GoOn(const Done& done) {
        if (done) {
            done();
        }
    }
};

} // namespace Tolva::Ads
