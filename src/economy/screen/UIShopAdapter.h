#pragma once

#include "economy/screen/ShopModels.h"
#include "engine/scene/Component.h"

#include <optional>
#include <utility>
#include <vector>

namespace Tolva::Engine {
class PagedScrollView;
}

namespace Tolva::Economy {

class UIShopItemView;
class UIShopPageScroller;

/// One page of cells. Those that it has no item for are switched off.
class UIShopPageView final : public Engine::Component {
public:
    explicit UIShopPageView(std::vector<UIShopItemView*> itemViews) : itemViews(std::move(itemViews)) {}

    void SetData(const ShopPageModel& shopPageModel);

private:
    std::vector<UIShopItemView*> itemViews;
};

/// Fills the scroll view with a tab's pages. Each page is built from the layout of its own index, so none is reused.
class UIShopAdapter final : public Engine::Component {
public:
    UIShopAdapter(Engine::PagedScrollView& scrollView, UIShopPageScroller& pageScroller)
        : scrollView(scrollView), pageScroller(pageScroller) {}

    void SetPageSettings(std::vector<PageSettings> value) { pageSettings = std::move(value); }
    /// Replaces the pages, and goes to that of the selected item. There must be a layout for each.
    void SetItems(std::vector<ShopPageModel> pages);
    /// The number of pages.
    int ItemsCount() const;

    /// Goes at once to the first page that holds a selected item, or else to the first of all.
    void ScrollToSelectedItem();
    void Clear();

private:
    Engine::PagedScrollView& scrollView;
    UIShopPageScroller& pageScroller;
    std::vector<PageSettings> pageSettings;
    std::optional<std::vector<ShopPageModel>> items; // Absent until the first are set.
};

} // namespace Tolva::Economy
