#pragma once

#include "engine/scene/Component.h"

namespace Tolva::Engine {
class Image;
class RectTransform;
} // namespace Tolva::Engine

namespace Tolva::Gameplay {

/// A hand that taps a few times whenever it appears, and then rests, so that a waiting board need not be redrawn.
class TutorialFinger final : public Engine::Component {
public:
    /// The hand's pivot is its fingertip, and it touches at anchored position (0, 0).
    TutorialFinger(Engine::RectTransform& hand, Engine::Image& ripple) : hand(hand), ripple(ripple) {}

private:
    void OnEnable() override;
    void OnDisable() override;
    void Pose(float phase) const;

    Engine::RectTransform& hand;
    Engine::Image& ripple;
};

} // namespace Tolva::Gameplay
