/*
 * Adds a disabled look and an optional badge to a button. State changes swap sprites and fade the
 * icon before the base class handles them, while the badge's visibility is kept in a flag.
 */
#include "screens/controls/UIIconButton.h"

#include "engine/scene/SceneObject.h"
#include "screens/controls/UIBadge.h"

namespace Tolva::Screens {

void UIIconButton::DoStateTransition(Engine::SelectionState state) {
    const bool isDisabled = state == Engine::SelectionState::Disabled;
    if (look.backgroundImage != nullptr) {
        // A null override brings the image's own sprite back.
        look.backgroundImage->SetOverrideSprite(isDisabled ? look.disabledSprite : nullptr);
    }
    if (look.shadowImage != nullptr) {
        look.shadowImage->SetOverrideSprite(isDisabled ? look.disabledShadowSprite : nullptr);
    }
    if (look.iconImage != nullptr) {
        look.iconImage->SetAlpha(isDisabled ? 0.5f : 1.0f);
    }
    Button::DoStateTransition(state);
}

void UIIconBadgeButton::SetBadge(int value) {
    badge.SetValue(value);
    ShowBadge();
}

void UIIconBadgeButton::OnEnable() {
    UIIconButton::OnEnable();
    // Applies the stored flag, which the constructor sets without touching the badge.
    SetHasBadge(hasBadge);
}

void UIIconBadgeButton::SetHasBadge(bool value) {
    hasBadge = value;
    badge.Object().SetActive(value);
}

} // namespace Tolva::Screens
