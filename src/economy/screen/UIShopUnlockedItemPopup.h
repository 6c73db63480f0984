#pragma once

#include "economy/screen/ShopModels.h"
#include "screens/UIView.h"

#include <functional>
#include <optional>

namespace Tolva::Engine {
class Button;
}

namespace Tolva::Screens {
class UIHaloLightAnimation;
}

namespace Tolva::Economy {

class UIShopItemView;

/// Shows off an item that has just been unlocked, over the shop, until the player applies it.
class UIShopUnlockedItemPopup final : public Screens::UIView {
public:
    struct Parts {
        Engine::CanvasGroup& canvasGroup;
        Screens::UIHaloLightAnimation& haloLightAnimation;
        UIShopItemView& itemView;
        Engine::Button& applyButton;
    };

    explicit UIShopUnlockedItemPopup(const Parts& parts) : UIView(parts.canvasGroup), parts(parts) {}

    /// Call before `Show`. The callback runs once the popup has hidden.
    void Configure(const ShopItemModel& item, std::function<void()> callback);
    void Show() override;
    void Hide() override;

private:
    void OnEnable() override;
    void OnDisable() override { applyClicked.Disconnect(); }

    Parts parts;
    std::optional<ShopItemModel> model;
    std::function<void()> onHide;
    Engine::Subscription applyClicked;
};

} // namespace Tolva::Economy
