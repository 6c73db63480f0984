/*
 * Draws the shop's tabs and keeps which one is selected. Each tab reports its own taps as a
 * category, and the bar subscribes to them, records the choice and sets every tab active or not. A
 * tab does not change its look when it is tapped, but waits for SetIsActive.
 */
#pragma once

#include "contracts/core/StorageItem.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Math.h"
#include "engine/scene/Component.h"

#include <utility>
#include <vector>

namespace Tolva::Engine {
class Button;
class Image;
class Text;
} // namespace Tolva::Engine

namespace Tolva::Economy {

using CategoryEvent = Engine::Event<Core::StorageCategory>;

/// One tab. It stands up while it is active, and sinks behind the pages otherwise.
class UIShopCategoryView final : public Engine::Component {
public:
    // Refers to objects made elsewhere, which must outlive the view. Copying the struct copies the
    // references and not the objects.
    struct Parts {
        Core::StorageCategory category;
        Engine::Button& button;
        Engine::Transform& container;
        Engine::Image& background;
        Engine::Text& title;
        Engine::Image& icon;
        Engine::SceneObject& shadowObject;
        glm::vec3 disabledContainerPosition{0, -25, 0};
        glm::vec3 disabledContainerScale{0.9f};
        Engine::Color activeMainColor;
        Engine::Color disabledMainColor;
        Engine::Color activeBackgroundColor;
        Engine::Color disabledBackgroundColor;
        float activeFontSize;
        float disabledFontSize;
    };

    explicit UIShopCategoryView(const Parts& parts) : parts(parts) {}

    Core::StorageCategory Category() const { return parts.category; }
    bool IsActive() const { return isActive; }
    void SetIsActive(bool value);
    const CategoryEvent& Clicked() const { return clicked; }

private:
    void OnEnable() override;
    void OnDisable() override { buttonClicked.Disconnect(); }

    Parts parts;
    // The constructor does not apply the resting look; the first call to SetIsActive does.
    bool isActive = false;
    CategoryEvent clicked;
    Engine::Subscription buttonClicked;
};

/// The tab bar.
class UIShopCategories final : public Engine::Component {
public:
    // With both off, a new category is shown without an event. A tap sets only `notify`, so
    // tapping the current tab does nothing.
    struct SelectOptions {
        /// Raises `CategorySelected`.
        bool notify = false;
        /// Selects the category even when it is the selected one.
        bool force = false;
    };

    explicit UIShopCategories(std::vector<UIShopCategoryView*> categoryViews)
        : categoryViews(std::move(categoryViews)) {}

    Core::StorageCategory SelectedCategory() const { return selectedCategory; }
    void Select(Core::StorageCategory category, SelectOptions options);
    const CategoryEvent& CategorySelected() const { return categorySelected; }

private:
    void OnEnable() override;
    void OnDisable() override { tabClicks.Clear(); }

    // Not owned. Selecting a category that no view here has leaves every tab inactive.
    std::vector<UIShopCategoryView*> categoryViews;
    // Starts as None, so that the first real choice passes the repeat check in Select without
    // `force`.
    Core::StorageCategory selectedCategory = Core::StorageCategory::None;
    CategoryEvent categorySelected;
    Engine::Subscriptions tabClicks;
};

} // namespace Tolva::Economy
