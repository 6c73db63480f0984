/*
 * Plays the finish popup's entrance each time it is enabled, while on-demand rendering is told
 * that an animation is running. Starting values are set before their tweens, so a second showing
 * starts afresh. `Construct` must come before the first enabling, as `OnEnable` uses the rendering
 * service at once.
 */
#include "screens/finish/UIFinishViewAnimation.h"

#include "contracts/device/IOnDemandRendering.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/text/Text.h"

namespace Tolva::Screens {

using Engine::Ease;
namespace Tweens = Engine::Tweens;

namespace {

// In seconds. It also sets when the rendering animation is stopped, so a tween longer than this
// would outlast it.
constexpr float BOUNCE_TIME = 1;
constexpr float FADE_TIME = 0.25f;

void DropIn(Engine::RectTransform& rect, float height) {
    rect.SetAnchoredPosition({0, height});
    Tweens::AnchoredMove(rect, {0, 0}, BOUNCE_TIME).SetEase(Ease::OutElastic(0.7f, 0.5f));
}

} // namespace

void UIFinishViewAnimation::OnEnable() {
    onDemandRendering->StartAnimation();

    Engine::Transform& background = parts.backgroundImage.GetTransform();
    background.SetLocalScale(0);
    Tweens::Scale(background, 1, BOUNCE_TIME).SetEase(Ease::OutElastic(0.1f, 0.5f));

    // The background drops as well as scales; the two tweens drive separate properties.
    DropIn(parts.backgroundImage, 30);
    DropIn(Engine::RectTransform::Of(parts.titleText), 90);
    DropIn(parts.buttonRectTransform, 90);
    DropIn(parts.rewardRectTransform, 60);

    parts.buttonCanvasGroup.SetAlpha(0);
    Tweens::Fade(parts.buttonCanvasGroup, 1, FADE_TIME);
    parts.titleText.SetAlpha(0);
    Tweens::Fade(parts.titleText, 1, FADE_TIME);

    // Kept so that `OnDisable` can complete it if the popup goes away within the second.
    demandTween =
        Tweens::DelayedCall(*this, BOUNCE_TIME, [this] { onDemandRendering->StopAnimation(); }).SetUnscaledTime();
}

} // namespace Tolva::Screens
