/*
 * Checks particle effects read from JSON: where particles fly, when a system reports its stop, and
 * how a one-off effect clears itself away. Effects are attached to the fixture's object, frames
 * are run, and the results are read from the billboards, the particle count and the Stopped event.
 */
#include "engine/animation/ParticleSystem.h"
#include "engine/runtime/Json.h"
#include "support/EngineTest.h"

namespace Tolva::Tests {
namespace {

using namespace Engine;

class Particles : public EngineTest {
protected:
    static std::shared_ptr<const ParticleEffect> Effect(std::string_view text) {
        return std::make_shared<ParticleEffect>(ParticleEffect::Read(ParseJson(text), {}));
    }

    SceneObject& object = Root().CreateChild("effect");
};

TEST_F(Particles, FlyFromTheirObjectInItsStartColourAndStayInTheWorld) {
    object.GetTransform().SetPosition({5, 0, 0});
    ParticleSystem& system = ParticleSystem::AddTo(
        object,
        Effect(
            R"([{"burst": 3, "tilt": 0, "speed": 4, "gravity": 2, "lifetime": 2, "alphaOverLife": [[0, 1], [1, 0]]}])"));
    system.SetStartColor({1, 0, 0, 1});
    system.Play();
    RunFrames();
    // Moving the emitter after the burst must not drag the living particles along.
    object.GetTransform().SetPosition({9, 9, 9});
    RunFrames(60);

    const std::vector<Billboard>& shown = object.Get<BillboardRenderer>().Billboards();
    ASSERT_EQ(shown.size(), 3U);
    // After about a second at speed 4 against gravity 2, the height is 4 - 2 / 2 = 3, above the x
    // = 5 where the burst began. Half of the lifetime has gone, so alpha is near 0.5.
    EXPECT_LT(glm::distance(shown[0].position, glm::vec3(5, 3, 0)), 0.05);
    EXPECT_EQ(shown[0].color.g, 0);
    EXPECT_NEAR(shown[0].color.a, 0.5, 0.01);
}

TEST_F(Particles, ReportOneStopWhenTheLastOfAnySubSystemHasGone) {
    ParticleSystem& system = ParticleSystem::AddTo(object, Effect(R"([{"rate": 10, "duration": 60, "lifetime": 0.5},
                                                                      {"burst": 1, "lifetime": 2}])"));
    int stops = 0;
    const Subscription heard = system.Stopped().Subscribe([&] { ++stops; });
    system.Play();
    RunSeconds(1.05);
    // The count covers the first sub-system: 10 a second, living 0.5 seconds each, keep 5 alive.
    EXPECT_EQ(system.ParticleCount(), 5);

    system.Stop();
    RunSeconds(0.6);
    EXPECT_EQ(system.ParticleCount(), 0);
    // At 1.65 seconds the burst of the second sub-system, which lives for 2, is still in the air
    // and holds the report back.
    EXPECT_EQ(stops, 0);
    RunSeconds(1);
    EXPECT_EQ(stops, 1);

    system.Play();
    RunSeconds(0.3);
    object.Destroy();
    // Destroying a playing system reports its stop at once, without another frame.
    EXPECT_EQ(stops, 2);
}

TEST_F(Particles, PlayedOnceLeaveNothingBehind) {
    // Held by a handle because the system destroys itself once its particles have gone, here
    // between 0.4 and 0.6 seconds.
    const Handle<ParticleSystem> system =
        ParticleSystem::PlayOnce(object, Effect(R"([{"burst": 4, "lifetime": 0.5}])"));
    RunSeconds(0.4);
    EXPECT_EQ(system->ParticleCount(), 4);
    RunSeconds(0.2);
    EXPECT_TRUE(object.Children().empty());
}

} // namespace
} // namespace Tolva::Tests
