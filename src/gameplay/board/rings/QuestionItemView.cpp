/*
 * Plays the reveal of a hidden ring. SetVisibility notes that a reveal is due, and the next change
 * of material in UseMainMaterial uses that note up to start the burst and the fade.
 */
#include "gameplay/board/rings/QuestionItemView.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/animation/Tweens.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

#include <utility>

namespace Tolva::Gameplay {

void QuestionItemView::Construct(std::unique_ptr<QuestionItemPresenter> itemPresenter, BoardServices boardServices) {
    questionPresenter = itemPresenter.get();
    ItemViewBase::Construct(std::move(itemPresenter), boardServices);
}

void QuestionItemView::SetVisibility(bool hidden) {
    // True just for the step from hidden to shown, and set before the presenter is told, so that a
    // material change made during that call sees it.
    animateUnlock = isHidden && !hidden;
    isHidden = hidden;
    questionPresenter->SetVisibility(hidden);
}

void QuestionItemView::UseMainMaterial(std::shared_ptr<Engine::Material> material) {
    if (material == currentMaterial) {
        return;
    }
    // An older fade left running would, on completing, strip the second material from a newer one.
    fade.Kill();
    auto previous = std::exchange(currentMaterial, std::move(material));
    Renderer().SetMaterial(currentMaterial);
    // The note is cleared even when there is no previous material to fade from, as with the first
    // one set.
    if (std::exchange(animateUnlock, false) && previous) {
        CreateAndPlayUnlockedParticle();
        AnimateChange(std::move(previous));
    }
}

void QuestionItemView::CreateAndPlayUnlockedParticle() {
    Engine::ParticleSystem::PlayOnce(Object(), reveal.particles).SetStartColor(markParticleColor);
}

void QuestionItemView::AnimateChange(std::shared_ptr<Engine::Material> hiddenLook) {
    Renderer().SetMaterials({currentMaterial, hiddenLook});
    // It belongs to the renderer, so that a motion of the ring does not end it.
    const auto setAlpha = [hiddenLook](float alpha) { hiddenLook->SetFloat("_AlphaColor", alpha); };
    // The old look goes from 1 to 0 over the new material, and is then dropped from the renderer.
    fade = AtFullRate(Engine::Tweens::Float(Renderer(), 1, 0, reveal.changeMaterialAnimationTime, setAlpha))
               .SetEase(Engine::Ease::InOutSine)
               .OnComplete([this] { Renderer().SetMaterial(currentMaterial); });
}

} // namespace Tolva::Gameplay
