/*
 * Builds tweens that read and write one property of an interface component through a pair of
 * lambdas. These hold the component by reference, so it has to be alive whenever they run.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Tolva::Engine::Tweens {
namespace {

template <typename T>
Tween FadeAlpha(T& target, float end, float duration) {
    return To(
        target, [&target] { return target.Alpha(); }, [&target](float alpha) { target.SetAlpha(alpha); }, end,
        duration);
}

} // namespace

Tween Fade(CanvasGroup& group, float end, float duration) {
    return FadeAlpha(group, end, duration);
}

Tween Fade(Graphic& graphic, float end, float duration) {
    return FadeAlpha(graphic, end, duration);
}

Tween AnchoredMove(RectTransform& rect, glm::vec2 end, float duration) {
    return To(
        rect, [&rect] { return rect.AnchoredPosition(); },
        [&rect](glm::vec2 position) { rect.SetAnchoredPosition(position); }, end, duration);
}

Tween AnchoredMoveY(RectTransform& rect, float end, float duration) {
    return To(
        rect, [&rect] { return rect.AnchoredPosition().y; },
        [&rect](float y) {
            // Reads x afresh at each step, so a change made to x while the tween runs is kept and
            // not set back.
            rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
        },
        end, duration);
}

} // namespace Tolva::Engine::Tweens
