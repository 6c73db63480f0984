/*
 * Shows one sentence with links to the terms and the policy, and records when the player agrees.
 * It neither hides itself nor reports the agreement; its owner has to poll Allowed.
 */
#include "ads/privacy/UIPrivacyView.h"

#include "core/utilities/LocalizationUtils.h"
#include "engine/ui/input/Button.h"
#include "engine/ui/text/Text.h"

namespace Tolva::Ads {

void UIPrivacyView::Awake() {
    // One-way: nothing here sets it back to false.
    listeners += parts.agreeButton.Clicked().Subscribe([this] { allowed = true; });
    listeners += parts.descriptionArea.Clicked().Subscribe([this](glm::vec2 point) { OnDescriptionClicked(point); });

    const auto link = [this](const std::string& key) {
        return PrivacyLinks::Localize(localization, parts.descriptionLinkStyle, key);
    };
    // The terms link is the first argument and the policy link the second, so the placeholders of
    // every translation must follow that order.
    parts.descriptionText.SetText(Core::LocalizationUtils::GetLocalized(localization, parts.descriptionLocalizationKey,
                                                                        link(parts.termsLocalizationKey),
                                                                        link(parts.policyLocalizationKey)));
}

void UIPrivacyView::OnDescriptionClicked(glm::vec2 point) {
    const std::optional<std::string> link = parts.descriptionText.LinkAt(point);
    // A click beside the links gives an empty optional, which equals neither key, so nothing
    // opens.
    if (link == parts.policyLocalizationKey) {
        PrivacyLinks::Open(system, parts.attSettings.policyUrl);
    } else if (link == parts.termsLocalizationKey) {
        PrivacyLinks::Open(system, parts.attSettings.termsUrl);
    }
}

} // namespace Tolva::Ads
