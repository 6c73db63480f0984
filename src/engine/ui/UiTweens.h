#pragma once

#include "engine/animation/Tweens.h"
#include "engine/runtime/Math.h"

namespace Tolva::Engine {

class CanvasGroup;
class Graphic;
class RectTransform;

/// Each tween belongs to the component that it changes.
namespace Tweens {

Tween Fade(CanvasGroup& group, float end, float duration);
Tween Fade(Graphic& graphic, float end, float duration);
Tween AnchoredMove(RectTransform& rect, glm::vec2 end, float duration);
Tween AnchoredMoveY(RectTransform& rect, float end, float duration);

} // namespace Tweens
} // namespace Tolva::Engine
