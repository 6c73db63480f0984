/*
 * Builds the widget tree of the consent popup: a root with a veil, and the short and the long form
 * on top as separate views. Each form's component is added to its own object and given references
 * to the widgets just made, and the popup component then ties both together. Nothing is shown
 * here; UIGdprView::Show decides which form is visible.
 */
#include "ads/privacy/UIGdprView.h"
#include "engine/ui/kit/Kit.h"

namespace Tolva::Ads {

using namespace Engine;
using namespace Engine::Kit;

namespace {

// Returns the form's component, which belongs to the scene object it was added to and not to the
// caller.
UIGdprFullView& AddFullView(Parent parent) {
    auto& root = AddView(parent, "full");
    // The popup's root already has a veil that serves both forms, so neither dialog adds its own.
    const Dialog dialog = AddDialog(root, {.title = Tr("consent.title"), .width = 960, .hasVeil = false});
    AddLabel(dialog.panel, "question", AUTO, Tr("consent.question"), Paragraph(54));
    AddLabel(dialog.panel, "details", AUTO, Tr("consent.details"), Paragraph(42));
    const TextStyle link = Ink(46).Colored(Colors().link);
    Button& policy = AddPlainButton(dialog.panel, "policy", Sized(700, 100), Tr("privacy.policy"), link).button;
    // The row's width is exact: two buttons of 400 and a spacing of 32 make 832. Changing one of
    // these means changing the others.
    RectTransform& answers = AddRow(dialog.panel, "answers", Sized(832, 160), {.spacing = 32});
    Button& cancel = AddButton(answers, "cancel", Sized(400, 160), Tone::Blue, Tr("consent.refuse")).button;
    Button& agree = AddButton(answers, "agree", Sized(400, 160), Tone::Blue, Tr("consent.accept")).button;

    return root.Object().Add<UIGdprFullView>(UIGdprFullView::Parts{
        .canvasGroup = root, .agreeButton = agree, .cancelButton = cancel, .privacyPolicyButton = policy});
}

} // namespace

UIGdprView& UIGdprView::Instantiate(SceneObject& parent, const AttSettings& attSettings, ISystem& system,
                                    const Localization& localization) {
    auto& root = AddView(parent, "Gdpr");
    AddVeil(root);

    auto& mini = AddView(root, "mini");
    const Dialog dialog = AddDialog(mini, {.title = Tr("consent.title"), .width = 960, .hasVeil = false});
    AddIcon(dialog.panel, "shield", Sized(200, 200));
    // Left empty because the short form sets the text when it is enabled. It is made rich because
    // that text carries link markup.
    Text& description = AddLabel(dialog.panel, "description", AUTO, {}, Paragraph().Rich());
    // The same 400 + 32 + 400 = 832 as in the long form, so the answers keep their size when the
    // forms are switched.
    RectTransform& answers = AddRow(dialog.panel, "answers", Sized(832, 160), {.spacing = 32});
    Button& options = AddButton(answers, "options", Sized(400, 160), Tone::Blue, Tr("privacy.options")).button;
    Button& agree = AddButton(answers, "agree", Sized(400, 160), Tone::Blue, Tr("consent.accept")).button;
    auto& miniView = mini.Object().Add<UIGdprMiniView>(
        UIGdprMiniView::Parts{.canvasGroup = mini,
                              .agreeButton = agree,
                              .descriptionText = description,
                              .descriptionArea = description.Object().Add<ClickArea>(),
                              .readMoreLocalizationKey = "privacy.read_more",
                              .descriptionLocalizationKey = "privacy.summary"},
        localization);

    // Braced initializers are evaluated in order, so the long form is built here, after the short
    // one and under the same root.
    return root.Object().Add<UIGdprView>(Parts{.canvasGroup = root,
                                               .attSettings = attSettings,
                                               .miniView = miniView,
                                               .fullView = AddFullView(root),
                                               .optionsButton = options},
                                         system);
}

} // namespace Tolva::Ads
