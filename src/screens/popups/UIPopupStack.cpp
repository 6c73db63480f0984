/*
 * Walks the popups from the top down, late in every frame, and covers those below a fully shown
 * one.
 */
#include "screens/popups/UIPopupStack.h"

#include "engine/scene/SceneObject.h"
#include "screens/popups/UIPopupView.h"

#include <ranges>

namespace Tolva::Screens {

void UIPopupStack::LateUpdate() {
    bool isShownAbove = false;
    bool isCoveredAbove = false;
    for (const Engine::SceneObject* child : Object().Children() | std::views::reverse) {
        auto* popup = child->Find<UIPopupView>();
        if (popup == nullptr) {
            continue;
        }
        if (!child->IsActiveInHierarchy()) {
            popup->SetCovered(false);
            continue;
        }
        // Under a popup that is visible but not yet fully shown, a lower one keeps its state:
        // covered stays covered, uncovered stays uncovered.
        popup->SetCovered(isCoveredAbove || (isShownAbove && popup->IsCovered()));
        if (popup->IsVisible()) {
            isShownAbove = true;
            isCoveredAbove = isCoveredAbove || popup->IsFullyShown();
        }
    }
}

} // namespace Tolva::Screens
