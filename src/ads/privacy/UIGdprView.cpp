/*
 * Runs the consent popup from its short form to the player's answer. Show wires both forms to the
 * handlers, and agreeing or declining ends in OnCloseScreen, which stores the answer and then
 * lowers the flag that the waiting presenter watches.
 */
#include "ads/privacy/UIGdprView.h"

#include "core/logging/DevLog.h"
#include "engine/runtime/Waits.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/input/Button.h"

namespace Tolva::Ads {

void UIGdprView::Show() {
    UIPopupView::Show();
    parts.miniView.Show();
    parts.fullView.Hide();
    // Keeps a second Show without a Hide from handling each click twice.
    subscriptions.Clear();
    subscriptions += parts.miniView.OnAgreeEvent().Subscribe([this] { OnAgree(); });
    subscriptions += parts.miniView.OnReadMoreEvent().Subscribe([this] { OnPrivacyPolicy(); });
    subscriptions += parts.fullView.OnPrivacyPolicyEvent().Subscribe([this] { OnPrivacyPolicy(); });
    subscriptions += parts.fullView.OnAgreeEvent().Subscribe([this] { OnAgree(); });
    subscriptions += parts.fullView.OnCancelEvent().Subscribe([this] { OnCancel(); });
    // The options button leads to the long form, while the link in the short form opens the policy
    // address.
    subscriptions += parts.optionsButton.Clicked().Subscribe([this] { OnReadMore(); });
    onScreen = true;
}

void UIGdprView::Hide() {
    UIPopupView::Hide();
    subscriptions.Clear();
}

void UIGdprView::OnAgree() {
    constexpr double CLOSE_DELAY = 0.5;
    // Blocks further clicks during the half second before closing, so that a cancel cannot
    // overtake the agreement.
    CanvasGroup().SetInteractable(false);
    Tasks().Start(Engine::After(CLOSE_DELAY, [this] { OnCloseScreen(true); }));
}

void UIGdprView::OnReadMore() {
    parts.miniView.Hide();
    parts.fullView.Show();
}

void UIGdprView::OnCloseScreen(bool value) {
    Core::DevLog::Info(value ? "OnCloseScreen True" : "OnCloseScreen False");
    // Stored before onScreen falls, because the waiting side reads it as soon as the wait ends.
    consentStatus = value;
    parts.miniView.Hide();
    parts.fullView.Hide();
    Hide();
    onScreen = false;
}

} // namespace Tolva::Ads
