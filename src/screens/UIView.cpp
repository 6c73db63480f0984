/*
 * Switches an element's object, alpha and input together; Show activates the object first and Hide
 * deactivates it last, so the canvas group changes while it is active.
 */
#include "screens/UIView.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace Tolva::Screens {

void UIView::Show() {
    Object().SetActive(true);
    canvasGroup.SetAlpha(1);
    SetTakesInput(true);
}

void UIView::Hide() {
    canvasGroup.SetAlpha(0);
    SetTakesInput(false);
    Object().SetActive(false);
}

void UIView::SetTakesInput(bool value) {
    canvasGroup.SetInteractable(value);
    canvasGroup.SetBlocksRaycasts(value);
}

} // namespace Tolva::Screens
