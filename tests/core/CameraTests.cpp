/*
 * Checks the game camera and the components that depend on it: framing for different screens,
 * rendering effects, followers, canvases and a camera meant for layout alone. The fixture creates
 * the controller in the test scene with switchable rendering settings. Tests change the screen,
 * the settings or the scene and run frames where components need them to react.
 */
#include "contracts/device/IRenderingSettings.h"
#include "contracts/gameplay/IGameplaySettingsProvider.h"
#include "core/camera/AutoDisableCamera.h"
#include "core/camera/CameraController.h"
#include "core/camera/CanvasCameraBinding.h"
#include "core/camera/LookAt.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace Tolva::Tests {
namespace {

using Core::LookAt;
using Gameplay::DimensionsType;

struct SwitchedRendering final : Device::IRenderingSettings {
    bool IsAmbientOcclusionAvailable() const override { return effects.ambientOcclusion; }
    bool IsFxaaAvailable() const override { return effects.fxaa; }
    bool IsShadowsAvailable() const override { return effects.hardShadows; }
    const Engine::Event<>& SettingsChanged() const override { return changed; }
    void Configure() override {}

    // Tests change these values directly; the controller learns of it only when the event is
    // raised.
    Engine::CameraEffects effects{.hardShadows = true};
    Engine::Event<> changed;
};

struct SolidBoard final : Gameplay::IGameplaySettingsProvider {
    std::span<const Gameplay::GameplaySettings> AvailableSettings() const override { return {&settings, 1}; }
    const Gameplay::GameplaySettings& Settings() const override { return settings; }

    Gameplay::GameplaySettings settings{.dimensionsType = DimensionsType::ThreeD};
};

class GameCamera : public EngineTest {
protected:
    // Comes before the controller, which is created with a reference to it.
    SwitchedRendering rendering;
    Core::CameraController& controller =
        Core::CreateCamera(Root(), host->assets, "tunables/board/camera.json", rendering);
    Engine::Camera& camera = controller.MainCamera();
};

TEST_F(GameCamera, KeepsTheReferenceAreaInViewOnEveryScreen) {
    // With a height of 1000, a narrow screen keeps a width of 5.2 in view: at 500 the aspect is
    // 0.5 and the height 5.2 / 0.5 = 10.4. Wider screens show a fixed height of 6. Perspective has
    // already changed over at 700, orthographic only somewhere between 700 and 750.
    const struct {
        int width;
        bool isOrthographic;
        float heightShown;
    } cases[] = {{500, false, 10.4f}, {690, false, 5.2f / 0.69f}, {700, false, 6},
                 {1800, false, 6},    {700, true, 5.2f / 0.7f},   {750, true, 6}};
    for (const auto& [width, isOrthographic, heightShown] : cases) {
        host->screen.SetSize({width, 1000});
        camera.SetOrthographic(isOrthographic);
        RunFrames();
        // In perspective the visible height grows with distance, so it is measured as far away as
        // the origin is from the camera.
        const float distance = glm::length(controller.GetTransform().Position());
        EXPECT_NEAR(camera.ViewHeightAt(distance), heightShown, 1e-3) << width;
    }
}

TEST_F(GameCamera, FollowsTheRenderingSwitches) {
    EXPECT_EQ(camera.Effects(), rendering.effects);
    rendering.effects = {.fxaa = true, .ambientOcclusion = true};
    rendering.changed.Raise();
    EXPECT_EQ(camera.Effects(), rendering.effects);
}

TEST_F(GameCamera, IsFollowedThroughByALookAtUntilItsTargetGoes) {
    host->screen.SetSize({500, 1000});
    // The target at y -2 plus the offset of 2 is the origin, seen at the centre of the screen. An
    // overlay counts in pixels from the corner, 250 + 10 by 500; a camera canvas counts from the
    // centre, which leaves 10 by 0.
    const std::pair<LookAt::CanvasMode, glm::vec2> cases[] = {{LookAt::CanvasMode::Overlay, {260, 500}},
                                                              {LookAt::CanvasMode::Camera, {10, 0}}};
    for (const auto& [mode, expected] : cases) {
        Engine::SceneObject& target = Root().CreateChild("target");
        target.GetTransform().SetPosition({0, -2, 0});
        auto& follower = Root()
                             .CreateChild("follower")
                             .Add<LookAt>(std::vector<LookAt::ViewSettings>{
                                 {.dimensionsType = DimensionsType::TwoD},
                                 {DimensionsType::ThreeD, mode, {0, 2, 0}, {10, 0, 0}, glm::vec3(3)}});
        // The board is a temporary and gone after this statement, so Construct must take what it
        // needs from it. Its ThreeD type selects the second view, recognisable by the scale of 3.
        follower.Construct(controller, SolidBoard());
        follower.SetTarget(&target);
        RunFrames();
        // With its target gone, the follower must survive further frames and stay where it was.
        target.Destroy();
        RunFrames();

        EXPECT_LT(glm::distance(glm::vec2(follower.GetTransform().Position()), expected), 0.05);
        EXPECT_EQ(follower.GetTransform().LocalScale(), glm::vec3(3));
    }
}

TEST_F(GameCamera, TakesOverABoundCanvasFromAnotherCameraWhenThatStarts) {
    Engine::SceneObject& sign = Root().CreateChild("sign");
    Engine::RectTransform::AddTo(sign, {});
    auto& canvas = sign.Add<Engine::Canvas>(Engine::RenderMode::World);
    canvas.SetWorldCamera(Root().CreateChild("other").Add<Engine::Camera>());

    sign.Add<Core::CanvasCameraBinding>().Construct(controller);
    // Construct alone leaves the canvas with the other camera; the binding takes over when it
    // starts, in the first frame.
    EXPECT_NE(canvas.WorldCamera(), &camera);
    RunFrames();
    EXPECT_EQ(canvas.WorldCamera(), &camera);
}

TEST_F(GameCamera, ForLayingOutAScenePutsItselfOutWheneverItIsSwitchedOn) {
    Engine::SceneObject& object = Root().CreateChild("layout camera");
    object.Add<Core::AutoDisableCamera>();
    EXPECT_FALSE(object.IsActiveSelf());
    // Switching off once, when added, isn't enough: each activation has to be undone again.
    object.SetActive(true);
    EXPECT_FALSE(object.IsActiveSelf());
}

} // namespace
} // namespace Tolva::Tests
