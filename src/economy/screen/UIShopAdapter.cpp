/*
 * Builds the shop's pages from their models and scrolls to the page that holds the selected item.
 * SetItems has to come first: it keeps the models, rebuilds the pages, gives the scroller their
 * count and then scrolls. Until then, scrolling to the selection and clearing only log a message.
 */
#include "economy/screen/UIShopAdapter.h"

#include "core/logging/DevLog.h"
#include "economy/screen/UIShopItemView.h"
#include "economy/screen/UIShopPageScroller.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/input/PagedScrollView.h"

#include <algorithm>

namespace Tolva::Economy {
namespace {

constexpr const char* NO_ITEMS_MESSAGE = "You must set item's before use adapter";

bool HoldsSelection(const ShopPageModel& page) {
    return std::ranges::any_of(page.items, &ShopItemModel::IsSelected);
}

} // namespace

void UIShopPageView::SetData(const ShopPageModel& shopPageModel) {
    // The number of views is fixed. With six views and four items the last two are hidden, and
    // items beyond the sixth would not be shown.
    for (std::size_t i = 0; i < itemViews.size(); ++i) {
        const bool hasItem = i < shopPageModel.items.size();
        itemViews[i]->Object().SetActive(hasItem);
        if (hasItem) {
            itemViews[i]->SetData(shopPageModel.items[i]);
        }
    }
}

void UIShopAdapter::SetItems(std::vector<ShopPageModel> pages) {
    items = std::move(pages);
    scrollView.ClearPages();
    for (std::size_t i = 0; i < items->size(); ++i) {
        // Page i is built with layout i, and `at` throws if there are more pages than layouts.
        pageSettings.at(i).prefab(scrollView.AddPage("page").Object()).SetData((*items)[i]);
    }
    // The count is read from the scroll view, so the pages must have been added by now.
    pageScroller.Configure(ItemsCount());
    ScrollToSelectedItem();
}

int UIShopAdapter::ItemsCount() const {
    return scrollView.PageCount();
}

void UIShopAdapter::ScrollToSelectedItem() {
    if (!items) {
        Core::DevLog::Error(NO_ITEMS_MESSAGE);
        return;
    }
    const auto page = std::ranges::find_if(*items, HoldsSelection);
    // The first page with a selected item wins, and page 0 is used when there is none.
    scrollView.ScrollTo(page == items->end() ? 0 : static_cast<int>(page - items->begin()), false);
}

void UIShopAdapter::Clear() {
    if (!items) {
        Core::DevLog::Warn(NO_ITEMS_MESSAGE);
        return;
    }
    // The list is emptied but still counts as set, so a later scroll to the selection goes to page
    // 0 without logging an error.
    items->clear();
    scrollView.ClearPages();
}

} // namespace Tolva::Economy
