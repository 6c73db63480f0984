/*
 * Turns button and link clicks into the events of the two consent forms, and fills in the short
 * form's text. Listeners are added on each enabling and rely on OnDisable to clear them.
 */
#include "ads/privacy/UIGdprSubViews.h"

#include "core/utilities/LocalizationUtils.h"
#include "engine/ui/input/Button.h"
#include "engine/ui/text/Text.h"

namespace Tolva::Ads {

void UIGdprMiniView::OnEnable() {
    listeners += parts.agreeButton.Clicked().Subscribe([this] { onAgreeEvent.Raise(); });
    listeners += parts.descriptionArea.Clicked().Subscribe([this](glm::vec2 point) {
        // The area reports clicks anywhere on the description, so those that miss the link are
        // ignored.
        if (parts.descriptionText.LinkAt(point)) {
            onReadMoreEvent.Raise();
        }
    });
    // The finished link markup becomes an argument of the description, so each translation can
    // place it within its sentence.
    const std::string link =
        PrivacyLinks::Localize(localization, parts.descriptionLinkStyle, parts.readMoreLocalizationKey);
    parts.descriptionText.SetText(
        Core::LocalizationUtils::GetLocalized(localization, parts.descriptionLocalizationKey, link));
}

void UIGdprFullView::OnEnable() {
    listeners += parts.agreeButton.Clicked().Subscribe([this] { onAgreeEvent.Raise(); });
    listeners += parts.cancelButton.Clicked().Subscribe([this] { onCancelEvent.Raise(); });
    listeners += parts.privacyPolicyButton.Clicked().Subscribe([this] { onPrivacyPolicyEvent.Raise(); });
}

} // namespace Tolva::Ads
