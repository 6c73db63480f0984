#pragma once

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"

namespace Tolva::Engine {
class Animator;
}

namespace Tolva::Core {

/// Switches off the animator of its object when a clip reaches the event "OnAnimationFinished".
class AnimationFinishDisabler : public Engine::Component {
public:
    virtual void OnAnimationFinished();

protected:
    Engine::Animator& GetAnimator() const { return *animator; }

private:
    void Awake() override;

    Engine::Animator* animator = nullptr;
    Engine::Subscription clipEvents;
};

} // namespace Tolva::Core
