/*
 * Checks clips read from JSON, played by an animator that picks states by parameters and by a
 * skeleton that plays them by name. The tests advance frames of a sixtieth of a second and compare
 * transforms with values worked out from the keys. Clip events are collected through subscriptions
 * held for the length of a test.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/runtime/Json.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace Tolva::Tests {
namespace {

using namespace Engine;
using Clips = EngineTest;

// Parses the text into a shared, read-only asset; errors in the content leave as exceptions.
template <class T>
std::shared_ptr<const T> Read(std::string_view text) {
    return std::make_shared<T>(ParseJson(text).get<T>());
}

TEST_F(Clips, AnAnimatorFollowsItsParametersAndReturnsToTheRestPose) {
    SceneObject& object = Root().CreateChild("object");
    Transform& transform = object.GetTransform();
    transform.SetLocalPosition({10, 0, 0});
    auto& animator = object.Add<Animator>(Read<AnimatorController>(R"({"states": [
        {"name": "Rest", "when": {"state": 0}, "blend": 0.5, "clip": {"length": 1}},
        {"name": "Go", "when": {"state": 1}, "speed": "pace", "clip": {"length": 2, "events": [[2, "There"]],
         "tracks": [{"property": "position", "keys": [[0, [0, 0]], [2, [4, 0]]]}]}}]})"));
    std::vector<std::string> events;
    const Subscription heard = animator.ClipEvent().Subscribe([&](auto name) { events.emplace_back(name); });

    animator.SetInteger("state", 1);
    animator.SetFloat("pace", 2);
    RunFrames(30);
    // 30 frames at pace 2 reach second 1 of the clip, where x is halfway to 4. Tracks add to the
    // rest pose, so 10 + 2 = 12.
    EXPECT_NEAR(transform.LocalPosition().x, 12, 1e-3);

    animator.SetEnabled(false);
    RunFrames(60);
    // While disabled the animator neither advances nor puts back the rest pose.
    EXPECT_NEAR(transform.LocalPosition().x, 12, 1e-3);

    animator.SetEnabled(true);
    RunFrames(90);
    // 90 frames are 3 seconds of clip, well past its length of 2. The last key is held, and the
    // event on the very end is reported once.
    EXPECT_EQ(transform.LocalPosition().x, 14);
    EXPECT_THAT(events, testing::ElementsAre("There"));

    animator.SetInteger("state", 0);
    RunFrames(15);
    // "Rest" has no tracks, so its blend of 0.5 seconds leads back to the rest pose. After 15
    // frames, half of it, x is midway between 14 and 10.
    EXPECT_NEAR(transform.LocalPosition().x, 12, 1e-3);
    RunFrames(20);
    EXPECT_EQ(transform.LocalPosition().x, 10);
}

TEST_F(Clips, ASkeletonRestsUntilPlayedThenCarriesItsChildBonesRoundAndRound) {
    auto& skeleton = Root().CreateChild("mill").Add<SkeletonAnimation>(Read<Skeleton>(R"({
        "bones": [{"name": "hub", "position": [0, 5], "scale": 2}, {"name": "sail", "parent": "hub", "position": [1, 0]}],
        "animations": {"turn": {"length": 1, "events": [[0.5, "Half"]],
                                "tracks": [{"target": "hub", "property": "rotation", "keys": [[0, 0], [1, 360]]}]}}})"));
    int halves = 0;
    const Subscription heard = skeleton.ClipEvent().Subscribe([&](auto) { ++halves; });
    const Transform& sail = skeleton.Bone("sail").GetTransform();
    RunFrames(10);
    // The hub's scale of 2 doubles the sail's offset of 1, giving x = 2 even before anything
    // plays.
    EXPECT_EQ(sail.Position(), glm::vec3(2, 5, 0));

    skeleton.SetLoop(true);
    skeleton.Play("turn");
    RunFrames(2 * 60 + 15);
    // 135 frames are 2.25 turns, which leaves the sail a quarter turn on, straight above the hub
    // at 5 + 2 = 7. The event at 0.5 was passed at 0.5 and 1.5 seconds, hence two halves.
    EXPECT_LT(glm::distance(sail.Position(), glm::vec3(0, 7, 0)), 1e-3);
    EXPECT_EQ(halves, 2);
    EXPECT_THROW(skeleton.Play("fly"), std::out_of_range);
}

TEST(ClipFiles, ThatMakeNoSenseAreRefused) {
    // In turn: no length, an unknown property, a track without keys, and keys that run backwards
    // in time.
    for (const char* text : {R"({"length": 0})", R"({"length": 1, "tracks": [{"property": "mood", "keys": [[0, 1]]}]})",
                             R"({"length": 1, "tracks": [{"property": "scale", "keys": []}]})",
                             R"({"length": 1, "tracks": [{"property": "scale", "keys": [[1, 1], [0, 2]]}]})"}) {
        EXPECT_THROW(Read<AnimationClip>(text), std::invalid_argument) << text;
    }
}

} // namespace
} // namespace Tolva::Tests
