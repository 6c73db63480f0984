/*
 * Runs the shop screen: it turns taps into calls on the shop service and shows the results.
 * Construct must come first, since Show and the handlers use the services it stores. Show
 * subscribes to the controls and selects a tab, whose event leads through OnCategorySelected and
 * Paginate to the adapter's pages. A tapped item is selected if it is unlocked; otherwise the
 * service is asked to unlock it, and success opens a popup whose closing selects it. Free coins
 * take a separate path through a rewarded ad. Hide drops the pages and the subscriptions.
 */
#include "economy/screen/UIShopView.h"

#include "analytics/AnalyticsTrackerExtension.h"
#include "contracts/ads/AdPlacements.h"
#include "contracts/ads/IAdsPresenter.h"
#include "contracts/core/IStorageService.h"
#include "contracts/gameplay/ILevelsController.h"
#include "contracts/remoteconfig/IRemoteConfigService.h"
#include "contracts/remoteconfig/Keys.h"
#include "core/catalogue/StorageItemAnalyticsExtensions.h"
#include "core/logging/DevLog.h"
#include "economy/screen/UIShopAdapter.h"
#include "economy/screen/UIShopCategories.h"
#include "economy/screen/UIShopHintsView.h"
#include "economy/screen/UIShopUnlockedItemPopup.h"
#include "engine/render/Texture.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/kit/LocalizedText.h"
#include "gameplay/board/ground/SkinPreviewRenderer.h"
#include "screens/TapFeedback.h"
#include "screens/coins/UIShopCurrencyHandler.h"
#include "screens/controls/UICooldownableButton.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>

