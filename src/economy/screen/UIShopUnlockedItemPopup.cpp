/*
 * Presents one unlocked item with a halo until its apply button hides the popup and runs the
 * callback given to Configure.
 */
#include "economy/screen/UIShopUnlockedItemPopup.h"

#include "economy/screen/UIShopItemView.h"
#include "engine/ui/input/Button.h"
#include "screens/controls/UIHaloLightAnimation.h"

#include <utility>

namespace Tolva::Economy {

void UIShopUnlockedItemPopup::Configure(const ShopItemModel& item, std::function<void()> callback) {
    model.emplace(item);
    onHide = std::move(callback);
}

void UIShopUnlockedItemPopup::Show() {
    UIView::Show(); // First, because the halo can play only once it is awake.
    parts.haloLightAnimation.Show();
    parts.haloLightAnimation.Play();
    // Throws std::bad_optional_access if Configure has not been called.
    parts.itemView.SetData(model.value());
}

void UIShopUnlockedItemPopup::Hide() {
    UIView::Hide();
    parts.haloLightAnimation.Hide();
    // An empty callback is allowed here; calling one would throw.
    if (onHide) {
        onHide();
    }
}

void UIShopUnlockedItemPopup::OnEnable() {
    applyClicked = parts.applyButton.Clicked().Subscribe([this] { Hide(); });
}

} // namespace Tolva::Economy
