/*
 * Extends the common ring view with a hidden state. The state and the material arrive in separate
 * calls, so the class remembers the current material and a pending reveal between them, and holds
 * the fade while it runs.
 */
#pragma once

#include "gameplay/board/rings/ItemViewBase.h"

#include <memory>

namespace Tolva::Engine {
struct ParticleEffect;
}

namespace Tolva::Gameplay {

class QuestionItemViewFactory;

/// A ring that can be hidden. When it is revealed, its hidden look fades from over its colour, in a burst of that
/// colour.
class QuestionItemView final : public ItemViewBase {
public:
    using Factory = QuestionItemViewFactory;

    struct Reveal {
        float changeMaterialAnimationTime = 0.25f;
        std::shared_ptr<const Engine::ParticleEffect> particles;
    };

    QuestionItemView(const Parts& parts, const Tunables& tunables, Reveal reveal)
        : ItemViewBase(parts, tunables), reveal(std::move(reveal)) {}
    void Construct(std::unique_ptr<QuestionItemPresenter> itemPresenter, BoardServices boardServices);

    void UseMainMaterial(std::shared_ptr<Engine::Material> material) override;
    void UseParticleColor(Engine::Color color) { markParticleColor = color; }
    // A running fade counts as movement, so code that waits for the ring to settle also waits for
    // the reveal.
    bool IsMoving() const override { return fade.IsActive() || ItemViewBase::IsMoving(); }

    bool IsHidden() const { return isHidden; }
    void SetVisibility(bool hidden);

private:
    void CreateAndPlayUnlockedParticle();
    void AnimateChange(std::shared_ptr<Engine::Material> hiddenLook);

    Reveal reveal;
    // Not owned: Construct passes ownership to the base. It is null before that, so SetVisibility
    // must come after Construct.
    QuestionItemPresenter* questionPresenter = nullptr;
    Engine::Color markParticleColor;
    std::shared_ptr<Engine::Material> currentMaterial;
    bool isHidden = false;
    bool animateUnlock = false;
    Engine::Tween fade;
};

} // namespace Tolva::Gameplay
