/*
 * Assembles a background under its parent: a root on the backdrop layer, then the skeleton and its
 * animation where the template has one, and last the view, which is handed the bones.
 */
#include "core/camera/CameraController.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "gameplay/board/ground/BackgroundAnimation.h"
#include "gameplay/board/ground/BackgroundView.h"

namespace Tolva::Gameplay {

Engine::SceneObject& CreateBackground(Engine::SceneObject& parent, std::shared_ptr<const BackgroundTemplate> background,
                                      const Device::IPerformanceService& performanceService) {
    Engine::SceneObject& root = parent.CreateInactiveChild("Background");
    root.SetLayer(root.GetWorld().LayerNamed(Core::CameraController::BACKDROP_LAYER));
    std::vector<const Engine::Transform*> bones;
    // Without a skeleton the view gets no bones. With one, `bones` runs parallel to `parts`, in
    // the same order.
    if (background->skeleton) {
        auto& skeleton = root.Add<Engine::SkeletonAnimation>(background->skeleton);
        for (const BackgroundTemplate::Part& part : background->parts) {
            bones.push_back(&skeleton.Bone(part.bone).GetTransform());
        }
        root.Add<BackgroundAnimation>(skeleton, background->animationName, background->loop)
            .Construct(performanceService);
    }
    // Gives `background` away, so every read of it must come before.
    root.Add<BackgroundView>(std::move(background), std::move(bones));
    root.SetActive(true);
    return root;
}

} // namespace Tolva::Gameplay
