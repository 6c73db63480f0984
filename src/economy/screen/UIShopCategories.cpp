/*
 * Turns a tap on a shop tab into a change of category. A tab's button raises that tab's category,
 * the bar passes it to Select, and Select restyles the tabs before it tells its listeners. Both
 * classes subscribe while they are enabled, so a disabled bar hears no taps.
 */
#include "economy/screen/UIShopCategories.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/input/Button.h"
#include "engine/ui/text/Text.h"

namespace Tolva::Economy {

void UIShopCategoryView::SetIsActive(bool value) {
    isActive = value;
    const Engine::Color mainColor = isActive ? parts.activeMainColor : parts.disabledMainColor;
    parts.shadowObject.SetActive(!isActive);
    parts.background.SetColor(isActive ? parts.activeBackgroundColor : parts.disabledBackgroundColor);
    parts.icon.SetColor(mainColor);
    parts.title.SetColor(mainColor);
    parts.title.SetFontSize(isActive ? parts.activeFontSize : parts.disabledFontSize);
    // Standing is fixed at no offset and full size, so only the sunken pose comes from the parts.
    parts.container.SetLocalPosition(isActive ? glm::vec3(0) : parts.disabledContainerPosition);
    parts.container.SetLocalScale(isActive ? glm::vec3(1) : parts.disabledContainerScale);
}

void UIShopCategoryView::OnEnable() {
    buttonClicked = parts.button.Clicked().Subscribe([this] { clicked.Raise(parts.category); });
}

void UIShopCategories::Select(Core::StorageCategory category, SelectOptions options) {
    if (category == selectedCategory && !options.force) {
        return;
    }
    selectedCategory = category;
    for (UIShopCategoryView* view : categoryViews) {
        view->SetIsActive(view->Category() == category);
    }
    // Raised last, so a listener that reads SelectedCategory already gets the new one.
    if (options.notify) {
        categorySelected.Raise(category);
    }
}

void UIShopCategories::OnEnable() {
    for (const UIShopCategoryView* view : categoryViews) {
        tabClicks +=
            view->Clicked().Subscribe([this](Core::StorageCategory category) { Select(category, {.notify = true}); });
    }
}

} // namespace Tolva::Economy
