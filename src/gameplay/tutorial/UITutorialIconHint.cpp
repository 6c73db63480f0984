/*
 * Shows and hides a hint by driving two values together, the opacity of the canvas group and the
 * position of the image. Both directions go through MoveTo, so the latest call wins.
 */
#include "gameplay/tutorial/UITutorialIconHint.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace Tolva::Gameplay {
namespace {

// Measured from the shown position {0, 0}: a hidden image waits 90 units higher.
constexpr glm::vec2 HIDDEN_POSITION{0, 90};

} // namespace

void UITutorialIconHint::SetIsPossibleMove(bool value) {
    isPossibleMove = value;
    parts.image.SetSprite(isPossibleMove ? parts.possibleSprite : parts.impossibleSprite);
}

void UITutorialIconHint::Show() {
    MoveTo(1, {0, 0}, true);
}

void UITutorialIconHint::Hide(bool animate) {
    MoveTo(0, HIDDEN_POSITION, animate);
}

void UITutorialIconHint::MoveTo(float alpha, glm::vec2 position, bool animate) const {
    // A tween still running would write over the new values; a fade-in, for one, would bring back
    // a hint just hidden at once.
    Engine::Tweens::Kill(parts.canvasGroup);
    Engine::Tweens::Kill(parts.imageRectTransform);
    if (animate) {
        Engine::Tweens::Fade(parts.canvasGroup, alpha, parts.animationTime);
        Engine::Tweens::AnchoredMove(parts.imageRectTransform, position, parts.animationTime);
    } else {
        parts.canvasGroup.SetAlpha(alpha);
        parts.imageRectTransform.SetAnchoredPosition(position);
    }
}

} // namespace Tolva::Gameplay
