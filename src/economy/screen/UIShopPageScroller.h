/*
 * Shows as a row of dots how far a scrollbar has moved through the pages. The row makes its dots
 * through a factory and only reads the scrollbar; each dot is an image that swaps between two
 * sprites.
 */
#pragma once

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

#include <functional>
#include <utility>
#include <vector>

namespace Tolva::Engine {
class Scrollbar;
}

namespace Tolva::Economy {

/// One page dot.
class UIShopPageScrollerItem final : public Engine::Component {
public:
    UIShopPageScrollerItem(Engine::Image& image, Engine::SpriteRef selectedSprite, Engine::SpriteRef disabledSprite)
        : image(image), selectedSprite(std::move(selectedSprite)), disabledSprite(std::move(disabledSprite)) {}

    void SetSelected(bool isSelected) { image.SetSprite(isSelected ? selectedSprite : disabledSprite); }

private:
    Engine::Image& image;
    Engine::SpriteRef selectedSprite;
    Engine::SpriteRef disabledSprite;
};

/// A dot for each page, with that of the page nearest to the scrollbar's value marked.
class UIShopPageScroller final : public Engine::Component {
public:
    struct Parts {
        Engine::SceneObject& content;
        // Makes a dot under `parent`. Configure calls it once for each page, and destroys the
        // earlier dots' objects itself.
        std::function<UIShopPageScrollerItem&(Engine::SceneObject& parent)> pageScrollerItemPrefab;
        const Engine::Scrollbar& scrollbar;
    };

    explicit UIShopPageScroller(Parts parts) : parts(std::move(parts)) {}

    void Configure(int count);
    int SelectedIndex() const { return selectedIndex; }

private:
    void OnEnable() override;
    void OnDisable() override { scrolled.Disconnect(); }
    void UpdateView();

    Parts parts;
    std::vector<UIShopPageScrollerItem*> items;
    // As of the last UpdateView. It is 0 both on the first page and when there are no pages.
    int selectedIndex = 0;
    Engine::Subscription scrolled;
};

} // namespace Tolva::Economy
