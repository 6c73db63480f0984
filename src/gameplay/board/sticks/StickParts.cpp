/*
 * Shows a piece of a stick and plays its appearance clip; a slot adds a particle effect at its
 * effect root, which PlayEffect can also play alone.
 */
#include "gameplay/board/sticks/StickParts.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Tolva::Gameplay {

void StickPartView::SetMaterial(std::shared_ptr<Engine::Material> material) {
    parts.meshRenderer.SetMaterial(std::move(material));
}

void StickPartView::Animate() {
    Object().SetActive(true);
    parts.appearanceAnimator.Rebind();
    parts.appearanceAnimator.Advance(0);
    parts.appearanceAnimator.SetEnabled(true);
}

bool StickPartView::IsAnimating() const {
    // No separate flag is kept: Animate enables the animator as its last step, and this reads that
    // state.
    return parts.appearanceAnimator.IsActiveAndEnabled();
}

void StickTileView::Animate() {
    StickPartView::Animate();
    PlayEffect();
}

void StickTileView::PlayEffect() {
    Engine::ParticleSystem::PlayOnce(effectRootTransform.Object(), appearanceEffect);
}

} // namespace Tolva::Gameplay
