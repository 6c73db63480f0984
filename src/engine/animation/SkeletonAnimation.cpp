/*
 * Reads skeletons from JSON, builds their bones as a tree of scene objects and plays clips on that
 * tree. The bones are made once, by whichever comes first of waking, a bone lookup or Play. While
 * the component is enabled, each animation phase advances the clip player by the component's
 * clock.
 */
#include "engine/animation/SkeletonAnimation.h"

#include "engine/runtime/Json.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"

#include <stdexcept>
#include <utility>

namespace Tolva::Engine {

void from_json(const Json& json, Skeleton& skeleton) {
    using Property = AnimationClip::Property;
    skeleton = {};
    for (const Json& bone : json.at("bones")) {
        const auto read = [&bone](const char* key, Property property) {
            return bone.contains(key) ? AnimationClip::ReadValue(bone[key], property)
                                      : AnimationClip::Neutral(property);
        };
        // A bone must have a name; a missing parent becomes the empty string, and a missing
        // position, rotation or scale its neutral value.
        skeleton.bones.push_back({bone.at("name"), bone.value("parent", ""), read("position", Property::Position),
                                  read("rotation", Property::Rotation), read("scale", Property::Scale)});
    }
    for (const auto& [name, clip] : json.at("animations").items()) {
        skeleton.animations.emplace(name, clip.get<AnimationClip>());
    }
}

SceneObject& SkeletonAnimation::Bone(std::string_view name) {
    MakeBones();
    SceneObject* bone = Object().FindChild(name);
    if (bone == nullptr) {
        throw std::out_of_range("The skeleton has no bone \"" + std::string(name) + "\"");
    }
    return *bone;
}

void SkeletonAnimation::Play(std::string_view animationName) {
    const auto found = skeleton->animations.find(animationName);
    if (found == skeleton->animations.end()) {
        throw std::out_of_range("The skeleton has no animation \"" + std::string(animationName) + "\"");
    }
    MakeBones();
    player.Play(found->second, Object(), loop);
}

void SkeletonAnimation::OnEnable() {
    frame = GetWorld().GetRuntime().On(Phase::Animation).Subscribe([this] { player.Advance(GetClock().DeltaTime()); });
}

void SkeletonAnimation::MakeBones() {
    // The flag is set before the loop because Bone, used below to find parents, calls back into
    // this method and would otherwise recurse without end.
    if (std::exchange(hasBones, true)) {
        return;
    }
    for (const Skeleton::Bone& bone : skeleton->bones) {
        // Parents must be listed before their children: one that has not been made yet is not
        // found, and Bone throws.
        SceneObject& parent = bone.parent.empty() ? Object() : Bone(bone.parent);
        Transform& transform = parent.CreateChild(bone.name).GetTransform();
        transform.SetLocalPosition(bone.position);
        transform.SetLocalRotation(FromEuler(bone.rotation));
        transform.SetLocalScale(bone.scale);
    }
}

} // namespace Tolva::Engine
