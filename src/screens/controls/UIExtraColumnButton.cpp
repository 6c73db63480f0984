/*
 * Mirrors the state of two services in a button: one supplies the badge number and the icon, the
 * other the object to stay over. Events update both while the component is enabled, and a check in
 * each late update fades the button according to whether its target is active. `Construct` must
 * come before the first enabling.
 */
#include "screens/controls/UIExtraColumnButton.h"

#include "contracts/gameplay/IExtraColumnService.h"
#include "contracts/gameplay/IExtraColumnTarget.h"
#include "core/camera/LookAt.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTweens.h"
#include "screens/controls/UIIconButton.h"

namespace Tolva::Screens {
namespace {

constexpr float FADE_SECONDS = 0.12f;

} // namespace

void UIExtraColumnButton::Construct(const Gameplay::IExtraColumnService& service,
                                    const Gameplay::IExtraColumnTarget& target) {
    extraColumnService = &service;
    extraColumnTarget = &target;
}

void UIExtraColumnButton::OnEnable() {
    subscriptions += extraColumnService->ExtraColumnStateChanged().Subscribe([this] { UpdateView(); });
    subscriptions += extraColumnTarget->ExtraColumnTargetChanged().Subscribe(
        [this](Engine::SceneObject& target) { parts.lookAt.SetTarget(&target); });
    // Disabling drops the subscriptions, so whatever changed meanwhile is read afresh here.
    UpdateView();
    parts.lookAt.SetTarget(extraColumnTarget->ColumnTarget());
}

void UIExtraColumnButton::LateUpdate() {
    const Engine::SceneObject* target = parts.lookAt.Target();
    // Without a target the button stays visible.
    const bool hasRoom = target == nullptr || target->IsActiveSelf();
    // The raycast flag doubles as the memory of the last state, so a fade starts on a change and
    // not in every frame.
    if (hasRoom != parts.canvasGroup.BlocksRaycasts()) {
        parts.canvasGroup.SetBlocksRaycasts(hasRoom);
        // An unfinished fade would otherwise compete with the new one over the same alpha.
        Engine::Tweens::Kill(parts.canvasGroup);
        Engine::Tweens::Fade(parts.canvasGroup, hasRoom ? 1.0f : 0.0f, FADE_SECONDS);
    }
}

void UIExtraColumnButton::UpdateView() const {
    parts.button.SetBadge(extraColumnService->ExtraItemsLeft());
    if (const int granted = extraColumnService->ExtraItemsCount();
        granted >= 0 && granted < std::ssize(parts.iconSprites)) {
        // The count is a zero-based index: 2 picks the third sprite.
        parts.iconImage.SetSprite(parts.iconSprites[static_cast<std::size_t>(granted)]);
    }
}

} // namespace Tolva::Screens
