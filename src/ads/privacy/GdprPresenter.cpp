/*
 * Asks for consent when no answer is stored, then records the answer and passes it on. The
 * coroutine suspends until the popup leaves the screen, and the view must stay alive until its
 * answer has been read.
 */
#include "ads/privacy/GdprPresenter.h"

#include "ads/consent/ConsentAnswer.h"
#include "ads/privacy/UIGdprView.h"
#include "analytics/AnalyticsTrackerExtension.h"
#include "contracts/ads/ConsentStatus.h"
#include "contracts/core/IPreferences.h"
#include "engine/runtime/Waits.h"
#include "engine/scene/SceneObject.h"
#include "screens/popups/UIPopupManager.h"

namespace Tolva::Ads {

Engine::Task<> GdprPresenter::Process() {
    // A stored answer ends the task here, with nothing tracked or passed on.
    if (preferences.ConsentStatus() == ConsentStatus::NotDetermined) {
        co_await ShowGdprAndWaitForClose();
    }
}

Engine::Task<> GdprPresenter::ShowGdprAndWaitForClose() {
    const Engine::Handle<UIGdprView> view = *popupManager.Create<UIGdprView>(Screens::UIPopup::Gdpr, true);
    Analytics::AnalyticsTrackerExtension::TrackGdprPopupShow(analyticsTracker);
    // Waits on the view's own flag, which falls only after the answer is set.
    auto answered = Engine::WaitWhile([view] { return view->OnScreen(); });
    co_await answered;
    // Must come before Destroy, since the answer lives in the view.
    SetConsentStatus(view->ConsentStatus());
    view->Hide();
    view->Object().Destroy();
}

void GdprPresenter::SetConsentStatus(bool agreed) {
    preferences.SetConsentStatus(agreed ? ConsentStatus::Accepted : ConsentStatus::OptedOut);
    TrackConsent(analyticsTracker, agreed);
    PassConsentToAds(adsController, agreed);
}

} // namespace Tolva::Ads
