/*
 * Projects one point with a turned camera, in perspective and then orthographic, and checks that
 * the camera's conversions between world and screen agree with the matrices and with each other.
 */
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

namespace Tolva::Tests {
namespace {

using namespace Engine;
using Cameras = EngineTest;

TEST_F(Cameras, RaysAndScreenPointsAgreeWithWhatIsDrawn) {
    auto& camera = Root().CreateChild("Camera").Add<Camera>();
    camera.GetTransform().SetPosition({1, 6, 10});
    camera.GetTransform().SetRotation(FromEuler({-30, 10, 0}));
    const glm::vec3 point(1.5f, 0.5f, -2);

    for (const bool isOrthographic : {false, true}) {
        camera.SetOrthographic(isOrthographic);
        const glm::vec3 onScreen = camera.WorldToScreenPoint(point);
        const glm::vec4 clip = camera.ProjectionMatrix(1, 50) * camera.ViewMatrix() * glm::vec4(point, 1);
        // Division by w gives -1 to 1, which is moved to 0 to 1 and then to pixels, so a clip x of
        // 0 lands mid-screen.
        const glm::vec2 drawnAt = (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * glm::vec2(host->screen.Size());
        EXPECT_LT(glm::distance(glm::vec2(onScreen), drawnAt), 0.01f);
        EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(onScreen), point), 1e-4f);

        const Ray ray = camera.ScreenPointToRay(onScreen);
        // Holds only if the ray's direction has length one.
        EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), 1e-4f);
    }
}

} // namespace
} // namespace Tolva::Tests
