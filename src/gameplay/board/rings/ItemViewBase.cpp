/*
 * Moves one ring by tweens, with an animator for its poses and a shadow that is scaled separately.
 * Motions are chained by completion callbacks: a lift leads to Travel, and Travel to
 * AnimateFallWithShadowTo, which ends with the landing clip. To take over, a motion kills the
 * ring's tweens first and sets the animator state afterwards. A fall stores in wayOut the place
 * over the stick, the next move reads it to see whether the ring must rise first, and Travel
 * clears it. Construct must come before Start and before any motion, which use the presenter and
 * services that it stores.
 */
#include "gameplay/board/rings/ItemViewBase.h"

#include "contracts/device/IFeedbackService.h"
#include "contracts/device/IOnDemandRendering.h"
#include "contracts/device/ISoundService.h"
#include "core/effects/VfxPlayer.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tweens.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/board/columns/IColumnView.h"
#include "gameplay/board/rings/ItemAnimationDisabler.h"

#include <algorithm>
#include <utility>

namespace Tolva::Gameplay {
namespace {

namespace Tweens = Engine::Tweens;

constexpr glm::vec3 TOP_SHADOW_SCALE{0.001f, 0.001f, 1};
constexpr float SAME_PLACE_DISTANCE = 1e-5f;
/// A ring this close to its hovering place has left its stick.
constexpr float STICK_CLEARANCE = 0.1f;

} // namespace

void ItemViewBase::Construct(std::unique_ptr<ItemPresenterBase> itemPresenter, BoardServices boardServices) {
    presenter = std::move(itemPresenter);
    services.emplace(boardServices);
    // Taken before any motion shrinks the shadow, as ShowShadow later grows it back to this size.
    initialShadowScale = parts.shadowTransform.LocalScale();
}

void ItemViewBase::Start() {
    presenter->Start();
    // Fits the clip to the travel time: a clip of 1 s on a move of 0.5 s gives 2.
    parts.itemAnimator.SetFloat("speed_multiplier", parts.moveAnimationClip.length / tunables.moveAnimation.duration);
}

void ItemViewBase::OnDisable() {
    StopTweens();
    // The shadow's tween has its own target, so StopTweens does not cover it.
    Tweens::Kill(parts.shadowTransform);
}

void ItemViewBase::UseMainMaterial(std::shared_ptr<Engine::Material> material) {
    parts.meshRenderer.SetMaterial(std::move(material));
}

void ItemViewBase::UseModel(std::shared_ptr<const Engine::Mesh> mesh) {
    parts.meshRenderer.SetMesh(std::move(mesh));
}

void ItemViewBase::UseShadowMaterial(std::shared_ptr<Engine::Material> material) {
    parts.shadowMeshRenderer.SetMaterial(std::move(material));
}

void ItemViewBase::UseRotation(float degrees) {
    // Relative to the ring, which may be in the middle of a spin.
    parts.rotationTransform.SetLocalRotation(Engine::FromEuler({0, degrees, 0}));
}

void ItemViewBase::SetParent(IColumnView& column, Engine::Transform& root) {
    // wayOut is left alone, so a ring still on its stick rises over the column that it is leaving.
    // The next fall takes the new column's top.
    parent = &column;
    Object().SetParent(root.Object(), Engine::Keep::WorldPlacement);
}

void ItemViewBase::AnimateShow(glm::vec3 top, glm::vec3 slot, int turns, int index, std::function<void()> onComplete) {
    onShown = std::move(onComplete);
    GetTransform().SetLocalScale(0);
    GetTransform().SetPosition(top);
    parts.shadowTransform.SetLocalScale(TOP_SHADOW_SCALE);

    // Without showInterval, a sequence delay of 0.1 s and a drop of 0.3 s make 0.4 s, so the ring
    // with index 2 appears after 0.8 s.
    const float interval =
        tunables.showInterval.value_or(tunables.sequenceDelayAnimation + tunables.dropAnimation.duration);
    AtFullRate(Tweens::Scale(GetTransform(), 1, tunables.showAnimationTime))
        .SetDelay(static_cast<float>(index) * interval)
        .OnStart([this] {
            PlaySpinAnimation(1, {tunables.showAnimationTime, Engine::Ease::Linear}, 0, false);
        })
        .OnComplete([=, this] {
            AnimateFallWithShadowTo({slot, turns, index, /*isQuiet=*/true});
        });
}

void ItemViewBase::AnimateUp(glm::vec3 top, int turns, bool withSound) {
    FinishOpening();
    StopTweens();
    HideShadow(tunables.raiseAnimation.duration, 0);
    // Idle is set when the tween is killed, so also when another motion cuts the raise short. That
    // is why the others set their own state only after StopTweens.
    Play(tunables.raiseAnimation, top, [this] { AnimateToState(AnimationState::Idle); });
    PlaySpinAnimation(turns, tunables.raiseAnimation, 0, withSound);
}

void ItemViewBase::AnimateFall(glm::vec3 slot, int turns) {
    FinishOpening();
    AnimateFallWithShadowTo({slot, turns});
}

void ItemViewBase::AnimateMoveTo(glm::vec3 slot, glm::vec3 top, int turns) {
    FinishOpening();
    StopTweens();
    const Fall fall{slot, turns};
    // How far the ring is below the way out. Without a way out it counts as 0, and the ring
    // travels at once.
    const float depth = wayOut ? wayOut->y - GetTransform().Position().y : 0;
    if (depth <= STICK_CLEARANCE) {
        Travel(top, fall);
        return;
    }
    // After an undo or a very quick second tap it is still on its stick, and must not cut through that.
    Motion lift = tunables.raiseBeforeMoveAnimation;
    // A ring that is partly out needs less time: a depth of 0.4 takes 40% of the full duration,
    // and a depth of 1 or more takes all of it.
    lift.duration *= std::min(depth, 1.0f);
    AnimateToState(AnimationState::Initial);
    HideShadow(lift.duration, 0);
    Play(lift, *wayOut).OnComplete([=, this] { Travel(top, fall); });
}

void ItemViewBase::AnimateMoveFromTo(glm::vec3 fromTop, glm::vec3 toTop, glm::vec3 slot, int fromTurns, int toTurns,
                                     int index) {
    const Motion& lift = tunables.raiseBeforeMoveAnimation;
    const float delay = tunables.sequenceDelayAnimation * static_cast<float>(index);
    // Must be read before StopTweens, which ends the drop.
    const bool wasFalling = dropAnimation.IsActive();
    FinishOpening();
    StopTweens();
    if (wasFalling) {
        // It goes on sinking while it waits for its turn, instead of hanging in the air.
        dropAnimation = Play({delay, Engine::Ease::OutQuad}, lastSlot);
    }

    AnimateToState(AnimationState::Initial);
    HideShadow(lift.duration, delay);
    Play(lift, fromTop).SetDelay(delay).OnComplete([=, this] { Travel(toTop, {slot, toTurns, index}); });
    PlaySpinAnimation(fromTurns, lift, delay, true);
}

bool ItemViewBase::IsMoving() const {
    // A landed ring counts as moving until its animator is switched off. A hovering one keeps its
    // animator on, hence the exception for Idle.
    const bool isLanding = parts.itemAnimator.IsEnabled() && parts.itemAnimator.GetInteger(ITEM_STATE_PARAMETER) !=
                                                                 static_cast<int>(AnimationState::Idle);
    return isLanding || Tweens::IsTweening(Object());
}

Engine::Tween ItemViewBase::AtFullRate(const Engine::Tween& tween, std::function<void()> onKill) const {
    Device::IOnDemandRendering& rendering = services->onDemandRendering;
    // Each start is paired with the stop in OnKill, so a tween that is cut short gives the full
    // rate back too.
    rendering.StartAnimation();
    return tween.OnKill([&rendering, onKill = std::move(onKill)] {
        if (onKill) {
            onKill();
        }
        rendering.StopAnimation();
    });
}

Engine::Tween ItemViewBase::Play(const Motion& motion, glm::vec3 end, std::function<void()> onKill) {
    return AtFullRate(Tweens::Move(GetTransform(), end, motion.duration).SetEase(motion.ease), std::move(onKill));
}

void ItemViewBase::Travel(glm::vec3 top, const Fall& fall) {
    // From here the ring is clear of its stick, so a further AnimateMoveTo can go straight on
    // without a lift.
    wayOut.reset();
    AnimateToState(AnimationState::Move);
    Play(tunables.moveAnimation, top).OnComplete([=, this] { AnimateFallWithShadowTo(fall); });
}

void ItemViewBase::AnimateFallWithShadowTo(const Fall& fall) {
    const Motion& drop = tunables.dropAnimation;
    StopTweens();
    AnimateToState(AnimationState::Initial);
    ShowShadow(drop.duration);
    lastSlot = fall.slot;
    if (parent != nullptr) {
        wayOut = parent->TopPosition();
    }
    // A ring that is already in its slot skips the drop, the spin, the sound and the dust.
    if (glm::distance(GetTransform().Position(), fall.slot) < SAME_PLACE_DISTANCE) {
        ComeToRest();
        return;
    }

    dropAnimation = Play(drop, fall.slot).OnComplete([this, withEffect = !fall.isQuiet] {
        if (withEffect) {
            parts.fallEffect.PlayEffect();
        }
        FinishOpening();
    });
    PlaySpinAnimation(-fall.turns, drop, 0, !fall.isQuiet);
    // The last interval adds no action, but keeps the ring tweening, and so at the full frame
    // rate, until the landing clip has played.
    AtFullRate(Tweens::NewSequence(Object())
                   .AppendInterval(drop.duration + tunables.dropAnimationOffset)
                   .AppendCallback([this] { AnimateToState(AnimationState::Placed); })
                   .AppendInterval(parts.placedAnimationClip.length));
    if (!fall.isQuiet) {
        NotifyUserWithSound(fall.index);
    }
}

void ItemViewBase::PlaySpinAnimation(int turns, const Motion& motion, float delay, bool withSound) {
    const auto straighten = [this] { GetTransform().SetLocalRotation(Engine::NO_ROTATION); };
    const glm::vec3 angles(0, turns * tunables.spinRotationAngle, 0);
    // A second relative rotation would add to one still running. The killed spin may leave the
    // ring at an odd angle, so the new one straightens it at its start as well as at its end.
    spinAnimation.Kill();
    spinAnimation = AtFullRate(Tweens::RotateBy(GetTransform(), angles, motion.duration))
                        .SetEase(motion.ease)
                        .SetDelay(delay)
                        .OnStart(straighten)
                        .OnComplete(straighten);
    if (withSound) {
        services->sound.Play(Device::Sound::ItemSpin);
    }
}

void ItemViewBase::AnimateToState(AnimationState state) {
    parts.itemAnimator.SetEnabled(true);
    parts.itemAnimator.SetInteger(ITEM_STATE_PARAMETER, static_cast<int>(state));
}

void ItemViewBase::ShowShadow(float duration) {
    Tweens::Kill(parts.shadowTransform);
    Tweens::Scale(parts.shadowTransform, initialShadowScale, duration).SetEase(Engine::Ease::InQuart);
}

void ItemViewBase::HideShadow(float duration, float delay) {
    Tweens::Kill(parts.shadowTransform);
    Tweens::Scale(parts.shadowTransform, TOP_SHADOW_SCALE, duration).SetEase(Engine::Ease::OutQuart).SetDelay(delay);
}

void ItemViewBase::StopTweens() {
    Tweens::Kill(Object());
}

void ItemViewBase::NotifyUserWithSound(int index) {
    services->sound.PlayItemDown(index);
    // Only the first ring of a run gives feedback, while each ring has its sound. A single fall
    // has index 0 and gets both.
    if (index == 0) {
        services->feedback.Feedback(Device::Feedback::ItemMoveDown);
    }
}

void ItemViewBase::FinishOpening() {
    // A motion that interrupts the opening may find the ring still small.
    GetTransform().SetLocalScale(1);
    // Emptied before the call, so the callback runs once, even if it starts another motion that
    // comes back here.
    if (const auto callback = std::exchange(onShown, nullptr)) {
        callback();
    }
}

void ItemViewBase::ComeToRest() {
    GetTransform().SetLocalRotation(Engine::NO_ROTATION);
    parts.itemAnimator.Rebind();
    parts.itemAnimator.Advance(0);
    // No landing clip plays on this path, so the animator is switched off here. Left on in the
    // Initial state, it would make IsMoving return true for a resting ring.
    parts.itemAnimator.SetEnabled(false);
}

} // namespace Tolva::Gameplay
