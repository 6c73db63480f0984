/*
 * Plays the splash when its object is enabled: the cloud grows, the letters pop in one after
 * another, and the tagline rises and fades in. The letters alone decide when the splash has
 * finished. `Construct` must come before `Awake`, which reads the metrics without a check.
 */
#include "screens/splash/UISplashView.h"

#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "sdk/mediation/IMediationSdk.h"

#include <stdexcept>

namespace Tolva::Screens {

using Engine::Ease;
namespace Tweens = Engine::Tweens;

UISplashView::UISplashView(Parts templateParts) : parts(std::move(templateParts)) {
    if (parts.toScaleObjects.empty()) {
        throw std::invalid_argument("a splash with nothing to scale would never finish");
    }
}

void UISplashView::Awake() {
    if (metrics->IsTablet()) {
        parts.container.SetLocalScale({0.6f, 0.6f, 1});
    }
}

void UISplashView::OnEnable() {
    parts.cloudTransform.SetLocalScale(0.001f);
    Tweens::Scale(parts.cloudTransform, 1, 1.3f).SetEase(Ease::OutElastic(0.1f, 0.5f));

    Engine::Tween last;
    int place = 0;
    for (const Engine::RectTransform* rect : parts.toScaleObjects) {
        rect->GetTransform().SetLocalScale({0.4f, 0.4f, 1});
        last = Tweens::Scale(rect->GetTransform(), 1, 1.2f)
                   .SetDelay(0.1f * static_cast<float>(++place))
                   .SetEase(Ease::OutElastic());
    }
    // The tweens are equally long, so the one with the longest delay ends last. Five letters wait
    // 0.1 to 0.5 seconds, and the event comes after 0.5 + 1.2 = 1.7.
    last.OnComplete([this] { splashFinished.Raise(); });

    parts.textRectTransform.SetAnchoredPosition({0, -150});
    Tweens::AnchoredMoveY(parts.textRectTransform, 0, parts.textAnimationTime).SetDelay(parts.textAnimationDelay);
    Tweens::Fade(parts.textCanvasGroup, 1, parts.textAnimationTime).SetDelay(parts.textAnimationDelay);
}

void UISplashView::OnDisable() {
    for (const Engine::RectTransform* rect : parts.toScaleObjects) {
        Tweens::Kill(rect->GetTransform());
    }
}

} // namespace Tolva::Screens
