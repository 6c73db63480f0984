/*
 * Builds a fullscreen ad from back to front: an opaque backdrop, a dialog card with picture and
 * texts, and a footer. The presence of a time to the reward selects the object names and the
 * button's look. The view is added last, because it takes references to the finished parts and
 * shows or hides them from then on.
 */
#include "engine/ui/kit/Kit.h"
#include "sdk/OverlayLayers.h"
#include "sdk/mediation/views/FullscreenAdView.h"

namespace Tolva::Sdk {

using namespace Engine;
using namespace Engine::Kit;

namespace {

constexpr float CARD_WIDTH = 940.0f;
constexpr float CONTENT_WIDTH = 800.0f;

void AddBackdrop(Parent parent) {
    Color night = Colors().veil;
    // Full opacity hides the game behind the ad.
    night.a = 1;
    AddVeil(parent).SetColor(night);
    Color glow = ColorsOf(Tone::Violet).bottom;
    glow.a = 0.5f;
    // Scaled up, because rasterising soft light at full size would stall the ad's first frame.
    AddIcon(parent, "rays", Sized(600, 600), glow).GetTransform().SetLocalScale({4, 4, 1});
}

void AddFramedPicture(Parent parent, const DemoAd& ad) {
    // The holder is 812 by 469 and the art 784 by 441, which is exactly 16:9 and leaves 14 on
    // every side for the frame.
    RectTransform& holder = AddNode(parent, "picture", Sized(CONTENT_WIDTH + 12, 469));
    AddImage(holder, "art", Sized(CONTENT_WIDTH - 16, 441), ad.picture);
    RectTransform& row = AddRow(holder, "exhibits", Fill(), {.spacing = 20});
    // Three exhibits take 3 * 232 + 2 * 20 = 736, which fits within the art's 784.
    for (const SpriteRef& exhibit : ad.exhibits) {
        AddImage(row, "exhibit", Sized(232, 290), exhibit);
    }
    AddImage(holder, "frame", Fill(), Art("picture-frame", Tone::Violet));
}

} // namespace

FullscreenAdView& FullscreenAdView::Instantiate(World& world, const DemoAd& ad, std::optional<float> secondsToReward) {
    Canvas& canvas = AddOverlay(world, secondsToReward ? "RewardedAd" : "InterstitialAd", OverlayLayers::FULLSCREEN_AD);
    AddBackdrop(canvas);
    const char* crossName = secondsToReward ? "skip" : "close";
    const Dialog card = AddDialog(
        canvas, {.title = Tr("demo_ad.mark"), .closeButton = crossName, .width = CARD_WIDTH, .hasVeil = false});
    AddFramedPicture(card.panel, ad);
    AddLabel(card.panel, "headline", AUTO, Tr(ad.headline), Ink(68));
    AddLabel(card.panel, "text", AUTO, Tr(ad.text), Paragraph(46));

    RectTransform& footer = AddNode(card.panel, "footer", Sized(CONTENT_WIDTH, 170));
    const Placement buttonPlace = Sized(660, 160);
    Button& closeButton =
        secondsToReward
            ? AddButton(footer, "continue", buttonPlace, Tone::Green, Tr("demo_ad.collect"), {.before = "check"}).button
            : AddButton(footer, "continue", buttonPlace, Tone::Blue, Tr("demo_ad.continue")).button;

    // Shares the button's place in the footer; Refresh keeps just one of the two active.
    RectTransform& countdown = AddNode(footer, "countdown", buttonPlace);
    // Left empty here, because Refresh writes the seconds.
    Text& countdownText = AddLabel(countdown, "text", TopBand(80), {}, Ink(50).Colored(ColorsOf(Tone::Violet).bottom));
    Image& track = AddImage(countdown, "track", Bottom({0, 40}, {660, 48}), Art("pill"), Colors().well);
    // The bar starts as a dot, since a pill cannot be narrower than it is high.
    RectTransform& travel = AddNode(track, "travel", Fill(Padding::Of(24, 0)));
    // The bar reaches 24 past its anchors at both ends, which undoes the inset of the 612 wide
    // travel. At no progress it is 48 wide, as wide as the track is high; at half it is 306 + 48 =
    // 354, and at the end 660, the whole track.
    Image& progress =
        AddImage(travel, "progress", Fill(Padding::Of(-24, 0)), Art("pill"), ColorsOf(Tone::Green).bottom);

    return canvas.Object().Add<FullscreenAdView>(Parts{.card = card.panel,
                                                       .cross = *card.close,
                                                       .closeButton = closeButton,
                                                       .countdown = countdown,
                                                       .progress = RectTransform::Of(progress),
                                                       .countdownText = countdownText},
                                                 secondsToReward);
}

} // namespace Tolva::Sdk
