#pragma once

#include "engine/animation/Tween.h"

#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <utility>

namespace Tolva::Engine {

class Component;
class SceneObject;
class Transform;

/// What a tween belongs to and dies with: an object, its transform or one of its components.
struct TweenTarget {
    TweenTarget(SceneObject& object);
    TweenTarget(Transform& transform);
    TweenTarget(Component& component);

    SceneObject* object;
    const void* part = nullptr; ///< Null for the object as a whole.
    const Component* component = nullptr;
};

/// What a tween changes.
class TweenedProperty {
public:
    virtual ~TweenedProperty() = default;

    /// Reads the start value.
    virtual void Begin() = 0;
    /// Reads a new start value and keeps the length of the way, for the next pass of an incremental loop.
    virtual void BeginAgain() { Begin(); }
    /// 0 is the start and 1 the end; an ease may go beyond either.
    virtual void Apply(float progress) = 0;
};

/// Makes and kills tweens. Times are in seconds and angles in degrees.
namespace Tweens {

/// A target that is already destroyed gets no tween: the handle is empty.
Tween Animate(TweenTarget target, std::unique_ptr<TweenedProperty> property, float duration);

/// Takes a number, vector or colour from its value at the tween's start to `end`.
template <class Value, class Getter, class Setter>
Tween To(TweenTarget target, Getter get, Setter set, Value end, float duration) {
    struct Property final : TweenedProperty {
        Property(Getter get, Setter set, Value end) : get(std::move(get)), set(std::move(set)), from(end), to(end) {}

        void Begin() override { from = get(); }
        void BeginAgain() override {
            const Value way = to - from;
            from = get();
            to = from + way;
        }
        void Apply(float progress) override { set(from * (1 - progress) + to * progress); }

        Getter get;
        Setter set;
        Value from;
        Value to;
    };
    return Animate(target, std::make_unique<Property>(std::move(get), std::move(set), end), duration);
}

/// Hands `set` the values from `from` to `to`.
Tween Float(TweenTarget target, float from, float to, float duration, std::function<void(float)> set);

Tween Move(Transform& transform, glm::vec3 worldEnd, float duration);
Tween LocalMove(Transform& transform, glm::vec3 localEnd, float duration);
Tween Scale(Transform& transform, glm::vec3 end, float duration);
Tween Scale(Transform& transform, float end, float duration);
/// Turns about the transform's own axes by the whole of the angles, also beyond a full turn.
Tween RotateBy(Transform& transform, glm::vec3 degrees, float duration);

Sequence NewSequence(TweenTarget target);
/// The callback is the tween's OnComplete, so Complete runs it early and Kill drops it.
Tween DelayedCall(TweenTarget target, float delay, Tween::Callback callback);

/// Kills the tweens of a transform or component; given an object, those of all its parts too, but not its children's.
void Kill(TweenTarget target);
/// Whether Kill would find anything.
bool IsTweening(TweenTarget target);

} // namespace Tweens
} // namespace Tolva::Engine
