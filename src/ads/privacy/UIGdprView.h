#pragma once

#include "ads/privacy/AttSettings.h"
#include "ads/privacy/UIGdprSubViews.h"
#include "screens/popups/UIPopupView.h"

#include <utility>

namespace Tolva::Ads {

/// The game's own consent popup. Whoever shows it waits for OnScreen to end, reads ConsentStatus and destroys it.
class UIGdprView final : public Screens::UIPopupView {
public:
    struct Parts {
        Engine::CanvasGroup& canvasGroup;
        AttSettings attSettings;
        UIGdprMiniView& miniView;
        UIGdprFullView& fullView;
        /// Leads from the short form to the long one.
        Engine::Button& optionsButton;
    };

    static UIGdprView& Instantiate(Engine::SceneObject& parent, const AttSettings& attSettings, Engine::ISystem& system,
                                   const Engine::Localization& localization);
    UIGdprView(Parts parts, Engine::ISystem& system)
        : UIPopupView(parts.canvasGroup), parts(std::move(parts)), system(system) {}

    Screens::UIPopup PopupId() const override { return Screens::UIPopup::Gdpr; }
    void Show() override;
    void Hide() override;

    bool OnScreen() const { return onScreen; }
    /// Whether the player agreed.
    bool ConsentStatus() const { return consentStatus; }

private:
    void OnAgree();
    void OnCancel() { OnCloseScreen(false); }
    void OnPrivacyPolicy() { PrivacyLinks::Open(system, parts.attSettings.policyUrl); }
    void OnReadMore();
    void OnCloseScreen(bool value);

    Parts parts;
    Engine::ISystem& system;
    bool onScreen = false;
    bool consentStatus = false;
    Engine::Subscriptions subscriptions;
};

} // namespace Tolva::Ads
