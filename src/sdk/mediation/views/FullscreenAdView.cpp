/*
 * Runs a fullscreen ad from its opening bounce to its close. Update adds up the time watched,
 * Refresh shows either the countdown or the close button, and Close completes the task that
 * WaitForClose gave out.
 */
#include "sdk/mediation/views/FullscreenAdView.h"

#include "engine/animation/Tweens.h"
#include "engine/runtime/Clock.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/input/Button.h"
#include "engine/ui/kit/Theme.h"
#include "engine/ui/text/Text.h"

#include <cmath>

namespace Tolva::Sdk {

void FullscreenAdView::Awake() {
    subscriptions += parts.cross.Clicked().Subscribe([this] { Close(); });
    subscriptions += parts.closeButton.Clicked().Subscribe([this] { Close(); });
    Refresh();

    parts.card.GetTransform().SetLocalScale(glm::vec3(0.9f));
    Engine::Tweens::Scale(parts.card.GetTransform(), glm::vec3(1), 0.25f).SetEase(Engine::Ease::OutBack);
}

void FullscreenAdView::Update() {
    if (IsCountingDown()) {
        // Unscaled time, so slowing or pausing the game's time does not hold up the countdown.
        secondsWatched += GetClock().UnscaledDeltaTime();
        Refresh();
    }
}

void FullscreenAdView::Refresh() {
    parts.countdown.Object().SetActive(IsCountingDown());
    parts.closeButton.Object().SetActive(!IsCountingDown());
    if (IsCountingDown()) {
        // Rounded up, so 4.2 seconds left reads as 5 and the text does not reach 0 while the
        // countdown runs.
        const int secondsLeft = static_cast<int>(std::ceil(*secondsToReward - secondsWatched));
        parts.countdownText.SetText(Engine::Theme::Current().Strings().Get("demo_ad.countdown", secondsLeft));
        parts.progress.SetAnchors({0, 0}, {secondsWatched / *secondsToReward, 1});
    }
}

void FullscreenAdView::Close() {
    // An interstitial has no time to reach and gives false, as does a rewarded ad closed after 3
    // of 5 seconds.
    const bool isRewarded = secondsToReward && !IsCountingDown();
    Object().Destroy();
    closed.SetResult(isRewarded);
}

} // namespace Tolva::Sdk
