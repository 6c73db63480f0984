/*
 * Subscribes to the animator's clip events on waking and disables the animator when the matching
 * one arrives.
 */
#include "core/effects/AnimationFinishDisabler.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"

namespace Tolva::Core {

void AnimationFinishDisabler::OnAnimationFinished() {
    animator->SetEnabled(false);
}

void AnimationFinishDisabler::Awake() {
    animator = &Object().Get<Engine::Animator>();
    clipEvents = animator->ClipEvent().Subscribe([this](std::string_view name) {
        if (name == "OnAnimationFinished") {
            // A virtual call, so an override in a derived class replaces the switching off.
            OnAnimationFinished();
        }
    });
}

} // namespace Tolva::Core
