/*
 * Shows one shop item in a cell and keeps it in step with the shop. SetData stores the item, draws
 * its state and starts loading its icon; after that, events from the shop service redraw the
 * border, lock and price. The icon is loaded, rasterised for the size at which it will be drawn,
 * and faded in. A later item or the end of the cell cancels that work or gives the asset back. The
 * drawing methods need a model, so they are reached only once SetData has stored one.
 */
#include "economy/screen/UIShopItemView.h"

#include "contracts/core/Constants.h"
#include "contracts/core/IAssetProvider.h"
#include "core/logging/DevLog.h"
#include "engine/platform/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Waits.h"
#include "engine/scene/World.h"
#include "engine/text/Localization.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/kit/Kit.h"
#include "sdk/crashreporting/ICrashReporting.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Tolva::Economy {
namespace {

using Core::ItemUnlockType;
namespace Kit = Engine::Kit;

constexpr float ICON_FADE_SECONDS = 0.12f;

/// In the pixels of the drawing resolution, which need not be the window's.
glm::vec2 DrawnSize(const Engine::RectTransform& rect) {
    const Engine::Screen& screen = rect.GetWorld().GetScreen();
    // A rect 200 wide in a window 1000 wide that draws at 2000 comes to 400.
    return rect.ScreenRect().size * glm::vec2(screen.DrawingSize()) / glm::vec2(screen.Size());
}

/// Rasterises vector art on a worker, so that the frame that first shows it in `area` does not have to.
Engine::Task<> Prepare(Engine::SpriteRef sprite, glm::vec2 area) {
    const glm::vec2 ratio = area / sprite->Size();
    // The smaller ratio fits the whole picture in the area: art of 400 by 200 in an area of 200 by
    // 200 has ratios 0.5 and 1, so it is rasterised at 200 by 100.
    const glm::vec2 pixels = glm::ceil(sprite->Size() * std::min(ratio.x, ratio.y));
    if (!sprite->HasTextureFor(pixels)) {
        auto rasterising = Engine::RunOnWorker([art = sprite->Art(), pixels] { return art->Rasterise(pixels); });
        Engine::Bitmap bitmap = co_await rasterising;
        sprite->Adopt(std::move(bitmap));
    }
}

std::string AmountText(const ShopItemModel& model) {
    const auto [unlockType, amount] = model.item.content;
    switch (unlockType) {
    case ItemUnlockType::UnlockByRewarded:
        // Progress of 1 towards an amount of 3 reads "1/3".
        return fmt::format("{0}/{1}", model.shopService.GetUnlockProgress(model.item), amount);
    case ItemUnlockType::BuyInShop:
        return std::to_string(amount);
    case ItemUnlockType::UnlockedByDefault:
        break;
    }
    return Engine::Theme::Current().Strings().Get("shop.price.free");
}

} // namespace

void UIShopItemView::SetData(const ShopItemModel& value) {
    model.emplace(value);
    Object().SetName(value.item.id);
    // A disabled cell subscribes in OnEnable instead, which finds the model stored here.
    if (IsActiveAndEnabled()) {
        FollowShop();
    }
    UpdateView();
    iconLoads.Start(LoadIcon(Core::Constants::ICONS_ADDRESS_PREFIX + value.item.id));
}

void UIShopItemView::OnEnable() {
    buttonClicked = parts.button.Clicked().Subscribe([this] {
        if (model) {
            clicked->Raise(ShopItemModel(*model)); // A copy: a listener may give this cell another item.
        }
    });
    FollowShop();
}

void UIShopItemView::OnDisable() {
    buttonClicked.Disconnect();
    shopEvents.Clear();
}

void UIShopItemView::FollowShop() {
    // SetData and OnEnable both come here, so the old subscriptions go first, or one event would
    // redraw the cell twice.
    shopEvents.Clear();
    if (model) {
        // The arguments are ignored, because selecting one item also has to take the border off
        // another.
        const auto redraw = [this](const auto&...) { UpdateView(); };
        shopEvents += model->shopService.ItemSelected().Subscribe(redraw);
        shopEvents += model->shopService.ItemUnlocked().Subscribe(redraw);
        shopEvents += model->shopService.UnlockProgressIncreased().Subscribe(redraw);
    }
}

void UIShopItemView::UpdateView() {
    parts.border.SetActive(model->IsSelected());
    parts.labelContainer.SetActive(model->IsLocked());
    parts.edgeContainer.SetActive(model->IsLocked());
    // Last, because it may hide the label that was switched on above.
    UpdateLabel();
}

void UIShopItemView::UpdateLabel() {
    if (!model->shopService.IsUnlockable(model->item)) {
        parts.labelContainer.SetActive(false); // There is no price to show for it.
        return;
    }
    const ItemUnlockType unlockType = model->item.content.unlockType;
    const auto palette = std::ranges::find(parts.colorPalettes, unlockType, &Palette::unlockType);
    if (palette == parts.colorPalettes.end()) {
        throw std::logic_error("The shop's cells have no colours for the unlock type of " + model->item.id);
    }
    parts.labelBackground.SetSprite(Kit::Art("price-tag", palette->color));
    parts.labelAmountText.SetFontSize(palette->fontSize);
    parts.labelAmountText.SetColor(palette->textColor);
    parts.labelAmountText.SetText(AmountText(*model));
    parts.coinsImage.SetActive(unlockType == ItemUnlockType::BuyInShop);
    parts.playAdImage.SetActive(unlockType == ItemUnlockType::UnlockByRewarded);
    // The text and the icons beside it have changed, so the row must be laid out again.
    Engine::RebuildLayout(parts.labelContainer);
}

Engine::Task<> UIShopItemView::LoadIcon(std::string address) {
    Core::IAssetProvider& assetProvider = model->assetProvider;
    if (address == loadedAddress || !assetProvider.IsLocalAssetExist(address)) {
        co_return;
    }
    UnloadIcon();
    // The old source may just have been cancelled, and this load needs a token of its own.
    cts = {};
    const Engine::CancellationToken token = cts.Token();
    isLoading = true;
    try {
        auto loading =
            Core::AssetProviderExtensions::LoadAssetWithCancellation<Engine::Sprite>(assetProvider, address, token);
        const Engine::SpriteRef icon = co_await loading;
        if (icon) {
            // Recorded before the next wait, so that UnloadIcon gives the asset back even if the
            // item changes during rasterising.
            loadedAddress = address;
            auto preparing = Engine::WithCancellation(Prepare(icon, DrawnSize(parts.content)), token);
            co_await preparing;

            Engine::Image& image =
                Kit::AddImage(parts.content, "icon", Kit::Fill(), icon, Engine::Color{}.WithAlpha(0));
            Engine::Tweens::Fade(image, 1, ICON_FADE_SECONDS);
            iconInstance = &image.Object();
            UpdateView();
        }
    } catch (const Engine::OperationCanceled&) {
        // UnloadIcon, which cancelled it, does the tidying.
    } catch (const std::exception& error) {
        Core::DevLog::LogException(error);
        model->crashReporting.LogException(error);
    }
    isLoading = false;
}

void UIShopItemView::UnloadIcon() {
    if (isLoading) {
        cts.Cancel();
    }
    // Emptied as it is read, so a second call finds nothing to release. The address goes back
    // through the current model, so the items that a cell shows in turn must share one asset
    // provider.
    if (const auto address = std::exchange(loadedAddress, std::nullopt)) {
        model->assetProvider.UnloadAsset(*address);
    }
    if (Engine::SceneObject* icon = std::exchange(iconInstance, nullptr)) {
        icon->Destroy();
    }
}

} // namespace Tolva::Economy