namespace Tolva::Economy {
namespace {

namespace Events = Analytics::AnalyticsTrackerExtension;
using Core::StorageCategory;

constexpr float FREE_COINS_COOLDOWN_SECONDS = 300;
constexpr std::string_view SHOP_PLACEMENT = "shop";
constexpr std::string_view ACHIEVE_SCREEN_PLACEMENT = "achieve_screen";

} // namespace

void UIShopView::Construct(const Services& value) {
    // Emplaced, because a struct of references cannot be assigned.
    services.emplace(value);
    parts.earnCurrencyButton.Construct(value.store);
    parts.shopCurrencyHandler.Construct(value.coinsAnimation);
}

void UIShopView::Show() {
    UIPopupView::Show();
    Events::TrackShopOpen(services->analyticsTracker, services->levelsController.LevelIndex());
    services->skinPreviewRenderer.Enable();
    parts.previewImage.SetTexture(services->skinPreviewRenderer.RenderTexture());
    parts.shopCurrencyHandler.SetAmount(services->shopService.GoldBalance());
    // Read once for each showing, so the amount stays the same until the shop is shown again.
    // Without a remote value the default of ShopData applies.
    earnCoinsReward =
        services->remoteConfig.GetValue(RemoteConfig::Keys::ShopData).value_or(ShopData{}).earnCurrencyAmount;
    parts.earnCurrencyButton.Show();

    handlers.Clear(); // A second Show without a Hide must not make every tap count twice.
    handlers += parts.itemClicked->Subscribe(std::bind_front(&UIShopView::OnItemClicked, this));
    handlers +=
        parts.shopCategories.CategorySelected().Subscribe(std::bind_front(&UIShopView::OnCategorySelected, this));
    handlers += parts.earnCurrencyButton.Clicked().Subscribe([this] { OnEarnCurrencyClicked(); });
    handlers += parts.closeButton.Clicked().Subscribe([this] { OnCloseClicked(); });

    // None marks the selection below as the screen's own: OnCategorySelected then gives no tap
    // feedback and does not take the category for a repeat.
    selectedCategory = StorageCategory::None;
    // The tab bar keeps its category between showings. Without `force`, a shop closed on the
    // backgrounds would open with no event and so no pages.
    parts.shopCategories.Select(StorageCategory::Background, {.notify = true, .force = true});
}

void UIShopView::Hide() {
    UIPopupView::Hide();
    parts.shopAdapter.Clear();
    services->skinPreviewRenderer.Disable();
    parts.earnCurrencyButton.Hide();
    parts.hintsView.ForceHide();
    handlers.Clear();
}

void UIShopView::OnCategorySelected(StorageCategory category) {
    if (selectedCategory != StorageCategory::None) {
        PlayTapFeedback();
    }
    if (std::exchange(selectedCategory, category) == category) {
        return;
    }
    const auto tab = std::ranges::find(parts.tabSettings, category, &TabSettings::tabCategory);
    if (tab == parts.tabSettings.end()) {
        throw std::logic_error("The shop has no pages for the tab " + std::string(ToString(category)));
    }
    // The layouts go in first, because the adapter builds each page from the layout of its index.
    parts.shopAdapter.SetPageSettings(tab->pageSettings);
    parts.shopAdapter.SetItems(Paginate(*tab));
    RefreshTexts();
}

// Deals the items out in order, filling each layout before the next. With layouts of 6 and 6, 8
// items make pages of 6 and 2, while 3 items make a single page, since no page is added once the
// items are used up. Items beyond the last layout are left out.
std::vector<ShopPageModel> UIShopView::Paginate(const TabSettings& tab) const {
    const std::span<const Core::StorageItem> items = services->storageService.GetItems(tab.tabCategory);
    std::vector<ShopPageModel> pages;
    auto next = items.begin();
    for (const PageSettings& layout : tab.pageSettings) {
        if (next == items.end()) {
            break;
        }
        ShopPageModel& page = pages.emplace_back();
        for (int slot = 0; slot < layout.itemsCount && next != items.end(); ++slot, ++next) {
            page.items.push_back({*next, services->assetProvider, services->shopService, services->crashReporting});
        }
    }
    return pages;
}

void UIShopView::OnItemClicked(const ShopItemModel& model) {
    const Core::StorageItem& item = model.item;
    const std::string_view itemType = Core::StorageItemAnalyticsExtensions::GetAnalyticsItemType(item);
    const Gameplay::LevelIndex level = services->levelsController.LevelIndex();
    PlayTapFeedback();
    Events::TrackShopContentTap(services->analyticsTracker, level, itemType, item.id);

    if (services->shopService.IsItemUnlocked(item)) {
        services->shopService.TrySelectItem(item, SHOP_PLACEMENT);
        return;
    }
    if (!services->shopService.IsUnlockable(item)) {
        Core::DevLog::Warn("No way to unlock " + item.id);
        return;
    }
    // The callback holds its own copy of the model, so it does not depend on how long the
    // handler's argument lives. The result tells how the request went; the popup waits for the
    // callback.
    const ShopPurchaseResult result =
        services->shopService.TryUnlockItem(item, GetLifetime().Guard([this, model] { OnItemUnlocked(model); }));
    if (result == ShopPurchaseResult::NotEnoughCurrency) {
        parts.hintsView.Show(services->localization.Get("hints.shop.not_enough_coins"), parts.hintShowTime);
        Events::TrackShopContentFail(services->analyticsTracker, level, itemType, item.id);
    } else {
        Core::DevLog::Debug("Product purchase result: " + std::string(ToString(result)));
    }
}

void UIShopView::OnItemUnlocked(const ShopItemModel& model) {
    parts.shopCurrencyHandler.SetAmount(services->shopService.GoldBalance());
    RefreshTexts();
    parts.hintsView.ForceHide();
    // Runs when the popup hides, so the item is selected then and not at the moment of unlocking.
    // It selects before it scrolls, because the adapter looks for the selected item.
    parts.unlockedItemPopup.Configure(model, [this, item = model.item] {
        services->shopService.TrySelectItem(item, ACHIEVE_SCREEN_PLACEMENT);
        parts.shopAdapter.ScrollToSelectedItem();
    });
    parts.unlockedItemPopup.Show();
}

void UIShopView::OnEarnCurrencyClicked() {
    // Taps during the cooldown are tracked too, but start no ad.
    const bool isActive = !parts.earnCurrencyButton.IsCooldown();
    PlayTapFeedback();
    Events::TrackFreeCoinsTap(services->analyticsTracker, services->levelsController.LevelIndex(), isActive);
    if (isActive) {
        Tasks().Start(EarnCurrency());
    }
}

Engine::Task<> UIShopView::EarnCurrency() {
    auto ad = Ads::LoadAndShowRewardedAdAsync(services->adsPresenter, Ads::AdPlacements::FREE_COINS_PLACEMENT);
    const Ads::AdCallbackResult result = co_await ad;
    // An ad that fails pays nothing and starts no cooldown, so the button can be tried again.
    if (result.success) {
        services->shopService.AddBalance(earnCoinsReward, BalanceReasons::FREE_COINS);
        parts.shopCurrencyHandler.SetAmountAnimated(services->shopService.GoldBalance(),
                                                    parts.coinSpawnPositionTransform, {});
        parts.earnCurrencyButton.SetCooldownTime(FREE_COINS_COOLDOWN_SECONDS);
        RefreshTexts();
    }
}

void UIShopView::OnCloseClicked() {
    PlayTapFeedback();
    Hide();
    Events::TrackShopExit(services->analyticsTracker, services->levelsController.LevelIndex());
}

void UIShopView::PlayTapFeedback() {
    // Qualified, because the member of the same name hides the free function.
    Screens::PlayTapFeedback(services->soundService, services->feedbackService);
}

// Called after a change of tab, an unlock and a payment of free coins, when what these texts say
// may have changed.
void UIShopView::RefreshTexts() {
    for (Engine::LocalizedText* text : parts.localizeStringEvents) {
        text->Refresh();
    }
}

} // namespace Tolva::Economy
