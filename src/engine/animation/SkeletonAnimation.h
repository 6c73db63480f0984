#pragma once

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Component.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tolva::Engine {

/// A tree of named bones in their rest pose, and the clips that move them.
///
///     { "bones": [{ "name": "sails", "parent": "mill", "position": [0, 40], "rotation": 15, "scale": 1 }],
///       "animations": { "idle": {...} } }
struct Skeleton {
    struct Bone {
        std::string name;
        /// An earlier bone, or empty for one that hangs from the skeleton's object.
        std::string parent;
        glm::vec3 position{0};
        glm::vec3 rotation{0};
        glm::vec3 scale{1};
    };

    std::vector<Bone> bones;
    std::map<std::string, AnimationClip, std::less<>> animations;
};

void from_json(const Json& json, Skeleton& skeleton);

/// Makes a skeleton's bones as objects under its own, for sprites to hang from, and plays the skeleton's clips on
/// them. The bones keep their rest pose, and cost nothing, until one is played.
class SkeletonAnimation final : public Component {
public:
    explicit SkeletonAnimation(std::shared_ptr<const Skeleton> skeleton) : skeleton(std::move(skeleton)) {}

    /// Works before the component wakes, too. Throws std::out_of_range for an unknown bone.
    SceneObject& Bone(std::string_view name);

    /// Whether the clips played from now on repeat.
    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }
    /// Throws std::out_of_range for an unknown animation.
    void Play(std::string_view animationName);
    bool IsPlaying() const { return !player.IsFinished(); }

    const Event<std::string_view>& ClipEvent() const { return player.ClipEvent(); }

private:
    void Awake() override { MakeBones(); }
    void OnEnable() override;
    void OnDisable() override { frame.Disconnect(); }

    void MakeBones();

    std::shared_ptr<const Skeleton> skeleton;
    bool hasBones = false;
    bool loop = false;
    ClipPlayer player;
    Subscription frame;
};

} // namespace Tolva::Engine
