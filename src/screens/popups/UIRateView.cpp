/*
 * Leads the player through three pages, of which `SwitchTo` leaves one active: the stars, the
 * feedback form and the thanks. A tapped star sets the rating and, after a delay, either asks the
 * service for its native popup or turns to the form. Taps are off from the start of such a delay
 * until `SwitchTo` shows a page. `Construct` has to come before the first `Show`, which already
 * reports through the services.
 */
#include "screens/popups/UIRateView.h"

#include "analytics/AnalyticsTrackerExtension.h"
#include "contracts/device/IRateUsService.h"
#include "contracts/gameplay/ILevelsController.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/input/TextField.h"
#include "screens/controls/UIToggles.h"

#include <utility>

namespace Tolva::Screens {

namespace Events = Analytics::AnalyticsTrackerExtension;

namespace {

constexpr int LOWEST_GOOD_RATING = 4;

} // namespace

UIRateView::UIRateView(const Parts& parts) : UIPopupView(parts.canvasGroup), parts(parts) {
    int rating = 0;
    for (const UISpriteOverrider* star : parts.starButtons) {
        // The order of the buttons gives the rating, from 1 for the first. Each handler keeps its
        // own copy of the number.
        handlers +=
            star->Object().Get<Engine::Button>().Clicked().Subscribe([this, stars = ++rating] { OnStar(stars); });
    }
    handlers += parts.rateUsCloseButton.Clicked().Subscribe([this] { Close(Events::TrackRateUsPopupClose); });
    handlers += parts.feedbackSendButton.Clicked().Subscribe([this] { OnFeedbackSend(); });
    handlers += parts.feedbackCloseButton.Clicked().Subscribe([this] { Close(Events::TrackFeedbackPopupClose); });
    handlers += parts.thanksCloseButton.Clicked().Subscribe([this] { Hide(); });
}

void UIRateView::Show() {
    UIPopupView::Show();
    // A step still waiting from an earlier showing would turn the page under the player.
    Engine::Tweens::Kill(*this);
    LightStars(0);
    SwitchTo(parts.rateUsView);
    parts.feedbackInputField.SetText("");
    Track(Events::TrackRateUsPopupShow);
}

void UIRateView::OnStar(int rating) {
    LightStars(rating);
    services->rateUsService.SetUserRating(rating);
    AfterSwitchDelay([this, rating] { OnRated(rating); });
}

void UIRateView::OnRated(int rating) {
    Events::TrackRateUsPopupRating(services->analyticsTracker, services->levelsController.LevelIndex(), rating);
    if (rating >= LOWEST_GOOD_RATING) {
        // The popup may be answered after this view is gone, so the callback holds a handle and
        // checks it, not a bare `this`.
        services->rateUsService.ShowNativePopup([view = Engine::Handle<UIRateView>(*this)] {
            if (view) {
                view->SwitchTo(view->parts.thanksView);
            }
        });
    } else {
        SwitchTo(parts.feedbackView);
        Track(Events::TrackFeedbackPopupShow);
    }
}

void UIRateView::OnFeedbackSend() {
    AfterSwitchDelay([this] { SwitchTo(parts.thanksView); });
    Track(Events::TrackFeedbackPopupSend);
}

void UIRateView::Close(RateEvent event) {
    Track(event);
    Hide();
}

void UIRateView::LightStars(int count) {
    for (UISpriteOverrider* star : parts.starButtons) {
        // For a count of 3 the stars compare 3, 2, 1, 0 and -1 with zero, so the first three light
        // up. A count of 0 lights none.
        star->SetIsOn(count-- > 0);
    }
}

void UIRateView::AfterSwitchDelay(std::function<void()> step) {
    CanvasGroup().SetInteractable(false);
    // Bound to this view, which is how `Show` can kill it, and in unscaled time, so that a paused
    // game does not hold it up.
    Engine::Tweens::DelayedCall(*this, parts.delayToSwitchView, std::move(step)).SetUnscaledTime();
}

void UIRateView::SwitchTo(const Engine::SceneObject& view) {
    for (Engine::SceneObject* page : {&parts.rateUsView, &parts.feedbackView, &parts.thanksView}) {
        page->SetActive(page == &view);
    }
    CanvasGroup().SetInteractable(true);
}

void UIRateView::Track(RateEvent event) const {
    event(services->analyticsTracker, services->levelsController.LevelIndex());
}

} // namespace Tolva::Screens
