/*
 * Builds the widgets of the terms and policy screen and hands them to a UIPrivacyView on the root
 * object. The description stays empty until the component's Awake composes it from the
 * localization keys given here.
 */
#include "ads/privacy/UIPrivacyView.h"
#include "engine/ui/kit/Kit.h"

namespace Tolva::Ads {

using namespace Engine;
using namespace Engine::Kit;

UIPrivacyView& UIPrivacyView::Instantiate(SceneObject& parent, const AttSettings& attSettings, ISystem& system,
                                          const Localization& localization) {
    auto& root = AddView(parent, "Privacy");
    const Dialog dialog = AddDialog(root, {.title = Tr("consent.title"), .width = 960});
    AddIcon(dialog.panel, "shield", Sized(200, 200));
    // Must be rich text, since the links inside it are markup that LinkAt later has to find.
    Text& description = AddLabel(dialog.panel, "description", AUTO, {}, Paragraph().Rich());
    Button& agree = AddButton(dialog.panel, "agree", WIDE_BUTTON, Tone::Blue, Tr("consent.accept")).button;

    return root.Object().Add<UIPrivacyView>(Parts{.attSettings = attSettings,
                                                  .agreeButton = agree,
                                                  .descriptionText = description,
                                                  .descriptionArea = description.Object().Add<ClickArea>(),
                                                  .descriptionLocalizationKey = "privacy.agreement",
                                                  .termsLocalizationKey = "privacy.terms",
                                                  .policyLocalizationKey = "privacy.policy"},
                                            system, localization);
}

} // namespace Tolva::Ads
