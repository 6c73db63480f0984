#pragma once

#include "engine/animation/Tween.h"
#include "engine/runtime/Math.h"
#include "engine/scene/Component.h"
#include "gameplay/board/BoardServices.h"
#include "gameplay/board/rings/IItemView.h"
#include "gameplay/board/rings/ItemPresenters.h"

#include <functional>
#include <memory>
#include <optional>

namespace Tolva::Core {
class VfxPlayer;
}
namespace Tolva::Engine {
struct AnimationClip;
class Animator;
class MeshRenderer;
} // namespace Tolva::Engine

namespace Tolva::Gameplay {

enum class AnimationState;
class IColumnView;

/// One ring on the board. Its column decides where and when it moves; the ring decides how.
///
/// Any motion may be asked for at any moment, and takes over from the one under way. Every motion but AnimateUp ends
/// in a fall, after which the ring rests at the last place asked for, upright and at full size. Places are in the
/// world.
class ItemViewBase : public Engine::Component, public IItemView {
public:
    struct Motion {
        float duration = 0;
        Engine::Ease ease;
    };

    struct Tunables {
        /// The lift on selection.
        Motion raiseAnimation;
        /// The lift of a ring that leaves without having been selected.
        Motion raiseBeforeMoveAnimation;
        /// The travel between two columns.
        Motion moveAnimation;
        Motion dropAnimation;
        /// Degrees in one turn.
        int spinRotationAngle = 360;
        /// Seconds between the rings of a run.
        float sequenceDelayAnimation = 0.1f;
        float showAnimationTime = 0.25f;
        /// Seconds between two rings of a column appearing as a level opens. Without it, each waits until the one
        /// below has fallen. Shorter, the rings pour in, and a column takes taps as soon after the load.
        std::optional<float> showInterval;
        /// From the end of the drop to the start of the landing clip.
        float dropAnimationOffset = 0;
    };

    struct Parts {
        Engine::Transform& rotationTransform;
        Engine::Transform& shadowTransform;
        Engine::MeshRenderer& shadowMeshRenderer;
        Engine::MeshRenderer& meshRenderer;
        Engine::Animator& itemAnimator;
        const Engine::AnimationClip& moveAnimationClip;
        const Engine::AnimationClip& placedAnimationClip;
        Core::VfxPlayer& fallEffect;
    };

    void Construct(std::unique_ptr<ItemPresenterBase> itemPresenter, BoardServices boardServices);

    void UseMainMaterial(std::shared_ptr<Engine::Material> material) override;
    void UseModel(std::shared_ptr<const Engine::Mesh> mesh) override;
    void UseShadowMaterial(std::shared_ptr<Engine::Material> material) override;
    void UpdateView() override { presenter->Update(); }
    /// Degrees about the vertical.
    void UseRotation(float degrees);

    int ColorId() const { return presenter->ColorId(); }
    /// The column that it belongs to; null for a ring that is shown elsewhere.
    IColumnView* Parent() const { return parent; }
    void SetParent(IColumnView& column, Engine::Transform& root);

    /// Appears at the top, after the rings below it, and falls. `onComplete` runs when it lands, or when another
    /// motion takes over before that.
    void AnimateShow(glm::vec3 top, glm::vec3 slot, int turns, int index, std::function<void()> onComplete);
    void AnimateUp(glm::vec3 top, int turns, bool withSound);
    void AnimateFall(glm::vec3 slot, int turns);
    /// The first ring of a run, which as a rule has been lifted already.
    void AnimateMoveTo(glm::vec3 slot, glm::vec3 top, int turns);
    /// Every further ring of a run; `index` is its place in the run.
    void AnimateMoveFromTo(glm::vec3 fromTop, glm::vec3 toTop, glm::vec3 slot, int fromTurns, int toTurns, int index);

    /// False while it rests in its slot or hovers over its column.
    virtual bool IsMoving() const;

protected:
    ItemViewBase(const Parts& parts, const Tunables& tunables) : parts(parts), tunables(tunables) {}

    Engine::MeshRenderer& Renderer() const { return parts.meshRenderer; }
    /// Keeps the full frame rate for as long as the tween lives. Takes the tween's OnKill.
    Engine::Tween AtFullRate(const Engine::Tween& tween, std::function<void()> onKill = {}) const;

private:
    struct Fall {
        glm::vec3 slot;
        int turns;
        int index = 0;
        /// The opening has neither sounds nor dust.
        bool isQuiet = false;
    };

    void Start() override;
    void OnDisable() override;

    Engine::Tween Play(const Motion& motion, glm::vec3 end, std::function<void()> onKill = {});
    void Travel(glm::vec3 top, const Fall& fall);
    void AnimateFallWithShadowTo(const Fall& fall);
    /// Negative turns go the other way round.
    void PlaySpinAnimation(int turns, const Motion& motion, float delay, bool withSound);
    void AnimateToState(AnimationState state);
    void ShowShadow(float duration);
    void HideShadow(float duration, float delay);
    void StopTweens();
    void NotifyUserWithSound(int index);
    void FinishOpening();
    void ComeToRest();

    Parts parts;
    Tunables tunables;
    std::unique_ptr<ItemPresenterBase> presenter;
    std::optional<BoardServices> services;
    glm::vec3 initialShadowScale{1};
    IColumnView* parent = nullptr;

    /// While it is on a stick: the place over that stick which it must reach before it can travel.
    std::optional<glm::vec3> wayOut;
    glm::vec3 lastSlot{0};
    std::function<void()> onShown;
    Engine::Tween dropAnimation;
    Engine::Tween spinAnimation;
};

} // namespace Tolva::Gameplay
