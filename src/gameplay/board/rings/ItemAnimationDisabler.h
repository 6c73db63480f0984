#pragma once

#include "core/effects/AnimationFinishDisabler.h"
#include "engine/animation/Animator.h"

#include <string_view>

namespace Tolva::Gameplay {

/// The values of a ring animator's "state": falling, lifted, landed and travelling.
enum class AnimationState { Initial = 0, Idle = 1, Placed = 2, Move = 3 };

inline constexpr std::string_view ITEM_STATE_PARAMETER = "state";

/// Switches a ring's animator off once the ring has landed, so that a resting ring costs nothing.
class ItemAnimationDisabler final : public Core::AnimationFinishDisabler {
public:
    void OnAnimationFinished() override {
        if (GetAnimator().GetInteger(ITEM_STATE_PARAMETER) == static_cast<int>(AnimationState::Placed)) {
            AnimationFinishDisabler::OnAnimationFinished();
        }
    }
};

} // namespace Tolva::Gameplay
