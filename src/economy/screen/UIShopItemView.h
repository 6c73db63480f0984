#pragma once

#include "economy/screen/ShopModels.h"
#include "engine/runtime/Cancellation.h"
#include "engine/scene/Component.h"
#include "engine/ui/kit/Theme.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tolva::Engine {
class Button;
class Image;
class RectTransform;
class Text;
struct Placement;
} // namespace Tolva::Engine

namespace Tolva::Economy {

/// One item's cell: its icon, whether it is selected, and what it costs while it is locked.
/// Its object takes the item's id as its name. It holds its icon only for as long as it shows it.
class UIShopItemView final : public Engine::Component {
public:
    /// The look of the label for one way of unlocking.
    struct Palette {
        Core::ItemUnlockType unlockType;
        Engine::Tone color;
        float fontSize;
        Engine::Color textColor;
    };

    struct Parts {
        std::vector<Palette> colorPalettes;
        Engine::Button& button;
        Engine::SceneObject& border;
        Engine::RectTransform& content;
        Engine::SceneObject& labelContainer;
        Engine::Image& labelBackground;
        Engine::Text& labelAmountText;
        Engine::SceneObject& coinsImage;
        Engine::SceneObject& playAdImage;
        Engine::SceneObject& edgeContainer;
    };

    /// The size of a cell whose picture has this width.
    static glm::vec2 SizeFor(float pictureWidth);
    static UIShopItemView& Instantiate(Engine::SceneObject& parent, const Engine::Placement& place,
                                       std::shared_ptr<ShopItemClicked> clicked);
    UIShopItemView(Parts parts, std::shared_ptr<ShopItemClicked> clicked)
        : parts(std::move(parts)), clicked(std::move(clicked)) {}

    void SetData(const ShopItemModel& value);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { UnloadIcon(); }

    void FollowShop();
    void UpdateView();
    void UpdateLabel();
    Engine::Task<> LoadIcon(std::string address);
    void UnloadIcon();

    Parts parts;
    std::shared_ptr<ShopItemClicked> clicked;
    std::optional<ShopItemModel> model;
    std::optional<std::string> loadedAddress;
    Engine::SceneObject* iconInstance = nullptr;
    Engine::CancellationSource cts;
    bool isLoading = false;
    Engine::Subscription buttonClicked;
    Engine::Subscriptions shopEvents;
    Engine::TaskScope iconLoads; // Not the component's own scope: a load must still be there to hear its cancellation.
};

} // namespace Tolva::Economy
