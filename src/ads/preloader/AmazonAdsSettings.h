/*
 * Supplies the application id and slot ids that the preloader puts into its bid requests, behind
 * an interface that hides which store's values are in use.
 */
#pragma once

#include <string>

namespace Tolva::Ads {

/// How the game is known to the header-bidding service.
class IAmazonAdsSettings {
public:
    virtual ~IAmazonAdsSettings() = default;

    // The getters return references, so an implementation must return strings that live as long as
    // it does, not temporaries.
    virtual const std::string& AmazonAppId() const = 0;
    virtual const std::string& InterstitialSlotId() const = 0;
    virtual const std::string& BannerPhoneSlotId() const = 0;
    virtual const std::string& BannerTabletSlotId() const = 0;
    virtual const std::string& RewardedSlotId() const = 0;
};

/// The slots of each store. Every build so far answers with the Android ones.
struct AmazonAdsSettings final : IAmazonAdsSettings {
    // The virtual functions keep this struct from being an aggregate, so it is default-constructed
    // and its fields are assigned afterwards. An id is empty until then.
    std::string androidAmazonAppId;
    std::string androidInterstitialSlotId;
    std::string androidRewardedSlotId;
    std::string androidBannerPhoneSlotId;
    std::string androidBannerTabletSlotId;
    std::string iosAmazonAppId;
    std::string iosInterstitialSlotId;
    std::string iosRewardedSlotId;
    std::string iosBannerPhoneSlotId;
    std::string iosBannerTabletSlotId;

    // Refers to the field itself, so a later assignment to it shows through a reference already
    // handed out.
    const std::string& AmazonAppId() const override { return androidAmazonAppId; }
    const std::string& InterstitialSlotId() const override { return androidInterstitialSlotId; }
    const std::string& BannerPhoneSlotId() const override { return androidBannerPhoneSlotId; }
    const std::string& BannerTabletSlotId() const override { return androidBannerTabletSlotId; }
    const std::string& RewardedSlotId() const override { return androidRewardedSlotId; }
};

} // namespace Tolva::Ads
