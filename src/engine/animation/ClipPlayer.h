#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Math.h"
#include "engine/scene/Handle.h"

#include <string_view>
#include <vector>

namespace Tolva::Engine {

class SceneObject;

/// Poses a tree of objects by one clip at a time: the part that Animator and SkeletonAnimation share.
/// A property's rest value is what it has when a clip first moves it; it returns there under a clip that does not.
class ClipPlayer {
public:
    /// Starts a clip, which must outlive its playing, and fades from the present pose over `blendTime`.
    /// Throws std::out_of_range when a track names an object that is not under `root`.
    void Play(const AnimationClip& clip, SceneObject& root, bool loop, float blendTime = 0);
    /// Poses the objects, then raises the events that were passed.
    void Advance(float seconds, float speed = 1);

    /// Whether there is no clip, or one that does not loop has reached its end.
    bool IsFinished() const { return isFinished; }
    /// Carries the event's name.
    const Event<std::string_view>& ClipEvent() const { return clipEvent; }

private:
    struct Channel {
        Handle<SceneObject> object;
        AnimationClip::Property property;
        glm::vec3 rest;
        glm::quat restRotation;
        glm::vec3 value;
        glm::vec3 blendStart;
        const AnimationClip::Track* track;
    };

    Channel& ChannelFor(SceneObject& object, AnimationClip::Property property);
    void Pose();
    void RaiseEvents(int wraps);

    const AnimationClip* clip = nullptr;
    std::vector<Channel> channels;
    float time = 0;
    float blendTime = 0;
    float blendElapsed = 0;
    std::size_t nextEvent = 0;
    unsigned playCount = 0;
    bool loops = false;
    bool isFinished = true;
    Event<std::string_view> clipEvent;
};

} // namespace Tolva::Engine
