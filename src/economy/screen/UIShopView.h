#pragma once

#include "economy/screen/ShopModels.h"
#include "screens/popups/UIPopupView.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Tolva::Ads {
class IAdsPresenter;
}
namespace Tolva::Analytics {
class IAnalyticsTracker;
}
namespace Tolva::Core {
class IStorageService;
}
namespace Tolva::Device {
class IFeedbackService;
class ISoundService;
} // namespace Tolva::Device
namespace Tolva::Engine {
class AssetFiles;
class Button;
class KeyValueStore;
class Localization;
class LocalizedText;
class RawImage;
class RectTransform;
} // namespace Tolva::Engine
namespace Tolva::Gameplay {
class ILevelsController;
class SkinPreviewRenderer;
} // namespace Tolva::Gameplay
namespace Tolva::RemoteConfig {
class IRemoteConfigService;
}
namespace Tolva::Screens {
class UICooldownableButton;
class UIShopCoinsAnimation;
class UIShopCurrencyHandler;
} // namespace Tolva::Screens
namespace Tolva::Sdk {
class IAdScreenMetrics;
}

namespace Tolva::Economy {

class UIShopAdapter;
class UIShopCategories;
class UIShopHintsView;
class UIShopUnlockedItemPopup;

/// The shop. It decides nothing: it passes taps to the shop service and shows its answers.
/// Every showing starts on the backgrounds and builds its pages anew; hidden, it holds no page and hears no tap.
/// It has no backdrop, so that the selected background shows live: whoever makes it puts the board away meanwhile.
class UIShopView final : public Screens::UIPopupView {
public:
    struct Parts {
        Engine::CanvasGroup& canvasGroup;
        UIShopAdapter& shopAdapter;
        Engine::RawImage& previewImage;
        Engine::Button& closeButton;
        Engine::RectTransform& coinSpawnPositionTransform;
        float hintShowTime = 2;
        Screens::UICooldownableButton& earnCurrencyButton;
        std::vector<Engine::LocalizedText*> localizeStringEvents;
        UIShopCategories& shopCategories;
        UIShopHintsView& hintsView;
        Screens::UIShopCurrencyHandler& shopCurrencyHandler;
        UIShopUnlockedItemPopup& unlockedItemPopup;
        std::vector<TabSettings> tabSettings;
        std::shared_ptr<const ShopItemClicked> itemClicked;
    };

    struct Services {
        const Core::IStorageService& storageService;
        IShopService& shopService;
        Gameplay::SkinPreviewRenderer& skinPreviewRenderer;
        Ads::IAdsPresenter& adsPresenter;
        const RemoteConfig::IRemoteConfigService& remoteConfig;
        Core::IAssetProvider& assetProvider;
        Device::ISoundService& soundService;
        Device::IFeedbackService& feedbackService;
        const Gameplay::ILevelsController& levelsController;
        Analytics::IAnalyticsTracker& analyticsTracker;
        Sdk::ICrashReporting& crashReporting;
        const Engine::Localization& localization;
        Engine::KeyValueStore& store;
        Screens::UIShopCoinsAnimation& coinsAnimation;
    };

    /// The tabs' page layouts come from tunables/shop.json.
    static UIShopView& Instantiate(Engine::SceneObject& parent, const Engine::AssetFiles& assets,
                                   const Sdk::IAdScreenMetrics& metrics);
    explicit UIShopView(Parts parts) : UIPopupView(parts.canvasGroup), parts(std::move(parts)) {}
    void Construct(const Services& value);

    void Show() override;
    void Hide() override;
    Screens::UIPopup PopupId() const override { return Screens::UIPopup::Shop; }

    /// What one free-coins ad pays in this showing.
    double EarnCoinsReward() const { return earnCoinsReward; }

private:
    void OnCategorySelected(Core::StorageCategory category);
    std::vector<ShopPageModel> Paginate(const TabSettings& tab) const;
    void OnItemClicked(const ShopItemModel& model);
    void OnItemUnlocked(const ShopItemModel& model);
    void OnEarnCurrencyClicked();
    Engine::Task<> EarnCurrency();
    void OnCloseClicked();
    void PlayTapFeedback();
    void RefreshTexts();

    Parts parts;
    std::optional<Services> services;
    Core::StorageCategory selectedCategory = Core::StorageCategory::None;
    double earnCoinsReward = 0;
    Engine::Subscriptions handlers;
};

} // namespace Tolva::Economy
