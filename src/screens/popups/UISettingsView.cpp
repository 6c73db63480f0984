/*
 * Shows the sound and vibration settings and changes them through their services, which hold the
 * state: a tap flips the service's value, and `UpdateToggles` then reads both values back into the
 * switches. The panel slides while the base class fades the popup, coming down as it appears and
 * going up as it leaves. `Construct` must run before the first `Show`.
 */
#include "screens/popups/UISettingsView.h"

#include "contracts/device/ISupportService.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/text/Text.h"
#include "screens/TapFeedback.h"
#include "screens/controls/UIToggles.h"

#include <fmt/format.h>

namespace Tolva::Screens {
namespace {

constexpr float RAISED_PANEL_Y = 30;
constexpr float SLIDE_TIME = 0.25f;

} // namespace

UISettingsView::UISettingsView(const Parts& parts) : UIPopupView(parts.canvasGroup), parts(parts) {
    handlers += parts.closeButton.Clicked().Subscribe([this] { OnClose(); });
    handlers += parts.soundToggle.ToggleButton().Clicked().Subscribe([this] { OnSound(); });
    handlers += parts.vibroToggle.ToggleButton().Clicked().Subscribe([this] { OnVibration(); });
    handlers += parts.supportButton.Clicked().Subscribe([this] { OnSupport(); });
}

void UISettingsView::Construct(const Services& value, const std::string& version, const std::string& buildNumber) {
    services.emplace(value);
    parts.versionText.SetText(fmt::format("V {} ({})", version, buildNumber));
}

void UISettingsView::Show() {
    // Done ahead of the fade, so that a setting changed elsewhere since the last showing is right
    // from the first frame.
    UpdateToggles();
    UIPopupView::Show();
    // Put back up each time, since an unanimated hide does not go through `Hide` here and leaves
    // the panel at 0.
    parts.animationPanelRT.SetAnchoredPosition({0, RAISED_PANEL_Y});
    SlidePanelTo(0);
}

void UISettingsView::Hide() {
    UIPopupView::Hide();
    SlidePanelTo(RAISED_PANEL_Y);
}

void UISettingsView::OnClose() {
    Hide();
    PlayFeedback();
}

void UISettingsView::OnSound() {
    // Changed before the feedback is played, so that the tap is answered under the new setting.
    services->soundService.SetIsEnabled(!services->soundService.IsEnabled());
    UpdateToggles();
    PlayFeedback();
}

void UISettingsView::OnVibration() {
    services->feedbackService.SetIsEnabled(!services->feedbackService.IsEnabled());
    UpdateToggles();
    PlayFeedback();
}

void UISettingsView::OnSupport() {
    services->supportService.OpenSupport();
    PlayFeedback();
}

void UISettingsView::UpdateToggles() {
    parts.soundToggle.SetOn(services->soundService.IsEnabled());
    parts.vibroToggle.SetOn(services->feedbackService.IsEnabled());
}

void UISettingsView::SlidePanelTo(float y) {
    // Closing during the opening slide would otherwise leave two tweens moving the panel in
    // opposite directions.
    Engine::Tweens::Kill(parts.animationPanelRT);
    Engine::Tweens::AnchoredMoveY(parts.animationPanelRT, y, SLIDE_TIME);
}

void UISettingsView::PlayFeedback() {
    PlayTapFeedback(services->soundService, services->feedbackService);
}

} // namespace Tolva::Screens
