/*
 * Builds tweens and sequences and hands them to the world's TweenSystem. The property helpers all
 * end in Animate, which wraps a TweenedProperty in a timeline, and sequences share its last step,
 * Launch. Launch ties the timeline to its target's destruction, gives the system a shared pointer
 * and returns a weak one.
 */
#include "engine/animation/Tweens.h"

#include "engine/animation/TweenSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace Tolva::Engine {

TweenTarget::TweenTarget(SceneObject& object) : object(&object) {}

// The part is the transform but component stays null, so Launch ties such a tween to the object's
// destruction alone.
TweenTarget::TweenTarget(Transform& transform) : object(&transform.Object()), part(&transform) {}

TweenTarget::TweenTarget(Component& component) : object(&component.Object()), part(&component), component(&component) {}

namespace Tweens {
namespace {

class Turn final : public TweenedProperty {
public:
    Turn(Transform& transform, glm::vec3 degrees) : transform(transform), degrees(degrees) {}

    void Begin() override { from = transform.LocalRotation(); }
    void Apply(float progress) override {
        // Scales the angles before making the quaternion, so 720 degrees at progress 0.25 is half
        // a turn; a blend between the two end rotations would show no turn at all. Multiplying on
        // the right turns about the transform's own axes.
        transform.SetLocalRotation(glm::normalize(from * FromEuler(degrees * progress)));
    }

private:
    Transform& transform;
    glm::vec3 degrees;
    glm::quat from = NO_ROTATION;
};

TweenSystem& SystemOf(TweenTarget target) {
    return target.object->GetWorld().System<TweenSystem>();
}

std::weak_ptr<Timeline> Launch(TweenTarget target, const std::shared_ptr<Timeline>& timeline) {
    if (target.object->IsDestroyed() || (target.component != nullptr && target.component->IsDestroyed())) {
        return {};
    }
    const auto kill = [handle = Tween(timeline)] { handle.Kill(); };
    timeline->DieWith(target.object->Destroyed().Subscribe(kill));
    if (target.component != nullptr) { // It may also go alone.
        timeline->DieWith(target.component->Destroyed().Subscribe(kill));
    }
    SystemOf(target).Add(timeline);
    return timeline;
}

Tween OfTransform(Transform& transform, glm::vec3 (Transform::*get)() const, void (Transform::*set)(glm::vec3),
                  glm::vec3 end, float duration) {
    // The bound calls keep the transform's bare address; the kill on destruction set up in Launch
    // is what ends their use.
    return To(transform, std::bind_front(get, &transform), std::bind_front(set, &transform), end, duration);
}

} // namespace

Tween Animate(TweenTarget target, std::unique_ptr<TweenedProperty> property, float duration) {
    return Tween(Launch(target, std::make_shared<PropertyTimeline>(target, std::move(property), duration)));
}

Tween Float(TweenTarget target, float from, float to, float duration, std::function<void(float)> set) {
    // Getter and setter share the last value, so a BeginAgain goes on from there: 0 to 10 is
    // followed by 10 to 20.
    const auto value = std::make_shared<float>(from);
    const auto get = [value] { return *value; };
    return To(
        target, get, [value, set = std::move(set)](float next) { set(*value = next); }, to, duration);
}

Tween Move(Transform& transform, glm::vec3 worldEnd, float duration) {
    return OfTransform(transform, &Transform::Position, &Transform::SetPosition, worldEnd, duration);
}

Tween LocalMove(Transform& transform, glm::vec3 localEnd, float duration) {
    return OfTransform(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, localEnd, duration);
}

Tween Scale(Transform& transform, glm::vec3 end, float duration) {
    return OfTransform(transform, &Transform::LocalScale, &Transform::SetLocalScale, end, duration);
}

Tween Scale(Transform& transform, float end, float duration) {
    return Scale(transform, glm::vec3(end), duration);
}

Tween RotateBy(Transform& transform, glm::vec3 degrees, float duration) {
    return Animate(transform, std::make_unique<Turn>(transform, degrees), duration);
}

Sequence NewSequence(TweenTarget target) {
    return Sequence(Launch(target, std::make_shared<SequenceTimeline>(target)));
}

Tween DelayedCall(TweenTarget target, float delay, Tween::Callback callback) {
    return NewSequence(target).AppendInterval(delay).OnComplete(std::move(callback));
}

void Kill(TweenTarget target) {
    // Of returns its own list of shared pointers, so changes to the system during a kill cannot
    // disturb this loop. Killed entries stay in the system until its next Update, but Of leaves
    // them out at once.
    for (const auto& timeline : SystemOf(target).Of(target)) {
        timeline->Kill();
    }
}

bool IsTweening(TweenTarget target) {
    return !SystemOf(target).Of(target).empty();
}

} // namespace Tweens
} // namespace Tolva::Engine
