/*
 * Swaps a button's words for a row of dots that light in turn, and blocks taps meanwhile. The
 * button's `Play` and `Stop` change its look through `SetPlaying` and drive the dots, whose `Step`
 * keeps itself going by scheduling the next one.
 */
#include "screens/controls/UILoadingButton.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace Tolva::Screens {

void UILoadingCircleAnimation::Play() {
    // Kills a step still pending, or a second `Play` would leave two chains of steps running.
    Stop();
    Step();
}

void UILoadingCircleAnimation::Stop() {
    pendingStep.Kill();
    currentIndex = 0;
}

void UILoadingCircleAnimation::Step() {
    // The index is left one past the lit dot: with three dots it reaches 3 after the last and
    // wraps to 0 here.
    if (currentIndex >= parts.circles.size()) {
        currentIndex = 0;
    }
    for (std::size_t i = 0; i < parts.circles.size(); ++i) {
        parts.circles[i]->SetAlpha(i == currentIndex ? 1 : parts.inactiveAlpha);
    }
    ++currentIndex;
    pendingStep = Engine::Tweens::DelayedCall(*this, parts.interval, [this] { Step(); }).SetUnscaledTime();
}

void UILoadingButton::Play() {
    SetPlaying(true);
    parts.loadingAnimation.Play();
}

void UILoadingButton::Stop() {
    parts.loadingAnimation.Stop();
    SetPlaying(false);
}

void UILoadingButton::DoStateTransition(Engine::SelectionState state) {
    UIIconButton::DoStateTransition(state);
    if (state == Engine::SelectionState::Disabled && isPlaying && BackgroundImage() != nullptr) {
        BackgroundImage()->SetOverrideSprite(parts.customLoadingBackground);
    }
}

void UILoadingButton::SetPlaying(bool value) {
    // Set before `SetInteractable`, so that a state transition it causes already sees the new
    // value.
    isPlaying = value;
    Object().Get<Engine::CanvasGroup>().SetAlpha(value ? parts.loadingAlpha : 1);
    SetInteractable(!value);
    parts.buttonText.SetActive(!value);
    parts.loadingAnimation.Object().SetActive(value);
}

} // namespace Tolva::Screens
