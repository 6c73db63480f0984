/*
 * Declares the two forms of the consent popup, which know their own widgets and report clicks as
 * events without deciding what a click means. The owning popup subscribes to those events and
 * switches between the forms. Widgets are held by reference and must outlive the form that uses
 * them.
 */
#pragma once

#include "ads/privacy/PrivacyLinks.h"
#include "engine/runtime/Event.h"
#include "screens/UIView.h"

#include <string>
#include <utility>

namespace Tolva::Engine {
// References need no more than a declaration. A source file that calls these types must include
// their headers.
class Button;
class ClickArea;
class Text;
} // namespace Tolva::Engine

namespace Tolva::Ads {

/// The privacy popup's short form: a sentence with a link, and a button to agree.
class UIGdprMiniView final : public Screens::UIView {
public:
    struct Parts {
        Engine::CanvasGroup& canvasGroup;
        Engine::Button& agreeButton;
        Engine::Text& descriptionText;
        // Must cover descriptionText, because the clicked point is looked up in that text.
        Engine::ClickArea& descriptionArea;
        // Serves both as the key of the link's text and as the link's id.
        std::string readMoreLocalizationKey;
        std::string descriptionLocalizationKey;
        // Applies whenever the creator leaves the style out.
        std::string descriptionLinkStyle{PrivacyLinks::DEFAULT_STYLE};
    };

    UIGdprMiniView(Parts parts, const Engine::Localization& localization)
        : UIView(parts.canvasGroup), parts(std::move(parts)), localization(localization) {}

    const Engine::Event<>& OnReadMoreEvent() const { return onReadMoreEvent; }
    const Engine::Event<>& OnAgreeEvent() const { return onAgreeEvent; }

private:
    void OnEnable() override;
    // Pairs with OnEnable: without the clearing, hiding and showing the form again would raise
    // each event twice per click.
    void OnDisable() override { listeners.Clear(); }

    Parts parts;
    // Read again on every enabling, so it must outlive the view.
    const Engine::Localization& localization;
    Engine::Event<> onReadMoreEvent;
    Engine::Event<> onAgreeEvent;
    Engine::Subscriptions listeners;
};

/// Its long form, in which the player may also decline.
class UIGdprFullView final : public Screens::UIView {
public:
    struct Parts {
        Engine::CanvasGroup& canvasGroup;
        Engine::Button& agreeButton;
        Engine::Button& cancelButton;
        Engine::Button& privacyPolicyButton;
    };

    explicit UIGdprFullView(const Parts& parts) : UIView(parts.canvasGroup), parts(parts) {}

    const Engine::Event<>& OnAgreeEvent() const { return onAgreeEvent; }
    const Engine::Event<>& OnCancelEvent() const { return onCancelEvent; }
    const Engine::Event<>& OnPrivacyPolicyEvent() const { return onPrivacyPolicyEvent; }

private:
    void OnEnable() override;
    // Drops the three button listeners, which the next OnEnable adds again.
    void OnDisable() override { listeners.Clear(); }

    Parts parts;
    Engine::Event<> onAgreeEvent;
    Engine::Event<> onCancelEvent;
    Engine::Event<> onPrivacyPolicyEvent;
    Engine::Subscriptions listeners;
};

} // namespace Tolva::Ads
