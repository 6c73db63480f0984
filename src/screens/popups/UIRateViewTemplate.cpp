/*
 * Builds the rating popup in code: one veil and, over it, three dialogs that serve as the pages of
 * `UIRateView`. The veil belongs to the root and the pages are the dialogs' panels, so it stays in
 * place while the view turns from one to another. All widgets must exist before the component is
 * added, as its constructor subscribes to the buttons.
 */
#include "engine/ui/input/TextField.h"
#include "engine/ui/kit/Kit.h"
#include "screens/controls/UIToggles.h"
#include "screens/popups/UIRateView.h"

#include <fmt/format.h>

namespace Tolva::Screens {

using namespace Engine;
using namespace Engine::Kit;

namespace {

constexpr int STAR_COUNT = 5;

std::vector<UISpriteOverrider*> AddStars(Parent column) {
    // Five buttons of 144 and four gaps of 8 take 752 of the 760.
    RectTransform& row = AddRow(column, "stars", Sized(760, 170), {.spacing = 8});
    std::vector<UISpriteOverrider*> stars;
    // From low to high, since the view takes a star's place in the list for its rating.
    for (int rating = 1; rating <= STAR_COUNT; ++rating) {
        RectTransform& button = AddNode(row, fmt::format("star{}", rating), Sized(144, 144));
        Image& star = AddIcon(button, "star-empty", Fill());
        MakeButton(button, &RectTransform::Of(star));
        // On the button's own object, where the view looks for the `Button` that belongs to a
        // star. The icon starts out empty and the overrider brings the full star.
        stars.push_back(&button.Object().Add<UISpriteOverrider>(star, Art("star")));
    }
    return stars;
}

} // namespace

UIRateView& UIRateView::Instantiate(SceneObject& parent) {
    auto& root = AddView(parent, "RateUs");
    AddVeil(root);

    // No veil of its own: with the root's veil already there, a second would darken the screen
    // twice.
    const Dialog rate = AddDialog(root, {.title = Tr("rate_us.title"), .closeButton = "close", .hasVeil = false});
    AddLabel(rate.panel, "message", AUTO, Tr("rate_us.message"), Paragraph());
    std::vector<UISpriteOverrider*> stars = AddStars(rate.panel);

    const Dialog feedback =
        AddDialog(root, {.title = Tr("rate_us.feedback.title"), .closeButton = "close", .hasVeil = false});
    AddLabel(feedback.panel, "message", AUTO, Tr("rate_us.feedback.message"), Paragraph());
    TextField& field =
        AddTextField(feedback.panel, "feedback", Sized(732, 340), Tr("rate_us.feedback.placeholder"), true);
    Button& send = AddButton(feedback.panel, "send", WIDE_BUTTON, Tone::Green, Tr("rate_us.feedback.send")).button;

    // It has no close button in its frame, so `ok` is what closes this page.
    const Dialog thanks = AddDialog(root, {.title = Tr("rate_us.thanks.title"), .hasVeil = false});
    AddIcon(thanks.panel, "heart", Sized(190, 190), ColorsOf(Tone::Red).bottom);
    AddLabel(thanks.panel, "message", AUTO, Tr("rate_us.thanks.message"), Paragraph());
    Button& ok = AddButton(thanks.panel, "ok", Sized(420, 160), Tone::Blue, Tr("popup.ok")).button;

    // `close` can be dereferenced for the two dialogs that were given a close button.
    return root.Object().Add<UIRateView>(Parts{.canvasGroup = root,
                                               .rateUsView = rate.panel.Object(),
                                               .starButtons = std::move(stars),
                                               .rateUsCloseButton = *rate.close,
                                               .feedbackView = feedback.panel.Object(),
                                               .feedbackInputField = field,
                                               .feedbackSendButton = send,
                                               .feedbackCloseButton = *feedback.close,
                                               .thanksView = thanks.panel.Object(),
                                               .thanksCloseButton = ok});
}

} // namespace Tolva::Screens
