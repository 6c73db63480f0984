/*
 * Keeps a row of page dots in step with a scrollbar: Configure replaces the dots, and UpdateView
 * marks one from the scrollbar's value, both then and on each change while enabled.
 */
#include "economy/screen/UIShopPageScroller.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/input/PagedScrollView.h"

#include <algorithm>
#include <cmath>

namespace Tolva::Economy {

void UIShopPageScroller::Configure(int count) {
    for (const UIShopPageScrollerItem* item : std::exchange(items, {})) {
        item->Object().Destroy();
    }
    for (int i = 0; i < count; ++i) {
        items.push_back(&parts.pageScrollerItemPrefab(parts.content));
    }
    UpdateView();
}

void UIShopPageScroller::OnEnable() {
    scrolled = parts.scrollbar.ValueChanged().Subscribe([this](float) { UpdateView(); });
}

void UIShopPageScroller::UpdateView() {
    // Four dots give a last page of 3, so a value of 0.4 becomes 1.2 and marks dot 1. With no dots
    // the maximum keeps this at 0 rather than -1.
    const float lastPage = std::max(0.0f, static_cast<float>(items.size()) - 1);
    // lrint takes halves to the even neighbour.
    selectedIndex = static_cast<int>(std::lrint(lastPage * std::clamp(parts.scrollbar.Value(), 0.0f, 1.0f)));
    for (int index = 0; UIShopPageScrollerItem * item : items) {
        item->SetSelected(index++ == selectedIndex);
    }
}

} // namespace Tolva::Economy
