#include "gameplay/tutorial/TutorialFinger.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <glm/glm.hpp>

namespace Tolva::Gameplay {
namespace {

constexpr int TAPS = 5;
constexpr float TAP_SECONDS = 1.1f;
constexpr glm::vec2 DRAWN_BACK{22, -56};

// The phases of a tap, from 0 to 1: the hand draws back, comes in again, and a ripple spreads from its tip.
constexpr float FARTHEST = 0.35f;
constexpr float TOUCH = 0.55f;

} // namespace

void TutorialFinger::OnEnable() {
    Pose(0);
    Engine::Tweens::Float(*this, 0, 1, TAP_SECONDS, [this](float phase) { Pose(phase); })
        .SetEase(Engine::Ease::Linear)
        .SetLoops(TAPS);
}

void TutorialFinger::OnDisable() {
    Engine::Tweens::Kill(*this);
}

void TutorialFinger::Pose(float phase) const {
    const float distance = glm::smoothstep(0.0f, FARTHEST, phase) - glm::smoothstep(FARTHEST, TOUCH, phase);
    hand.SetAnchoredPosition(DRAWN_BACK * distance);

    const float spread = (phase - TOUCH) / (1 - TOUCH);
    ripple.SetAlpha(spread > 0 ? 1 - spread : 0);
    ripple.GetTransform().SetLocalScale(glm::vec3(glm::mix(0.3f, 1.0f, glm::max(spread, 0.0f))));
}

} // namespace Tolva::Gameplay
